// The snap-mode value read from the first line of the settings file.

#include "export/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>
#include <string>

using namespace std::string_literals;

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLine_data();
    void firstLine();
    void missingFile();
    void unreadableFile();
    void linkToAnotherFile();
    void optionValue_data();
    void optionValue();

private:
    std::filesystem::path settingsPath() const
    {
        return m_folder.filePath(export_::settingsFileName).toStdString();
    }

    QTemporaryDir m_folder;
};

void SettingsTest::firstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("value");

    const auto row = [](const char *name, const std::string &content, const std::string &value) {
        QTest::newRow(name) << QByteArray::fromStdString(content) << QByteArray::fromStdString(value);
    };
    row("CR LF ends the line", "15359\r\n4095\r\n", "15359");
    row("lone LF ends the line", "15359\n4095", "15359");
    row("no line end", "15359", "15359");
    row("lone CR in the line is skipped", "153\r59\r\n", "15359");
    row("skipped CR does not count as a character", "1\r234567", "123456");
    row("CR at the end of the file", "15359\r", "15359");
    row("CR before CR LF", "15359\r\r\n", "15359");
    row("seven characters give six", "1234567\r\n", "123456");
    // Only a snap-mode number reaches the script's last line, which AutoCAD reads as typed: a blank is
    // Enter there, so " _quit" used to make the script quit AutoCAD. Anything else cannot be read.
    row("leading blank", " 15359\r\n", "");
    row("a blank and a command", " _quit\r\n", "");
    row("trailing blank", "4133 \r\n", "");
    row("sign", "-1\r\n", "");
    // Windows Notepad saves the file with a byte-order mark before the text; the value used to be lost.
    row("UTF-8 byte-order mark skipped",
        "\xEF\xBB\xBF"
        "15359\r\n",
        "15359");
    row("six characters counted after the mark",
        "\xEF\xBB\xBF"
        "1234567\r\n",
        "123456");
    row("a mark alone", "\xEF\xBB\xBF", "");
    row("a mark begun and not ended",
        "\xEF\xBB"
        "15359\r\n",
        "");
    row("a second mark is part of the value",
        "\xEF\xBB\xBF\xEF\xBB\xBF"
        "15359\r\n",
        "");
    row("code 26 ends the file",
        "153\x1A"
        "59\r\n",
        "153");
    row("code 26 after a lone CR",
        "15\r\x1A"
        "359",
        "15");
    row("empty file", "", "");
    row("empty first line", "\r\n15359\r\n", "");
    row("empty first line ended by LF", "\n15359", "");
    row("zero byte", "1\0002\r\n"s, "");
    row("letters", "abc\r\n", "");
    row("a command after the number", "15_qu\r\n", "");
    row("digits past the sixth character dropped", "1234567_quit", "123456");
}

void SettingsTest::firstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, value);

    QFile file(QString::fromStdString(settingsPath().string()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();

    const std::optional<std::string> osmode = export_::readOsmode(settingsPath());
    QVERIFY(osmode.has_value());
    QCOMPARE(QByteArray::fromStdString(*osmode), value);
}

void SettingsTest::missingFile()
{
    QVERIFY(!export_::readOsmode(settingsPath().parent_path() / "absent.txt").has_value());
}

// The tests run as root, for whom file permissions do not deny reading: a folder of that name is a
// file that exists but cannot be read. Only a missing file may lead to the notice.
void SettingsTest::unreadableFile()
{
    const std::filesystem::path path = settingsPath().parent_path() / "folder" / export_::settingsFileName;
    std::filesystem::create_directories(path);

    const std::optional<std::string> osmode = export_::readOsmode(path);
    QVERIFY(osmode.has_value());
    QCOMPARE(*osmode, std::string());
}

// A settings file linked to the environment of the process put "SHELL=…" into the script.
void SettingsTest::linkToAnotherFile()
{
    const std::filesystem::path path = settingsPath().parent_path() / "linked" / export_::settingsFileName;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink("/proc/self/environ", path);

    const std::optional<std::string> osmode = export_::readOsmode(path);
    QVERIFY(osmode.has_value());
    QCOMPARE(*osmode, std::string());
}

void SettingsTest::optionValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("number") << QByteArray("15359") << QByteArray("15359");
    QTest::newRow("first line") << QByteArray("4133\n_erase") << QByteArray("4133");
    QTest::newRow("a blank and a command") << QByteArray(" _quit") << QByteArray();
    QTest::newRow("letters after the number") << QByteArray("12ab") << QByteArray();
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                           "4133")
                                             << QByteArray("4133");
}

// --osmode of fyr-razv keeps the rule of the file.
void SettingsTest::optionValue()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, value);
    QCOMPARE(QByteArray::fromStdString(export_::osmodeOf(text.toStdString())), value);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
