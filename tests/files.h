#pragma once

// The files of a test's folder: what one holds, writing one, and every entry of a folder.

#include <QDir>
#include <QFile>
#include <QTest>

#include <filesystem>

namespace testfiles {

inline QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void putFile(const QString &file, const QByteArray &content)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// Every entry, hidden ones included: the writer's temporary files are hidden.
inline QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline QByteArray contentOf(const std::filesystem::path &file)
{
    return contentOf(QString::fromStdString(file.string()));
}
inline void putFile(const std::filesystem::path &file, const QByteArray &content)
{
    putFile(QString::fromStdString(file.string()), content);
}
inline QStringList entriesOf(const std::filesystem::path &folder)
{
    return entriesOf(QString::fromStdString(folder.string()));
}

} // namespace testfiles
