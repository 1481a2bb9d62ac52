// The help and About texts: their lines, numbering and the pieces the rest of the program refers to;
// the numbers in the texts of the pattern files.

#include "report/resulttexts.h"
#include "report/windowtexts.h"

#include <QTest>

namespace {

QStringList helpLines()
{
    return QString::fromStdString(report::helpText()).split(QLatin1Char('\r'));
}

} // namespace

class TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void helpLayout();
    void helpItems_data();
    void helpItems();
    void helpPieces_data();
    void helpPieces();
    void about_data();
    void about();
    void patternLimitInWholeNumbers();
};

// 43 lines of at most 96 characters; the sub-items, the note and their continuations begin with one
// blank, every other line with none.
void TextsTest::helpLayout()
{
    const QStringList lines = helpLines();
    QCOMPARE(lines.size(), 43);
    for (int number = 1; number <= lines.size(); ++number) {
        const QString &line = lines[number - 1];
        QVERIFY2(line.size() <= 96, qPrintable(QString::number(number)));
        QVERIFY2(!line.contains('\n') && !line.endsWith(' '), qPrintable(QString::number(number)));
        const bool indented = (number >= 22 && number <= 35) || number == 37 || number >= 39;
        QCOMPARE(line.startsWith(' '), indented);
        QVERIFY(!line.startsWith(QStringLiteral("  ")));
    }
}

void TextsTest::helpItems_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("start");

    const struct
    {
        int line;
        const char *start;
    } items[]
        = { { 5, "1. " }, { 6, "2. " }, { 10, "3. " }, { 15, "4. " }, { 20, "Внимание." }, { 22, " а) " },
              { 25, " б) " }, { 26, " в) " }, { 29, " г) " }, { 33, " д) " }, { 34, " Примечание." },
              { 36, "5. " }, { 38, "6. " }, { 39, " а) " }, { 40, " б) " }, { 43, " в) " } };
    for (const auto &item : items)
        QTest::addRow("line %d", item.line) << item.line << QString::fromUtf8(item.start);
}

// The numbering is part of the interface: the missing-settings notice sends the user to item 4 а).
void TextsTest::helpItems()
{
    QFETCH(int, line);
    QFETCH(QString, start);
    const QStringList lines = helpLines();
    QVERIFY2(lines[line - 1].startsWith(start), qPrintable(lines[line - 1]));
    if (start.front().isDigit()) {
        for (int other = 1; other <= lines.size(); ++other)
            QVERIFY(other == line || !lines[other - 1].startsWith(start));
    }
}

void TextsTest::helpPieces_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("count");

    const auto row = [](const char *name, const char *piece, int first, int last, int count) {
        QTest::newRow(name) << QString::fromUtf8(piece) << first << last << count;
    };
    row("Calculate in item 2", "\"Рассчитать развертку\"", 6, 9, 2);
    row("script button broken after its first word", "\"Файл\rразвертки \"по точкам\"\"", 10, 11, 1);
    row("New calculation in item 3", "\"Новый расчет развертки\"", 10, 14, 1);
    row("script button in item 4", "\"Файл развертки \"по точкам\"\"", 15, 19, 1);
    row("AutoCAD menu", "Tools/Run Script...", 15, 19, 1);
    row("settings file in а)", "Fyr_ini.txt", 22, 24, 1);
    row("command in б)", "\"_osmode\"", 25, 25, 1);
    row("prompt in в)", "Enter new value for OSMODE <...>:", 26, 28, 1);
    row("settings file in г)", "Fyr_ini.txt", 29, 32, 1);
    row("value in the note", "15359", 34, 35, 1);
    row("settings file in the note", "Fyr_ini.txt", 34, 35, 1);
    row("New calculation in item 5", "\"Новый расчет развертки\"", 36, 37, 1);
    row("point by point in item 6", "\"по точкам\"", 38, 38, 1);
}

void TextsTest::helpPieces()
{
    QFETCH(QString, piece);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, count);
    const QString part = helpLines().mid(first - 1, last - first + 1).join('\r');
    QCOMPARE(part.count(piece), count);
}

void TextsTest::about_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("program") << 1 << QStringLiteral("Программа Fyr_QORVELTANS");
    QTest::newRow("title") << 2
                           << u'"' + QString::fromStdString(report::windowCaption()) + QStringLiteral("\".");
    QTest::newRow("double click") << 13
                                  << QStringLiteral(
                                         "При двойном щелчке (double click) по изображению перехода");
    QTest::newRow("help window") << 14 << QStringLiteral("появится окно с описанием работы программы.");
}

// Fourteen lines; the first two name the program, the last two lead to the help. The lines between
// name the authors without a person or an address.
void TextsTest::about()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    const QStringList lines = QString::fromStdString(report::aboutText()).split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines[line - 1], text);
    QVERIFY(!QString::fromStdString(report::aboutText()).contains('@'));
}

// The limit is a whole number of kilometres and millimetres: numberText's rule for no decimals left a
// point after the units, "10. км (10000000. мм)".
void TextsTest::patternLimitInWholeNumbers()
{
    QCOMPARE(QString::fromStdString(report::patternBeyondFiles(1e7)),
        QStringLiteral(
            "Файлы развертки не записаны: ее размеры не вычислены конечными числами или больше 10 км "
            "(10000000 мм), чего не вмещают файлы."));
}

#include "texts_test.moc"
QTEST_GUILESS_MAIN(TextsTest)
