// The PDF writer and its font, read back by independent readers: fontTools for the TrueType subset
// and the advances the text widths come from (read_font.py), poppler's tools for the pages: the text
// with its Cyrillic, the fonts embedded as subsets, a drawing's place at 1:1 and the date.

#include "tests/files.h"

#include "export/fontdata.h"
#include "export/pdfwriter.h"
#include "export/templatefont.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

Q_DECLARE_METATYPE(export_::FontFace)

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A page of text in both faces and a filled bar at a known place, on A4.
std::string samplePage()
{
    export_::PdfDocument document(210, 297, "Пример");
    export_::PdfPage page(document);
    page.text({ 20, 20 }, "Проверьте масштаб: 100 мм", 5);
    page.text({ 20, 60 }, "ряд 2, лист 3 из 6", 4.5, export_::FontFace::Bold);
    page.setColour({ 0, 0, 0 });
    page.rectangle(20, 30, 50, 10);
    page.fill();
    document.add(page);
    return document.finish();
}

} // namespace

class TestPdfWriter : public QObject
{
    Q_OBJECT

private slots:
    void subsetAndWidths_data();
    void subsetAndWidths();
    void pageReadsBack();
    void drawsAtFullSize();
    void creationDate_data();
    void creationDate();
};

void TestPdfWriter::subsetAndWidths_data()
{
    QTest::addColumn<export_::FontFace>("face");
    QTest::addColumn<QString>("text");
    using export_::FontFace;
    QTest::newRow("digits and Latin") << FontFace::Regular << QStringLiteral("Dv 200, H 290");
    // й and Ё are composites of и and a breve, E and a dieresis: their components must come along.
    QTest::newRow("Cyrillic with composites") << FontFace::Regular << QStringLiteral("Разверткай Ёж");
    QTest::newRow("signs of the texts") << FontFace::Regular << QStringLiteral("π·Dn × 2 — 3–4 …");
    QTest::newRow("bold Cyrillic") << FontFace::Bold << QStringLiteral("Общий вид, стр. 12");
    // A character the font lacks is set and measured as its missing glyph.
    QTest::newRow("character the font lacks") << FontFace::Regular << QStringLiteral("лист 中");
}

// The subset keeps the glyphs of the text, their components and glyph 0 as the whole font draws them,
// leaves every other glyph empty and has right checksums; the text's width is the sum of the
// advances fontTools reads for it.
void TestPdfWriter::subsetAndWidths()
{
    QFETCH(export_::FontFace, face);
    QFETCH(QString, text);
    const std::string utf8 = text.toStdString();
    const export_::TrueTypeFont &font = export_::templateFont(face);
    std::set<std::uint16_t> glyphs;
    for (const char32_t c : export_::characters(utf8))
        glyphs.insert(font.glyph(c));
    const std::string subset = font.subset(glyphs);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString whole = folder.filePath("whole.ttf"), part = folder.filePath("subset.ttf");
    const std::string_view bytes
        = face == export_::FontFace::Bold ? export_::fontdata::bold() : export_::fontdata::regular();
    testfiles::putFile(whole, QByteArray(bytes.data(), qsizetype(bytes.size())));
    testfiles::putFile(part, QByteArray::fromStdString(subset));
    const QString json = run("/usr/bin/python3", { READ_FONT_SCRIPT, whole, part, text });
    QVERIFY2(!json.isEmpty(), "read_font.py (Debian's python3-fonttools) did not read the fonts");
    const QJsonObject read = QJsonDocument::fromJson(json.toUtf8()).object();

    QVERIFY(read["checksums"].toBool());
    QVERIFY2(read["faults"].toArray().isEmpty(), qPrintable(json.left(600)));
    QVERIFY(subset.size() < bytes.size() / 4);
    double units = 0;
    for (const QJsonValue advance : read["advances"].toArray())
        units += advance.toDouble();
    const double size = 3.5;
    QCOMPARE(export_::textWidth(utf8, size, face), size * units / read["unitsPerEm"].toDouble());
}

// pdftotext reads the Cyrillic of both faces back; pdffonts finds each face embedded as a subset
// (a tag of six capitals before its name), a CID TrueType font with Identity-H and a ToUnicode map.
void TestPdfWriter::pageReadsBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("page.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(samplePage()));
    const QString text = run("pdftotext", { "-enc", "UTF-8", pdf, "-" });
    QVERIFY2(!text.isEmpty(), "pdftotext (Debian poppler-utils) did not read the file");
    QVERIFY2(text.contains(QStringLiteral("Проверьте масштаб: 100 мм")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ряд 2, лист 3 из 6")), qPrintable(text));
    QVERIFY(run("pdfinfo", { pdf }).contains(QStringLiteral("Title:           Пример")));

    const QString fonts = run("pdffonts", { pdf });
    static const QRegularExpression row(
        QStringLiteral(
            "^[A-Z]{6}\\+(LiberationSans(?:-Bold)?)\\s+CID TrueType\\s+Identity-H\\s+yes\\s+yes\\s+yes\\s"),
        QRegularExpression::MultilineOption);
    QStringList faces;
    for (const QRegularExpressionMatch &m : row.globalMatch(fonts))
        faces.append(m.captured(1));
    QCOMPARE(faces, QStringList({ "LiberationSans", "LiberationSans-Bold" }));
}

// A page is drawn in millimetres from its top left corner: a bar filled at 20, 30 mm, 50 × 10 mm,
// rendered at 300 dpi, covers those pixels within one, and the page is A4 to a hundredth of a point.
void TestPdfWriter::drawsAtFullSize()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath("page.pdf");
    testfiles::putFile(pdf, QByteArray::fromStdString(samplePage()));
    QVERIFY(run("pdfinfo", { pdf }).contains(QStringLiteral("Page size:       595.276 x 841.89 pts")));
    run("pdftoppm", { "-r", "300", "-gray", "-singlefile", pdf, folder.filePath("page") });
    const QByteArray pgm = testfiles::contentOf(folder.filePath("page.pgm"));
    static const QRegularExpression header(QStringLiteral("^P5\\s+(\\d+)\\s+(\\d+)\\s+255\\s"));
    const QRegularExpressionMatch m = header.match(QString::fromLatin1(pgm.left(64)));
    QVERIFY2(m.hasMatch(), "pdftoppm (Debian poppler-utils) did not render the page");
    const int width = m.captured(1).toInt();
    const QByteArray pixels = pgm.mid(m.capturedLength());
    // The bounds of the dark pixels below the first line of text and above the second.
    const auto pixel = [](double mm) { return mm / 25.4 * 300; };
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = int(pixel(25)); y < int(pixel(50)); ++y)
        for (int x = 0; x < width; ++x)
            if (quint8(pixels[qsizetype(y) * width + x]) < 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = top < 0 ? y : top;
                bottom = y + 1;
            }
    QVERIFY(std::abs(left - pixel(20)) <= 1);
    QVERIFY(std::abs(right - pixel(70)) <= 1);
    QVERIFY(std::abs(top - pixel(30)) <= 1);
    QVERIFY(std::abs(bottom - pixel(40)) <= 1);
}

void TestPdfWriter::creationDate_data()
{
    QTest::addColumn<QByteArray>("epoch"); // SOURCE_DATE_EPOCH, unset where null
    QTest::addColumn<QByteArray>("date"); // the CreationDate written, none where empty
    QTest::newRow("unset: no date") << QByteArray() << QByteArray();
    QTest::newRow("the epoch itself") << QByteArray("0") << QByteArray("D:19700101000000Z");
    QTest::newRow("a moment of 2023") << QByteArray("1700000000") << QByteArray("D:20231114221320Z");
    QTest::newRow("the last day of a leap year")
        << QByteArray("1483228799") << QByteArray("D:20161231235959Z");
    QTest::newRow("not a number: no date") << QByteArray("yesterday") << QByteArray();
    QTest::newRow("digits then letters: no date") << QByteArray("170000x") << QByteArray();
    QTest::newRow("before the epoch: no date") << QByteArray("-1") << QByteArray();
}

// The file's bytes depend on what is drawn alone: without SOURCE_DATE_EPOCH two runs write the same
// bytes, with it the date it names, as reproducible builds set it.
void TestPdfWriter::creationDate()
{
    QFETCH(QByteArray, epoch);
    QFETCH(QByteArray, date);
    const QByteArray saved = qgetenv("SOURCE_DATE_EPOCH");
    const bool wasSet = qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH");
    if (epoch.isNull())
        qunsetenv("SOURCE_DATE_EPOCH");
    else
        qputenv("SOURCE_DATE_EPOCH", epoch);
    const std::string first = samplePage(), second = samplePage();
    if (wasSet)
        qputenv("SOURCE_DATE_EPOCH", saved);
    else
        qunsetenv("SOURCE_DATE_EPOCH");

    QVERIFY(first == second);
    const QByteArray bytes = QByteArray::fromStdString(first);
    QCOMPARE(bytes.contains("/CreationDate"), !date.isEmpty());
    if (!date.isEmpty())
        QVERIFY2(bytes.contains("/CreationDate (" + date + ")"), bytes.mid(bytes.indexOf("/Title"), 200));
}

QTEST_GUILESS_MAIN(TestPdfWriter)
#include "pdfwriter_test.moc"
