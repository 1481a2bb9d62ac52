// The batch's CSV reader where an input goes wrong. A stray quote before the first of 3 million rows
// made one field of the whole file: one result line and 162 MB held. The reader now stops at a field or
// row beyond its bounds, and at a quote still open at the end, and names the line where the field
// began; these cases hold it to the line, however the bytes arrive, and to the rows before it.

#include "cli/csvrows.h"

#include <QTest>

#include <stdexcept>

Q_DECLARE_METATYPE(cli::CsvStop::Cause)

namespace {

const QByteArray row = "1,200,290,300,400";

QByteArray rows(int count, const QByteArray &lineEnd = "\n")
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += row + lineEnd;
    return text;
}

struct Read
{
    int rows = 0;
    bool stopped = false;
    std::optional<cli::CsvStop> stop;
};

// The text fed in pieces of `piece` bytes, as a pipe may give it; 0 for all at once.
Read readAll(const QByteArray &text, qsizetype piece)
{
    Read read;
    cli::CsvRows reader([&read](std::vector<std::string> &) { ++read.rows; });
    const std::string_view all(text.constData(), static_cast<std::size_t>(text.size()));
    const std::size_t step = piece == 0 ? all.size() + 1 : static_cast<std::size_t>(piece);
    bool going = true;
    for (std::size_t at = 0; going && at < all.size(); at += step)
        going = reader.feed(all.substr(at, step));
    if (going)
        going = reader.finish();
    read.stopped = !going;
    read.stop = reader.stop();
    return read;
}

const QList<qsizetype> pieceSizes { 0, 1, 7, 4096, 65536 };

} // namespace

class CsvRowsTest : public QObject
{
    Q_OBJECT
private slots:
    void stopsWithTheLine_data();
    void stopsWithTheLine();
    void boundsThemselvesAreRead_data();
    void boundsThemselvesAreRead();
    void handlerExceptionReachesTheCaller();
};

void CsvRowsTest::stopsWithTheLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<cli::CsvStop::Cause>("cause");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("quoted");
    using Cause = cli::CsvStop::Cause;
    const QByteArray openName = row + ",\"name\n";

    QTest::newRow("quote before row 1") << '"' + rows(3000) << 0 << Cause::LongField << 1 << true;
    QTest::newRow("quote on line 3, LF")
        << rows(2) + openName + rows(3000) << 2 << Cause::LongField << 3 << true;
    QTest::newRow("quote on line 3, CR")
        << rows(2, "\r") + row + ",\"name\r" + rows(3000, "\r") << 2 << Cause::LongField << 3 << true;
    // CR LF is one line end, not two.
    QTest::newRow("quote on line 3, CR LF")
        << rows(2, "\r\n") + row + ",\"name\r\n" + rows(3000, "\r\n") << 2 << Cause::LongField << 3 << true;
    QTest::newRow("empty lines count")
        << "\n\r\n\r" + openName + rows(3000) << 0 << Cause::LongField << 4 << true;
    // A quoted line break is a line of the file all the same.
    QTest::newRow("line breaks in a closed quote count")
        << row + ",\"a\r\nb\nc\"\n" + openName + rows(3000) << 1 << Cause::LongField << 4 << true;
    // The first quote closes on line 2, where the next opens: the open one began there, not on line 1.
    QTest::newRow("a quote closed and another opened on one line")
        << "\"1\n\",200,290,300,400,\"x\n" + rows(3000) << 0 << Cause::LongField << 2 << true;
    // libcsv takes a quote inside a field as it stands: no field runs over a line from it.
    QTest::newRow("quote inside an unquoted field")
        << row + ",a\"b\n" + rows(2) + openName + rows(3000) << 3 << Cause::LongField << 4 << true;
    QTest::newRow("byte-order mark before the quote")
        << "\xEF\xBB\xBF\"" + rows(3000) << 0 << Cause::LongField << 1 << true;
    QTest::newRow("long unquoted field")
        << rows(1) + QByteArray(5000, 'x') + '\n' + rows(2) << 1 << Cause::LongField << 2 << false;
    QTest::newRow("row of far too many fields")
        << rows(4) + QByteArray(200, ',') + '\n' + rows(2) << 4 << Cause::ManyFields << 5 << false;
    QTest::newRow("quote open at the end")
        << rows(2) + openName + rows(3) << 2 << Cause::OpenQuote << 3 << true;
    QTest::newRow("quote open at the end, no line end")
        << rows(2) + row + ",\"name" << 2 << Cause::OpenQuote << 3 << true;
}

void CsvRowsTest::stopsWithTheLine()
{
    QFETCH(QByteArray, text);
    QFETCH(int, rowsBefore);
    QFETCH(cli::CsvStop::Cause, cause);
    QFETCH(int, line);
    QFETCH(bool, quoted);
    for (const qsizetype piece : pieceSizes) {
        const Read read = readAll(text, piece);
        QVERIFY2(read.stopped && read.stop, qPrintable(QString::number(piece)));
        QCOMPARE(read.rows, rowsBefore);
        QCOMPARE(read.stop->cause, cause);
        QCOMPARE(read.stop->line, line);
        QCOMPARE(read.stop->quoted, quoted);
    }
}

// A field at its bound and a row of as many fields as a row may hold are rows like any other.
void CsvRowsTest::boundsThemselvesAreRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("stops");
    const QByteArray longest(cli::maxFieldBytes, 'n');
    QTest::newRow("unquoted field at the bound") << row + ',' + longest + '\n' << false;
    QTest::newRow("unquoted field past the bound") << row + ',' + longest + "n\n" << true;
    QTest::newRow("quoted field at the bound") << row + ",\"" + longest + "\"\n" << false;
    QTest::newRow("quoted field past the bound") << row + ",\"" + longest + "n\"\n" << true;
    QTest::newRow("doubled quotes are one byte each") << row + ",\""
            + QByteArray(cli::maxFieldBytes / 2 - 1, 'n') + QByteArray(cli::maxFieldBytes, '"')
            + "\"\n" << false;
    QTest::newRow("fields at the bound") << QByteArray(cli::maxRowFields - 1, ',') + '\n' << false;
    QTest::newRow("fields past the bound") << QByteArray(cli::maxRowFields, ',') + '\n' << true;
}

void CsvRowsTest::boundsThemselvesAreRead()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, stops);
    for (const qsizetype piece : pieceSizes) {
        const Read read = readAll(text + rows(2), piece);
        QCOMPARE(read.stopped, stops);
        QCOMPARE(read.rows, stops ? 0 : 3);
    }
}

// An exception of a row's handler, thrown from within libcsv's parsing, reaches the caller after the
// parser is back, and nothing more is read.
void CsvRowsTest::handlerExceptionReachesTheCaller()
{
    int seen = 0;
    cli::CsvRows reader([&seen](std::vector<std::string> &) {
        if (++seen == 2)
            throw std::runtime_error("row 2");
    });
    const QByteArray text = rows(4);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, reader.feed(text.toStdString()));
    QCOMPARE(seen, 2);
    QVERIFY(!reader.feed(text.toStdString()));
    QVERIFY(!reader.finish());
    QCOMPARE(seen, 2);
}

QTEST_GUILESS_MAIN(CsvRowsTest)
#include "csvrows_test.moc"
