// fyr-razv --batch: a duct system from a CSV file. Every row gives what a single run of its five texts
// gives, a failing row is told in its place and stops nothing, and the files of --out-dir are those a
// single run writes.

#include "runtool.h"
#include "tests/files.h"
#include "workedexamples.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using clitest::Run;
using clitest::runTool;
using testfiles::contentOf;

namespace {

// A header, two good rows (one named, one not), an empty line, a rejection, a decimal comma in quotes,
// and a decimal comma that splits a number into two fields.
const QByteArray mixedRows = "S,Dv,H,L1,L2,name\n"
                             "0.5,200,290,300,400,T1\n"
                             "\n"
                             "1,200,50,300,400\r\n"
                             "0.05,200,290,300,400,too thin\n"
                             "\"0,7\",200,290,300,400,comma\n"
                             "1,5,200,290,300,400\n";

struct Row
{
    QStringList texts; // S, Dv, H, L1, L2 as a single run takes them
    QString name;
    int status;
};

const QList<Row> rows {
    { { "0.5", "200", "290", "300", "400" }, "T1", 0 },
    { { "1", "200", "50", "300", "400" }, "", 0 },
    { { "0.05", "200", "290", "300", "400" }, "too thin", 1 },
    { { "0,7", "200", "290", "300", "400" }, "comma", 2 },
};

QStringList dimensionArguments(const QStringList &texts)
{
    return { "--S=" + texts[0], "--Dv=" + texts[1], "--H=" + texts[2], "--L1=" + texts[3],
        "--L2=" + texts[4] };
}

// The decimals of a single run's report in their order: the values of a CSV row after B1 and B2.
QStringList reportNumbers(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("\\d+\\.\\d+"));
    QStringList numbers;
    for (const QRegularExpressionMatch &m : number.globalMatch(text))
        numbers << m.captured();
    return numbers.mid(2); // after B1 and B2 in the first line
}

} // namespace

class BatchTest : public QObject
{
    Q_OBJECT
private slots:
    void csvRowsAreSingleRuns();
    void jsonLinesAreSingleRuns();
    void outDirHoldsTheSingleRunsFiles();
    void allGoodIsSuccess();
    void rowTheCoreCannotTake();
};

void BatchTest::csvRowsAreSingleRuns()
{
    const Run run = runTool({ "--batch", "-" }, {}, mixedRows);
    QCOMPARE(run.status, 1);
    QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.takeLast(), QString());
    QVERIFY(lines.takeFirst().startsWith("name,status,type,B1,B2,L1,"));
    QCOMPARE(lines.size(), rows.size() + 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const Run single = runTool(dimensionArguments(row.texts));
        QCOMPARE(single.status, row.status);
        const QString &line = lines[i];
        QVERIFY2(line.startsWith(row.name + "," + QString::number(row.status) + ","), qPrintable(line));
        if (row.status == 0) {
            const QString text = QString::fromUtf8(single.out);
            const QStringList fields = line.split(',');
            QCOMPARE(fields[2], text.mid(text.indexOf(QStringLiteral("типа ")) + 5, 1));
            QCOMPARE(fields.mid(3, 2).join(" x "),
                text.section(QStringLiteral("= "), 1, 1).section(QStringLiteral(" мм"), 0, 0));
            QCOMPARE(fields.mid(5, 16), reportNumbers(text));
            QCOMPARE(fields.last(), QString());
        } else {
            // The message of the single run, its lines joined by a blank, in quotes where it holds a comma.
            QString message = single.err.trimmed().replace('\n', ' ');
            if (message.contains(','))
                message = '"' + message + '"';
            QVERIFY2(line.endsWith(',' + message), qPrintable(line));
        }
    }
    QVERIFY2(lines.last().startsWith("400,2,") && lines.last().contains(QStringLiteral("запятая")),
        qPrintable(lines.last()));
}

void BatchTest::jsonLinesAreSingleRuns()
{
    const Run run = runTool({ "--batch", "-", "--json" }, {}, mixedRows);
    QCOMPARE(run.status, 1);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), rows.size() + 1);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        QJsonObject line = QJsonDocument::fromJson(lines[i]).object();
        QCOMPARE(line.take("name").toString(), row.name);
        QCOMPARE(line.take("status").toInt(), row.status);
        const QString message = line.take("message").toString();
        const Run single = runTool(dimensionArguments(row.texts) << "--json");
        if (row.status == 0) {
            QCOMPARE(message, QString());
            QCOMPARE(line, QJsonDocument::fromJson(single.out).object());
        } else {
            QCOMPARE(message + '\n', single.err);
            QVERIFY(line.isEmpty());
        }
    }
}

void BatchTest::outDirHoldsTheSingleRunsFiles()
{
    QTemporaryDir folder;
    QFile settings(folder.filePath("Fyr_ini.txt"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("4133\r\n");
    settings.close();
    QVERIFY(QDir(folder.path()).mkdir("out"));
    const Run run = runTool(
        { "--batch", "-", "--out-dir", "out", "--script", "--csv=each" }, folder.path(), mixedRows);
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QString());
    QCOMPARE(QDir(folder.filePath("out")).entryList(QDir::Files | QDir::Hidden),
        QStringList({ "200x50x300x400x1.csv", "200x50x300x400x1.scr", "T1.csv", "T1.scr" }));

    const std::pair<const char *, const worked::Example *> named[]
        = { { "T1", &worked::type1 }, { "200x50x300x400x1", &worked::type2 } };
    for (const auto &[name, example] : named) {
        QTemporaryDir single;
        QVERIFY(QFile::copy(folder.filePath("Fyr_ini.txt"), single.filePath("Fyr_ini.txt")));
        const calc::DimensionTexts &t = example->texts;
        const QStringList texts { QString::fromStdString(t.S), QString::fromStdString(t.Dv),
            QString::fromStdString(t.H), QString::fromStdString(t.L1), QString::fromStdString(t.L2) };
        QCOMPARE(runTool(dimensionArguments(texts) << "--script"
                                                   << "--csv=p.csv",
                     single.path())
                     .status,
            0);
        QCOMPARE(contentOf(folder.filePath("out/" + QString(name) + ".scr")),
            contentOf(single.filePath(example->scriptName)));
        QCOMPARE(contentOf(folder.filePath("out/" + QString(name) + ".csv")),
            contentOf(single.filePath("p.csv")));
    }
}

void BatchTest::allGoodIsSuccess()
{
    const Run run = runTool({ "--batch", "-" }, {}, "0.5,200,290,300,400\n1,200,50,300,400\n");
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.count('\n'), 3);
}

// A height of 10^12 mm with a band on the rectangle's end threw from the allowances past every check:
// fyr-razv aborted with status 134, the rows before it lost in the buffer and the rows after it never
// run. Whether the core refuses such a row or meets an exception in it, the row is answered in its
// place with a message, the rows around it are answered too, and a single run ends with a message.
void BatchTest::rowTheCoreCannotTake()
{
    const QStringList allowance { "--rect-allowance=10" };
    const Run single = runTool(dimensionArguments({ "1", "200", "1e12", "300", "400" }) + allowance);
    QVERIFY2(single.status == 1 || single.status == 2, qPrintable(QString::number(single.status)));
    QVERIFY(single.out.isEmpty());
    QVERIFY(!single.err.isEmpty());

    const Run run = runTool(QStringList { "--batch", "-" } + allowance, {},
        "1,200,290,300,400,a\n1,200,1e12,300,400,huge\n1,200,290,300,400,c\n");
    QCOMPARE(run.status, 1);
    const QStringList lines = QString::fromUtf8(run.out).split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[1].startsWith("a,0,"), qPrintable(lines[1]));
    QVERIFY2(lines[2].startsWith("huge,1,") || lines[2].startsWith("huge,2,"), qPrintable(lines[2]));
    QVERIFY2(!lines[2].endsWith(','), qPrintable(lines[2]));
    QVERIFY2(lines[3].startsWith("c,0,"), qPrintable(lines[3]));
}

QTEST_GUILESS_MAIN(BatchTest)
#include "batch_test.moc"
