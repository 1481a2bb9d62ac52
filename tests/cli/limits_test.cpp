// fyr-razv on transitions far beyond any shop's: each is refused with its message and status before
// the heavy work, never by a crash, and a refused file leaves nothing behind. The template's grid of
// such a pattern holds more sheets than an int counts (74,396 columns by 60,562 rows of A4), which once
// overflowed the tile marker's index and wrote past its buffer; allowances on a development kilometres
// long were fitted for seconds before the refusal of the files came.

#include "runtool.h"
#include "tests/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using clitest::Run;
using clitest::runTool;
using testfiles::putFile;

namespace {

// A pattern within the reach of the files whose A4 template would take billions of sheets.
const QStringList hugeTransition { "--S=1", "--Dv=3e6", "--H=7e6", "--L1=4.5e6", "--L2=1.35e7" };

} // namespace

class LimitsTest : public QObject
{
    Q_OBJECT
private slots:
    void refusedSingleRuns_data();
    void refusedSingleRuns();
    void refusedRowsLeaveTheBatchGoing();
};

void LimitsTest::refusedSingleRuns_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message"); // the start of stderr's last line
    QTest::addColumn<QString>("file"); // the file asked for, which must not be there afterwards

    QTest::newRow("template of billions of A4 sheets")
        << hugeTransition + QStringList { "--pdf", "big.pdf" } << 3
        << "Шаблон \"big.pdf\" не записан: 1623817 стр. на бумаге A4, больше предела 500."
        << "big.pdf";
    QTest::newRow("the same on A0") << hugeTransition + QStringList { "--pdf", "big.pdf", "--paper", "A0" }
                                    << 3 << "Шаблон \"big.pdf\" не записан: "
                                    << "big.pdf";
    QTest::newRow("halves of a smaller one") << QStringList { "--S=1", "--Dv=1e6", "--H=2e6", "--L1=1.5e6",
        "--L2=3e6", "--pieces", "2", "--pdf",
        "big.pdf" } << 3 << "Шаблон \"big.pdf\" не записан: 438937 стр. на бумаге A4"
                                             << "big.pdf";
    QTest::newRow("its quarters on A0") << QStringList { "--S=1", "--Dv=1e6", "--H=2e6", "--L1=1.5e6",
        "--L2=3e6", "--pieces", "4", "--pdf", "big.pdf", "--paper", "A0" }
                                        << 3 << "Шаблон \"big.pdf\" не записан: 106642 стр. на бумаге A0"
                                        << "big.pdf";
    QTest::newRow("its DXF is written") << hugeTransition + QStringList { "--dxf", "big.dxf" } << 0 << ""
                                        << "";
    QTest::newRow("allowances on a development 1e12 mm high")
        << QStringList { "--S=1", "--Dv=200", "--H=1e12", "--L1=300", "--L2=400", "--rect-allowance=10" }
        << 1
        << "Припуски не построены: размеры развертки не вычислены конечными числами или больше 10 км "
           "(10000000 мм)."
        << "";
    QTest::newRow("allowances on a development 1e8 mm across") << QStringList { "--S=3", "--Dv=1e8",
        "--H=1.4e8", "--L1=1.7e8", "--L2=1.7e8", "--rect-allowance=41", "--dxf", "far.dxf" }
                                                               << 1 << "Припуски не построены"
                                                               << "far.dxf";
    QTest::newRow("allowances on a development 1e9 mm across") << QStringList { "--S=3", "--Dv=1e9",
        "--H=1.4e9", "--L1=1.7e9", "--L2=1.7e9", "--seam-allowance=10:5", "--round-allowance=8", "--pdf",
        "far.pdf" } << 1 << "Припуски не построены"
                                                               << "far.pdf";
    QTest::newRow("script beyond 10 km")
        << QStringList { "--S=1", "--Dv=3e6", "--H=7e6", "--L1=4.5e6", "--L2=2.5e7", "--script" } << 3
        << "Файлы развертки не записаны"
        << "";
    QTest::newRow("template beyond 10 km, sheets allowed") << QStringList { "--S=1", "--Dv=3e6", "--H=7e6",
        "--L1=4.5e6", "--L2=2.5e7", "--pdf", "far.pdf", "--max-sheets", "1000000" }
                                                           << 3 << "Файлы развертки не записаны"
                                                           << "far.pdf";
}

void LimitsTest::refusedSingleRuns()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, file);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const Run run = runTool(arguments, folder.path());
    QCOMPARE(run.status, status);
    const QStringList lines = run.err.trimmed().split('\n');
    QVERIFY2(lines.constLast().startsWith(message), qPrintable(run.err));
    if (!file.isEmpty())
        QVERIFY(!QFileInfo::exists(folder.filePath(file)));
    // Nothing else left in the folder: no temporary of a file refused.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QVERIFY2(left.isEmpty() || (status == 0 && left.size() == 1), qPrintable(left.join(' ')));
}

// A row refused for its size is answered in its place, and the rows after it run and write their files.
void LimitsTest::refusedRowsLeaveTheBatchGoing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    putFile(folder.filePath("rows.csv"),
        "S,Dv,H,L1,L2,name\n"
        "1,3e6,7e6,4.5e6,1.35e7,huge\n"
        "1,200,1e12,300,400,tall\n"
        "1,200,290,300,400,usual\n");
    const Run run = runTool(
        { "--batch", "rows.csv", "--out-dir", ".", "--pdf=each", "--rect-allowance=10" }, folder.path());
    QCOMPARE(run.status, 1);
    const QList<QByteArray> rows = run.out.trimmed().split('\n');
    QCOMPARE(rows.size(), 4);
    QVERIFY2(rows[1].startsWith("huge,3,"), rows[1].constData());
    QVERIFY2(rows[1].contains("не записан"), rows[1].constData());
    QVERIFY2(rows[2].startsWith("tall,1,"), rows[2].constData());
    QVERIFY2(rows[2].contains("Припуски не построены"), rows[2].constData());
    QVERIFY2(rows[3].startsWith("usual,0,"), rows[3].constData());
    QVERIFY(!QFileInfo::exists(folder.filePath("huge.pdf")));
    QVERIFY(!QFileInfo::exists(folder.filePath("tall.pdf")));
    QVERIFY(QFileInfo(folder.filePath("usual.pdf")).size() > 0);
}

QTEST_GUILESS_MAIN(LimitsTest)
#include "limits_test.moc"
