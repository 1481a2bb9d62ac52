#pragma once

// fyr-razv run as a process, as a user runs it.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace clitest {

inline const QString leftOutNote = QStringLiteral("Не заданы ");

struct Run
{
    int status = -1;
    QByteArray out;
    QString err; // without the note on the dimensions left out
    QString leftOut; // that note, if any
};

inline Run runTool(const QStringList &arguments, const QString &folder = {}, const QByteArray &input = {})
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(FYR_RAZV), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    Run run { process.exitCode(), process.readAllStandardOutput(),
        QString::fromUtf8(process.readAllStandardError()), {} };
    if (run.err.startsWith(leftOutNote)) {
        const qsizetype end = run.err.indexOf('\n') + 1;
        run.leftOut = run.err.left(end);
        run.err.remove(0, end);
    }
    return run;
}

} // namespace clitest
