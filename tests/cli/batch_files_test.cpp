// The files of fyr-razv --batch and its results: a row never replaces the batch's input, the file its
// results go to or an earlier row's file; the result of a row goes out as soon as it is known, so a
// batch killed part-way or stopped by the file-size limit leaves the results of the rows done.

#include "runtool.h"
#include "tests/files.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using clitest::Run;
using clitest::runTool;
using testfiles::contentOf;
using testfiles::putFile;

namespace {

const QByteArray header = "S,Dv,H,L1,L2,name\n";

// The result row of the row named `name`.
QByteArray resultOf(const QByteArray &results, const QByteArray &name)
{
    for (const QByteArray &line : results.split('\n'))
        if (line.startsWith(name + ','))
            return line;
    return {};
}

} // namespace

class BatchFilesTest : public QObject
{
    Q_OBJECT
private slots:
    void batchInputIsKept();
    void keptFilesBehindLinks_data();
    void keptFilesBehindLinks();
    void resultsFileIsKept();
    void earlierRowsFileIsKept_data();
    void earlierRowsFileIsKept();
    void resultsComeRowByRow();
    void fileSizeLimitFailsTheRowsOnly();
    void outDirThatTakesNoFiles_data();
    void outDirThatTakesNoFiles();
    void outDirMade();
    void progressCountsRowsOnly();
    void restoreValueNotANumber();
    void namesOfOneFileElsewhere_data();
    void namesOfOneFileElsewhere();
    void emptyValueAsksForTheKind();
};

// With system.csv holding a row named "system", --out-dir . --csv=each replaced the batch's own input.
void BatchFilesTest::batchInputIsKept()
{
    QTemporaryDir folder;
    const QByteArray input = header + "1,200,290,300,400,system\n1,200,290,300,400,other\n";
    putFile(folder.filePath("system.csv"), input);
    const Run run = runTool({ "--batch", "system.csv", "--out-dir", ".", "--csv=each" }, folder.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(contentOf(folder.filePath("system.csv")), input);
    QVERIFY(QFile::exists(folder.filePath("other.csv")));
    const QString failed = QString::fromUtf8(resultOf(run.out, "system"));
    QVERIFY2(failed.startsWith("system,3,") && failed.contains(QStringLiteral("это входной файл пакета")),
        qPrintable(failed));
    QVERIFY(resultOf(run.out, "other").startsWith("other,0,"));
}

void BatchFilesTest::keptFilesBehindLinks_data()
{
    QTest::addColumn<QString>("target"); // of the link out/P2.csv, from out/
    QTest::addColumn<QString>("reason");
    QTest::newRow("the batch's input") << "../in.csv" << QStringLiteral("это входной файл пакета");
    QTest::newRow("the results") << "../results.csv" << QStringLiteral("в него идут результаты");
    QTest::newRow("an earlier row's file") << "P1.csv" << QStringLiteral("его уже записала строка 1");
}

// The file writer replaces the file a symbolic link leads to: a link among the row's files to a file
// the batch keeps is that file, and the row is refused as if it were named so.
void BatchFilesTest::keptFilesBehindLinks()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const QByteArray input = header + "1,200,290,300,400,P1\n1,250,290,300,400,P2\n";
    putFile(folder.filePath("in.csv"), input);
    QVERIFY(QFile::link(target, folder.filePath("out/P2.csv")));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardOutputFile(folder.filePath("results.csv"));
    process.start(QStringLiteral(FYR_RAZV), { "--batch", "in.csv", "--out-dir", "out", "--csv=each" });
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(contentOf(folder.filePath("in.csv")), input);
    const QByteArray results = contentOf(folder.filePath("results.csv"));
    QVERIFY2(results.startsWith("name,status,"), results.left(200).constData());
    const QString refused = QString::fromUtf8(resultOf(results, "P2"));
    QVERIFY2(refused.startsWith("P2,3,") && refused.contains(reason), qPrintable(refused));
    QVERIFY(resultOf(results, "P1").startsWith("P1,0,"));
    QVERIFY(QFileInfo(folder.filePath("out/P2.csv")).isSymLink());
}

// With a row named "results", "… > results.csv" left the row's pattern in results.csv.
void BatchFilesTest::resultsFileIsKept()
{
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardOutputFile(folder.filePath("results.csv"));
    process.start(QStringLiteral(FYR_RAZV), { "--batch", "-", "--out-dir", ".", "--csv=each" });
    process.write("1,200,290,300,400,results\n1,200,290,300,400,other\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QByteArray results = contentOf(folder.filePath("results.csv"));
    QVERIFY2(results.startsWith("name,status,"), results.left(200).constData());
    QVERIFY(
        QString::fromUtf8(resultOf(results, "results")).contains(QStringLiteral("в него идут результаты")));
    QVERIFY(resultOf(results, "other").startsWith("other,0,"));
}

void BatchFilesTest::earlierRowsFileIsKept_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("file");
    // Both rows were reported written; dup.csv held the second only.
    QTest::newRow("one name twice") << QByteArray("1,200,290,300,400,dup\n1,250,290,300,400,dup\n")
                                    << "dup.csv";
    QTest::newRow("the same dimensions without a name")
        << QByteArray("1,200,290,300,400\n1,200,290,300,400,\n") << "200x290x300x400x1.csv";
}

void BatchFilesTest::earlierRowsFileIsKept()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const Run run = runTool({ "--batch", "-", "--out-dir", "out", "--csv=each" }, folder.path(), rows);
    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].contains(",0,"));
    QVERIFY2(QString::fromUtf8(lines[2]).contains(QStringLiteral("его уже записала строка 1 этого пакета")),
        lines[2].constData());
    const Run first = runTool(
        { "--S=1", "--Dv=200", "--H=290", "--L1=300", "--L2=400", "--csv=first.csv" }, folder.path());
    QCOMPARE(first.status, 0);
    QCOMPARE(contentOf(folder.filePath("out/" + file)), contentOf(folder.filePath("first.csv")));
    QVERIFY2(run.err.contains(QStringLiteral("его уже записала строка 1")), qPrintable(run.err));
}

// The results came only at the end of the input: a batch killed part-way left none, though its
// earlier rows' files were written. A row's result now comes before the next row is read.
void BatchFilesTest::resultsComeRowByRow()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(FYR_RAZV), { "--batch", "-", "--out-dir", "out", "--csv=each" });
    process.write(header + "1,200,290,300,400,first\n");
    QByteArray out;
    for (int wait = 0; wait < 60 && !out.contains("\nfirst,"); ++wait) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
    }
    process.kill();
    process.waitForFinished();
    QVERIFY2(out.contains("\nfirst,0,"), out.constData());
    QVERIFY(QFile::exists(folder.filePath("out/first.csv")));
}

// Beyond the file-size limit the system's signal ended the run with no result line at all. Now the
// row whose file would pass the limit fails with its message, and the batch goes on.
void BatchFilesTest::fileSizeLimitFailsTheRowsOnly()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setChildProcessModifier([] {
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 8192; // a pattern's CSV keeps within it, its DXF does not
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(
        QStringLiteral(FYR_RAZV), { "--batch", "-", "--out-dir", "out", "--csv=each", "--dxf=each" });
    process.write("1,200,290,300,400,a\n1,250,290,300,400,b\n");
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QByteArray out = process.readAllStandardOutput();
    for (const QByteArray name : { "a", "b" }) {
        const QString line = QString::fromUtf8(resultOf(out, name));
        QVERIFY2(
            line.startsWith(name + ",3,") && line.contains(QStringLiteral("превышен допустимый размер")),
            qPrintable(line));
    }
}

void BatchFilesTest::outDirThatTakesNoFiles_data()
{
    QTest::addColumn<QString>("outDir");
    QTest::addColumn<QString>("message");
    // A file was told as "папка не найдена", once for every row.
    QTest::newRow("a file") << "system.csv"
                            << QStringLiteral("Папка для файлов \"system.csv\": это не папка.");
    QTest::newRow("under a file") << "system.csv/out"
                                  << QStringLiteral("Папка для файлов \"system.csv/out\": это не папка.");
    // The empty value wrote into the current folder without a word.
    QTest::newRow("empty") << "" << QStringLiteral("--out-dir needs a folder");
}

void BatchFilesTest::outDirThatTakesNoFiles()
{
    QFETCH(QString, outDir);
    QFETCH(QString, message);
    QTemporaryDir folder;
    putFile(folder.filePath("system.csv"), "1,200,290,300,400,a\n");
    const Run run = runTool({ "--batch", "system.csv", "--out-dir=" + outDir, "--csv=each" }, folder.path());
    QCOMPARE(run.status, 64);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.err.startsWith("fyr-razv: " + message), qPrintable(run.err));
    QCOMPARE(testfiles::entriesOf(folder.path()), QStringList { "system.csv" });
}

// A folder that is not there yet is made, with the folders on its way, and takes the rows' files.
void BatchFilesTest::outDirMade()
{
    QTemporaryDir folder;
    putFile(folder.filePath("system.csv"), "1,200,290,300,400,a\n");
    const Run run = runTool({ "--batch", "system.csv", "--out-dir=out/deep", "--csv=each" }, folder.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(testfiles::entriesOf(folder.filePath("out/deep")), QStringList { "a.csv" });
}

// The progress line counted the header among the rows: "78592 из 100001", then "100000 из 100000".
// A batch long enough to be told of, on any machine that meets the batch's speed.
void BatchFilesTest::progressCountsRowsOnly()
{
    QTemporaryDir folder;
    constexpr int rows = 300000;
    QByteArray input = header;
    for (int i = 0; i < rows; ++i)
        input += "1," + QByteArray::number(200 + i % 300) + ",290,600,700\n";
    putFile(folder.filePath("system.csv"), input);
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral(FYR_RAZV), { "--batch", "system.csv" });
    QVERIFY(process.waitForFinished(300000));
    QCOMPARE(process.exitCode(), 0);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    static const QRegularExpression progress(
        QStringLiteral("^fyr-razv: строк обработано (\\d+) из (\\d+)$"));
    const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        QSKIP("the batch ended within a second: nothing to tell");
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = progress.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QCOMPARE(match.captured(2).toInt(), rows);
        QVERIFY(match.captured(1).toInt() <= rows);
    }
    QCOMPARE(lines.last(), QStringLiteral("fyr-razv: строк обработано 300000 из 300000"));
}

// A settings value that is no snap-mode number is one that cannot be read: the script's last line is
// empty, and fyr-razv says so as it says that the value is missing.
void BatchFilesTest::restoreValueNotANumber()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    putFile(folder.filePath("Fyr_ini.txt"), " _quit\r\n");
    const Run run = runTool(
        { "--batch", "-", "--out-dir", "out", "--script" }, folder.path(), "1,200,290,300,400,a\n");
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral("Нет числа OSMODE")), qPrintable(run.err));
    QVERIFY(contentOf(folder.filePath("out/a.scr")).endsWith("_osmode\r\n\r\n"));
}

void BatchFilesTest::namesOfOneFileElsewhere_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("refused");
    // Two files here, one on Windows and macOS, where the second replaced the first.
    QTest::newRow("Latin letters in another case") << QByteArray("Duct") << QByteArray("DUCT") << true;
    QTest::newRow("Cyrillic letters in another case") << QByteArray("Т-1") << QByteArray("т-1") << true;
    QTest::newRow("é composed and decomposed")
        << QByteArray("caf\xc3\xa9") << QByteArray("cafe\xcc\x81") << true;
    QTest::newRow("names of their own") << QByteArray("duct-1") << QByteArray("duct-2") << false;
    QTest::newRow("an accent makes another name")
        << QByteArray("cafe") << QByteArray("caf\xc3\xa9") << false;
}

// A row's name that differs from an earlier row's only in case or in how its accented letters are
// written fails with a message before it is calculated, and its files are not written.
void BatchFilesTest::namesOfOneFileElsewhere()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, refused);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const QByteArray rows = "1,200,290,300,400," + first + "\n1,250,290,300,400," + second + "\n";
    const Run run = runTool({ "--batch", "-", "--out-dir", "out", "--csv=each" }, folder.path(), rows);
    const QStringList files = testfiles::entriesOf(folder.filePath("out"));
    const QString line = QString::fromUtf8(resultOf(run.out, second));
    if (!refused) {
        QCOMPARE(run.status, 0);
        QCOMPARE(files.size(), 2);
        return;
    }
    QCOMPARE(run.status, 1);
    QCOMPARE(files, QStringList { QString::fromUtf8(first) + ".csv" });
    QVERIFY2(line.contains(",2,") && line.contains("«" + QString::fromUtf8(first) + "» строки 1"),
        qPrintable(line));
}

// With --batch and --out-dir a file option asks for the kind of file only: an empty value too.
void BatchFilesTest::emptyValueAsksForTheKind()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const Run run = runTool(
        { "--batch", "-", "--out-dir", "out", "--dxf=", "--svg", "" }, folder.path(), "1,200,290,300,400\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(testfiles::entriesOf(folder.filePath("out")),
        QStringList({ "200x290x300x400x1.dxf", "200x290x300x400x1.svg" }));
}

QTEST_GUILESS_MAIN(BatchFilesTest)
#include "batch_files_test.moc"
