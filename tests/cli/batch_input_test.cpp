// What fyr-razv --batch reads of its input and writes of a row's name. Every case is a fault that
// generated input found: rows lost or split by line ends and quotes, a header taken for a row, an input
// that aborted the run, and names that started a spreadsheet formula, broke a JSON line, drove the
// terminal or made a file that the shop's Windows machines cannot open.

#include "runtool.h"
#include "tests/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using clitest::Run;
using clitest::runTool;

namespace {

const QByteArray header = "S,Dv,H,L1,L2,name";
const QByteArray dimensions = "1,200,290,300,400";

// The first field of each result row, as the results CSV holds it.
QList<QByteArray> namesOf(const Run &run)
{
    QList<QByteArray> lines = run.out.split('\n');
    lines.removeFirst(); // the header
    lines.removeLast(); // after the last line end
    QList<QByteArray> names;
    for (const QByteArray &line : lines) {
        // A quoted name may hold commas and doubled quotes; the status follows it.
        qsizetype end = line.indexOf(',');
        if (line.startsWith('"')) {
            end = 1;
            while (end < line.size() && (line[end] != '"' || line.mid(end + 1, 1) == "\""))
                end += line[end] == '"' ? 2 : 1;
            ++end;
        }
        names << line.left(end);
    }
    return names;
}

} // namespace

class BatchInputTest : public QObject
{
    Q_OBJECT
private slots:
    void rowsAsWritten_data();
    void rowsAsWritten();
    void inputThatIsNoFile_data();
    void inputThatIsNoFile();
    void namesGoOutSafely_data();
    void namesGoOutSafely();
    void fileNamesForEverySystem_data();
    void fileNamesForEverySystem();
    void unreadableTextsShownWhole_data();
    void unreadableTextsShownWhole();
    void readingStopsWithTheLine_data();
    void readingStopsWithTheLine();
    void outputThatIsTheInput_data();
    void outputThatIsTheInput();
};

void BatchInputTest::rowsAsWritten_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("names");
    const QByteArray a = dimensions + ",a", b = dimensions + ",b";
    const QList<QByteArray> ab { "a", "b" };
    QTest::newRow("LF") << header + '\n' + a + '\n' + b + '\n' << ab;
    QTest::newRow("CR LF") << header + "\r\n" + a + "\r\n" + b + "\r\n" << ab;
    // The whole file was one line, taken as the header: no row, and status 0.
    QTest::newRow("CR alone") << header + '\r' + a + '\r' + b + '\r' << ab;
    QTest::newRow("no line end at the end") << a + '\n' + b << ab;
    QTest::newRow("empty lines") << "\n\r\n" + a + "\n\n  \n" + b + "\r\n\r\n" << ab;
    // Spreadsheets save "CSV UTF-8" with a byte-order mark: the header became a failing row.
    QTest::newRow("byte-order mark before the header") << "\xEF\xBB\xBF" + header + '\n' + a + '\n'
                                                       << QList<QByteArray> { "a" };
    QTest::newRow("byte-order mark before a row") << "\xEF\xBB\xBF" + a + '\n' << QList<QByteArray> { "a" };
    // A quote inside an unquoted field started a quoted part that swallowed the comma after it.
    QTest::newRow("quote inside a field") << dimensions + ",a\"b\n" + b + '\n'
                                          << QList<QByteArray> { "\"a\"\"b\"", "b" };
    QTest::newRow("doubled quotes in quotes") << QByteArray("\"1\",200,290,300,400,\"x \"\"y\"\", z\"\n")
                                              << QList<QByteArray> { "\"x \"\"y\"\", z\"" };
    // A quoted line break split the row in two.
    QTest::newRow("quoted line break") << dimensions + ",\"x\ny\"\n" + b + '\n'
                                       << QList<QByteArray> { "x\\x0ay", "b" };
}

void BatchInputTest::rowsAsWritten()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, names);
    const Run run = runTool({ "--batch", "-" }, {}, input);
    QCOMPARE(namesOf(run), names);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
}

void BatchInputTest::inputThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // A folder aborted the run (std::__ios_failure, status 134); a FIFO held it until a writer came.
    QTest::newRow("folder") << "folder"
                            << "это папка";
    QTest::newRow("FIFO") << "fifo"
                          << "это не обычный файл";
    QTest::newRow("missing") << "missing"
                             << "файл не найден";
}

void BatchInputTest::inputThatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("system.csv");
    if (kind == "folder")
        QVERIFY(QDir(folder.path()).mkdir("system.csv"));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    const Run run = runTool({ "--batch", "system.csv" }, folder.path());
    QCOMPARE(run.status, 64);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("Не удалось прочитать файл пакета \"system.csv\": " + reason),
        qPrintable(run.err));
}

void BatchInputTest::namesGoOutSafely_data()
{
    QTest::addColumn<QByteArray>("name"); // as the quoted sixth field holds it
    QTest::addColumn<QByteArray>("csvName"); // as the results CSV holds it
    QTest::addColumn<QString>("jsonName");
    // Spreadsheet formulas: the common defence, an apostrophe that makes the cell a text.
    QTest::newRow("=") << QByteArray("=HYPERLINK(\"\"http://x\"\")")
                       << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"") << "=HYPERLINK(\"http://x\")";
    QTest::newRow("+") << QByteArray("+cmd|' /C calc'!A0") << QByteArray("'+cmd|' /C calc'!A0")
                       << "+cmd|' /C calc'!A0";
    QTest::newRow("-") << QByteArray("-2+3") << QByteArray("'-2+3") << "-2+3";
    // A spreadsheet that splits at semicolons made the tail a cell of its own, a formula.
    QTest::newRow("formula after a semicolon")
        << QByteArray("x;=1+2") << QByteArray("\"x;=1+2\"") << "x;=1+2";
    QTest::newRow("@") << QByteArray("@SUM(1)") << QByteArray("'@SUM(1)") << "@SUM(1)";
    QTest::newRow("tab") << QByteArray("\tx") << QByteArray("'\\x09x") << "\tx";
    QTest::newRow("CR") << QByteArray("\rx") << QByteArray("'\\x0dx") << "\rx";
    // Control characters reached the terminal; invalid UTF-8 made JSON lines no parser reads.
    QTest::newRow("escape sequence") << QByteArray("a\x1b]0;title\x07z")
                                     << QByteArray("\"a\\x1b]0;title\\x07z\"") << "a\x1b]0;title\x07z";
    QTest::newRow("invalid UTF-8") << QByteArray("x\xffy\xc3") << QByteArray("x\\xffy\\xc3")
                                   << QString::fromUtf8("x\uFFFDy\uFFFD");
    QTest::newRow("right-to-left override")
        << QByteArray("\xe2\x80\xaetxt.exe") << QByteArray("\\u202etxt.exe")
        << QString::fromUtf8("\u202etxt.exe");
    QTest::newRow("Cyrillic as it is") << QByteArray("Т-1") << QByteArray("Т-1") << QString::fromUtf8("Т-1");
}

void BatchInputTest::namesGoOutSafely()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, csvName);
    QFETCH(QString, jsonName);
    const QByteArray input = dimensions + ",\"" + name + "\"\n";
    const Run csv = runTool({ "--batch", "-" }, {}, input);
    QCOMPARE(namesOf(csv), QList<QByteArray> { csvName });
    const Run json = runTool({ "--batch", "-", "--json" }, {}, input);
    QJsonParseError error {};
    const QJsonDocument line = QJsonDocument::fromJson(json.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(line.object().value("name").toString(), jsonName);
    for (const char c : json.out)
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', json.out.constData());
}

void BatchInputTest::fileNamesForEverySystem_data()
{
    QTest::addColumn<QByteArray>("name"); // as the quoted sixth field holds it
    QTest::addColumn<QString>("reason"); // empty for a name that makes its file
    const QString device = QStringLiteral("там имена устройств");
    const QString character = QStringLiteral("нельзя знаки");
    const QString control = QStringLiteral("управляющий знак");
    const QString end = QStringLiteral("пробелом или точкой");
    QTest::newRow("CON") << QByteArray("CON") << device;
    QTest::newRow("nul with an extension") << QByteArray("nul.txt") << device;
    QTest::newRow("COM1") << QByteArray("Com1") << device;
    QTest::newRow("LPT9") << QByteArray("LPT9") << device;
    QTest::newRow("drive colon") << QByteArray("a:b") << character;
    QTest::newRow("wildcards") << QByteArray("a*?<>|") << character;
    QTest::newRow("backslash") << QByteArray("back\\slash") << character;
    QTest::newRow("quote") << QByteArray("a\"\"b") << character;
    QTest::newRow("control character") << QByteArray("tab\tname") << control;
    QTest::newRow("right-to-left override") << QByteArray("\xe2\x80\xaetxt.exe") << control;
    QTest::newRow("trailing blank") << QByteArray("name ") << end;
    QTest::newRow("trailing dot") << QByteArray("name.") << end;
    QTest::newRow("hidden") << QByteArray(".profile") << QStringLiteral("не годится для имени файла");
    // Windows takes the superscript digits for the ports too, and CONIN$ and CONOUT$ for the console.
    QTest::newRow("COM¹") << QByteArray("COM¹") << device;
    QTest::newRow("lpt³ with an extension") << QByteArray("lpt³.txt") << device;
    QTest::newRow("CONIN$") << QByteArray("CONIN$") << device;
    QTest::newRow("conout$ with an extension") << QByteArray("conout$.log") << device;
    QTest::newRow("a stray byte") << QByteArray("duct\xff") << QStringLiteral("не составляют текста UTF-8");
    QTest::newRow("an overlong slash")
        << QByteArray("a\300\257b") << QStringLiteral("не составляют текста UTF-8");
    QTest::newRow("COM10 is no device") << QByteArray("COM10") << QString();
    QTest::newRow("COM⁴ is no device") << QByteArray("COM⁴") << QString();
    QTest::newRow("CONIN is no device") << QByteArray("CONIN") << QString();
    QTest::newRow("a device name inside a name") << QByteArray("CONSOLE") << QString();
    QTest::newRow("dots inside") << QByteArray("duct.1.a") << QString();
}

void BatchInputTest::fileNamesForEverySystem()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const Run run = runTool({ "--batch", "-", "--out-dir", "out", "--csv=each" }, folder.path(),
        dimensions + ",\"" + name + "\"\n");
    const QStringList files = testfiles::entriesOf(folder.filePath("out"));
    if (reason.isEmpty()) {
        QCOMPARE(run.status, 0);
        QCOMPARE(files, QStringList { QString::fromUtf8(name) + ".csv" });
        return;
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(files, QStringList());
    const QString line = QString::fromUtf8(run.out.split('\n').value(1));
    QVERIFY2(line.contains(",2,") && line.contains(reason), qPrintable(line));
}

// A quote before row 1 of a long file made one field of the whole file: one result row, status 1, and
// memory as large as the file. The reading stops at the field's bound, the rows before it answered,
// and the place where the quote opened is told in a result row of its own and on stderr.
void BatchInputTest::readingStopsWithTheLine_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QList<QByteArray>>("names"); // of the rows answered before the reading stopped
    QTest::addColumn<QString>("message");
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += dimensions + ",r" + QByteArray::number(i) + '\n';
    const QByteArray a = dimensions + ",a\r\n", b = dimensions + ",b\r\n";
    QTest::newRow("quote before row 1")
        << '"' + many << QList<QByteArray>()
        << QStringLiteral("Поле в кавычках, открытых в строке 1, длиннее 4096 байт");
    QTest::newRow("quote on line 4") << header + "\r\n" + a + b + dimensions + ",\"c\n" + many
                                     << QList<QByteArray> { "a", "b" }
                                     << QStringLiteral(
                                            "Поле в кавычках, открытых в строке 4, длиннее 4096 байт");
    QTest::newRow("quote open at the end")
        << header + '\n' + a + dimensions + ",\"b\n" + a + a << QList<QByteArray> { "a" }
        << QStringLiteral("Кавычка, открытая в строке 3, не закрыта до конца файла");
    QTest::newRow("row of far too many fields") << a + QByteArray(1000, ',') + '\n'
            + many << QList<QByteArray> { "a" } << QStringLiteral("В строке 2 больше 64 полей");
}

void BatchInputTest::readingStopsWithTheLine()
{
    QFETCH(QByteArray, input);
    QFETCH(QList<QByteArray>, names);
    QFETCH(QString, message);
    const Run run = runTool({ "--batch", "-" }, {}, input);
    QCOMPARE(run.status, 64);
    QCOMPARE(namesOf(run), names + QList<QByteArray> { "" });
    const QString last = QString::fromUtf8(run.out.split('\n').value(names.size() + 1));
    QVERIFY2(last.startsWith(",2,") && last.contains(message), qPrintable(last));
    QVERIFY2(run.err.startsWith(message) && run.err.count('\n') == 1, qPrintable(run.err));
}

// `fyr-razv --batch r.csv >> r.csv` read its own results as rows, and r.csv grew as long as the disk
// lasted. Refused before a row is read or a byte written, for standard input too.
void BatchInputTest::outputThatIsTheInput_data()
{
    QTest::addColumn<bool>("fromStandardInput");
    QTest::newRow("file") << false;
    QTest::newRow("standard input") << true;
}

void BatchInputTest::outputThatIsTheInput()
{
    QFETCH(bool, fromStandardInput);
    QTemporaryDir folder;
    const QString path = folder.filePath("r.csv");
    const QByteArray input = header + '\n' + dimensions + ",a\n";
    testfiles::putFile(path, input);
    QProcess process;
    process.setWorkingDirectory(folder.path());
    if (fromStandardInput)
        process.setStandardInputFile(path);
    process.setStandardOutputFile(path, QIODevice::Append);
    process.start(QStringLiteral(FYR_RAZV), { "--batch", fromStandardInput ? "-" : "r.csv" });
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 64);
    QCOMPARE(testfiles::contentOf(path), input);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith(fromStandardInput
                     ? QStringLiteral("Результаты пакета направлены в файл его стандартного ввода")
                     : QStringLiteral("Результаты пакета направлены в его же входной файл \"r.csv\"")),
        qPrintable(err));
}

void BatchInputTest::unreadableTextsShownWhole_data()
{
    QTest::addColumn<QByteArray>("text"); // the quoted first field, S
    QTest::addColumn<QString>("message");
    // The message quoting the text ended at its NUL: "'1" and nothing more.
    QTest::newRow("NUL at the end") << QByteArray("1\0", 2)
                                    << "'1\\x00' is not a valid floating point value.";
    QTest::newRow("NUL inside") << QByteArray("1\0002", 3)
                                << "'1\\x002' is not a valid floating point value.";
    QTest::newRow("escape sequence") << QByteArray("\x1b[2J")
                                     << "'\\x1b[2J' is not a valid floating point value.";
    QTest::newRow("Cyrillic as it stood")
        << QByteArray("абв") << QStringLiteral("'абв' is not a valid floating point value.");
    QTest::newRow("apostrophes as they stood")
        << QByteArray("''") << "'''' is not a valid floating point value.";
}

// A text that cannot be read is quoted whole, its control characters escaped as a terminal may show
// them, in the results CSV and in the JSON line alike.
void BatchInputTest::unreadableTextsShownWhole()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QByteArray input = '"' + text + "\",200,290,300,400,n\n";
    const Run json = runTool({ "--batch", "-", "--json" }, {}, input);
    QCOMPARE(json.status, 1);
    QJsonParseError error {};
    const QJsonDocument line = QJsonDocument::fromJson(json.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(line.object().value("message").toString(), message);
    const Run csv = runTool({ "--batch", "-" }, {}, input);
    QVERIFY2(QString::fromUtf8(csv.out.split('\n').value(1)).endsWith("," + message), csv.out.constData());
}

QTEST_GUILESS_MAIN(BatchInputTest)
#include "batch_input_test.moc"
