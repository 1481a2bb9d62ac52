// A batch whose row meets an exception of the core or of a file writer. Such an exception aborted
// fyr-razv (status 134): the results of the rows before it, still in the buffer, were lost and the rows
// after it never ran. No input can be trusted to make the core throw for good, so the row's steps are
// put in place of the real ones: every row is answered in its place, and the batch goes on.

#include "cli/batch.h"
#include "tests/files.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <new>
#include <stdexcept>

namespace {

// Three rows; the second, of height 666, is the one whose step throws.
const std::string input = "1,200,290,300,400,a\n1,200,666,300,400,b\n1,200,290,300,400,c\n";

bool isThrowingRow(const calc::DimensionTexts &texts)
{
    return texts.H == "666";
}

void throwAs(const QString &kind)
{
    if (kind == "bad_alloc")
        throw std::bad_alloc();
    if (kind == "invalid_argument")
        throw std::invalid_argument("a contour encloses no area");
    if (kind == "runtime_error")
        throw std::runtime_error("out of memory\x1b[2J");
    throw 42;
}

QStringList resultRows(const cli::BatchOutcome &outcome)
{
    QStringList lines = QString::fromUtf8(outcome.output).split('\n');
    lines.removeFirst(); // the header
    lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class BatchStepsTest : public QObject
{
    Q_OBJECT
private slots:
    void calculationThatThrows_data();
    void calculationThatThrows();
    void fileWritingThatThrows();
};

void BatchStepsTest::calculationThatThrows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("memory ran out") << "bad_alloc" << QStringLiteral("Расчет прерван: не хватило памяти.");
    QTest::newRow("an input the construction was not meant for")
        << "invalid_argument"
        << QStringLiteral("Расчет прерван: непредвиденная ошибка (a contour encloses no area).");
    // The words of the exception reach the terminal and the results: shown, never acted on.
    QTest::newRow("control characters in its words")
        << "runtime_error"
        << QStringLiteral("Расчет прерван: непредвиденная ошибка (out of memory\\x1b[2J).");
    QTest::newRow("no std::exception") << "int" << QStringLiteral("Расчет прерван: непредвиденная ошибка.");
}

void BatchStepsTest::calculationThatThrows()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const cli::Options options;
    cli::BatchOutcome outcome;
    cli::Batch batch(
        options, [&](std::string_view text, bool) { outcome.output += text; },
        [&](std::string_view line) { outcome.notes += line; });
    batch.useSteps({ [&](const calc::DimensionTexts &texts, const cli::Options &o) {
                        if (isThrowingRow(texts))
                            throwAs(kind);
                        return cli::calculate(texts, o);
                    },
        cli::writeFiles });
    QVERIFY(batch.feed(input));
    QVERIFY(batch.finish());
    QCOMPARE(batch.rows(), 3);
    QCOMPARE(batch.failed(), 1);
    const QStringList rows = resultRows(outcome);
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith("a,0,"), qPrintable(rows[0]));
    QVERIFY2(rows[1].startsWith("b,2,") && rows[1].endsWith(',' + message), qPrintable(rows[1]));
    QVERIFY2(rows[2].startsWith("c,0,"), qPrintable(rows[2]));
}

// A writer that throws halfway through a row's files: the row fails with status 3, told on stderr
// too, and the next row's files are written.
void BatchStepsTest::fileWritingThatThrows()
{
    QTemporaryDir folder;
    cli::Options options;
    options.outDir = folder.path().toStdString();
    options.files[export_::PatternFile::Csv] = "each";
    options.json = true;
    cli::BatchOutcome outcome;
    cli::Batch batch(
        options, [&](std::string_view text, bool) { outcome.output += text; },
        [&](std::string_view line) { outcome.notes += line; });
    batch.useSteps({ cli::calculate,
        [](const cli::Transition &t, const cli::Options &o, const cli::FileNames &names,
            std::string &failures) {
            if (isThrowingRow(t.texts))
                throw std::runtime_error("out of memory");
            return cli::writeFiles(t, o, names, failures);
        } });
    QVERIFY(batch.feed(input));
    QVERIFY(batch.finish());
    const QList<QByteArray> lines = outcome.output.empty()
        ? QList<QByteArray>()
        : QByteArray::fromStdString(outcome.output).trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    const QString failed = QStringLiteral("Запись файлов прервана: непредвиденная ошибка (out of memory).");
    const QJsonObject row = QJsonDocument::fromJson(lines[1]).object();
    QCOMPARE(row.value("name").toString(), QStringLiteral("b"));
    QCOMPARE(row.value("status").toInt(), 3);
    QCOMPARE(row.value("message").toString(), failed);
    QCOMPARE(QJsonDocument::fromJson(lines[2]).object().value("status").toInt(-1), 0);
    QCOMPARE(QString::fromStdString(outcome.notes), failed + '\n');
    QCOMPARE(testfiles::entriesOf(folder.path()), QStringList({ "a.csv", "c.csv" }));
}

QTEST_GUILESS_MAIN(BatchStepsTest)
#include "batch_steps_test.moc"
