// Calculate and New calculation driven through the window: the rejections with their messages and
// focus, the errors in the error box, the credit trigger, a failed construction and the state table.

#include "tests/ui/openwindow.h"
#include "tests/workedexamples.h"

#include "export/script.h"
#include "report/report.h"
#include "ui/pictures/picturebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString scriptCaption = QStringLiteral("Файл развертки \"по точкам\"");

QString applicationTitle()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

} // namespace

class CalculateTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<OpenWindow>(); }
    void cleanup() { m_window.reset(); }

    void calculatedState_data();
    void calculatedState();
    void rejection_data();
    void rejection();
    void conversionError_data();
    void conversionError();
    void creditTrigger_data();
    void creditTrigger();
    void failedConstruction();
    void newCalculation();
    void recalculationRepeatsResults();

private:
    TForm1 &form() { return *m_window->form; }
    void verifyInputState(bool calculateEnabled = true);
    void verifyCalculatedState(int developmentType);
    std::unique_ptr<OpenWindow> m_window;
};

void CalculateTest::verifyInputState(bool calculateEnabled)
{
    for (const QLineEdit *edit : { form().EditS, form().EditDv, form().EditL1, form().EditL2, form().EditH })
        QVERIFY2(edit->isEnabled(), qPrintable(edit->objectName()));
    QCOMPARE(form().ButtonRaschetRazv->isEnabled(), calculateEnabled);
    QVERIFY(!form().ButtonFileSCR->isEnabled());
    QCOMPARE(form().ButtonFileSCR->text(), scriptCaption);
    QVERIFY(!form().ButtonNewRaschet->isEnabled());
    QVERIFY(!form().ImageRazv1->isVisible());
    QVERIFY(!form().ImageRazv2->isVisible());
    QVERIFY(!form().LabelB1->isVisible());
    QVERIFY(!form().LabelB2->isVisible());
    QVERIFY(form().ButtonAboutProgram->isEnabled());
    QVERIFY(form().ImagePerexod->isVisible());
}

void CalculateTest::verifyCalculatedState(int developmentType)
{
    for (const QLineEdit *edit : { form().EditS, form().EditDv, form().EditL1, form().EditL2, form().EditH })
        QVERIFY2(!edit->isEnabled(), qPrintable(edit->objectName()));
    QVERIFY(!form().ButtonRaschetRazv->isEnabled());
    QVERIFY(form().ButtonFileSCR->isEnabled());
    QVERIFY(form().ButtonNewRaschet->isEnabled());
    QCOMPARE(form().ImageRazv1->isVisible(), developmentType == 1);
    QCOMPARE(form().ImageRazv2->isVisible(), developmentType == 2);
    QVERIFY(form().LabelB1->isVisible());
    QVERIFY(form().LabelB2->isVisible());
    QVERIFY(form().LabelSpravka->isVisible());
    QVERIFY(form().ButtonAboutProgram->isEnabled());
}

void CalculateTest::calculatedState_data()
{
    QTest::addColumn<QStringList>("texts"); // S, Dv, H, L1, L2
    QTest::addColumn<int>("developmentType");
    QTest::addColumn<double>("B1");
    QTest::addColumn<double>("B2");
    QTest::addColumn<QString>("captions"); // of LabelB1 and LabelB2, where known
    QTest::addColumn<QStringList>("reference"); // the lines of LabelSpravka, where known

    for (const worked::Example *example : worked::examples) {
        const worked::Example &e = *example;
        QStringList reference;
        for (const char *line : e.reference)
            reference << QString::fromUtf8(line);
        QTest::newRow(e.name) << QStringList { QString::fromStdString(e.texts.S),
            QString::fromStdString(e.texts.Dv), QString::fromStdString(e.texts.H),
            QString::fromStdString(e.texts.L1), QString::fromStdString(e.texts.L2) }
                              << static_cast<int>(e.type) << e.B1 << e.B2
                              << QStringLiteral("%1 %2").arg(e.captionB1, e.captionB2) << reference;
    }
    QTest::newRow("every value at its bound") << QStringList { "0.5", "1.1", "1", "1.1", "1.1" } << 1
                                              << 2.738 << 1.292 << QString() << QStringList();
    QTest::newRow("diameter at 2.2 times the thickness") << QStringList { "1", "2.2", "2", "2.2",
        "2.2" } << 1 << 5.475 << 2.585 << QString() << QStringList();
}

// A Calculate that accepts all five values switches into the calculated state and shows the
// picture of the development type with the report of the construction.
void CalculateTest::calculatedState()
{
    QFETCH(QStringList, texts);
    QFETCH(int, developmentType);
    QFETCH(double, B1);
    QFETCH(double, B2);
    QFETCH(QString, captions);
    QFETCH(QStringList, reference);

    setDimensions(form(), texts[0], texts[1], texts[2], texts[3], texts[4]);
    QCOMPARE(calculate(form()).size(), 0);
    verifyCalculatedState(developmentType);
    QCOMPARE(form().EditS->text(), texts[0]);
    QCOMPARE(form().EditL2->text(), texts[4]);

    const calc::OverallSize &size = form().Raschet.size;
    QCOMPARE(qRound64(size.B1 * 1000), qRound64(B1 * 1000));
    QCOMPARE(qRound64(size.B2 * 1000), qRound64(B2 * 1000));
    const report::Report report = report::RazvObshee(form().Raschet);
    QCOMPARE(form().LabelB1->text(), QString::fromStdString(report.captionB1));
    QCOMPARE(form().LabelB2->text(), QString::fromStdString(report.captionB2));
    QCOMPARE(form().LabelSpravka->text(), QString::fromStdString(report.reference).replace('\r', '\n'));
    QCOMPARE(form().LabelSpravka->text().count('\n'), 8);
    if (!captions.isEmpty())
        QCOMPARE(form().LabelB1->text() + ' ' + form().LabelB2->text(), captions);
    if (reference.isEmpty())
        return;
    const QStringList lines = form().LabelSpravka->text().split('\n');
    QCOMPARE(lines.size(), reference.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], reference[i]);
}

void CalculateTest::rejection_data()
{
    QTest::addColumn<QStringList>("texts"); // S, Dv, H, L1, L2
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("stored");

    const QString thickness = QStringLiteral("Толщина материала\nдолжна быть не менее 0.1 мм!");
    const QString diameter = QStringLiteral("Необходимо увеличить диаметр\nкруглого сечения!");
    const QString smaller = QStringLiteral("Необходимо увеличить меньшую сторону\nпрямоугольного сечения!");
    const QString larger = QStringLiteral("Необходимо увеличить большую сторону\nпрямоугольного сечения!");
    const QString height = QStringLiteral("Необходимо увеличить\nвысоту перехода!");

    QTest::newRow("thickness below 0.1")
        << QStringList { "0.09", "200", "290", "300", "400" } << thickness << "EditS" << 0.09;
    QTest::newRow("lone point reads as 0")
        << QStringList { ".", "200", "290", "300", "400" } << thickness << "EditS" << 0.0;
    // The bound 2.2·S is formed in extended precision: for S = 0.1 and S = 3 it lies above the double
    // nearest to the diameter typed, which a bound rounded to double would admit.
    QTest::newRow("diameter 0.22 for thickness 0.1")
        << QStringList { "0.1", "0.22", "290", "300", "400" } << diameter << "EditDv" << 0.22;
    QTest::newRow("diameter 6.6 for thickness 3")
        << QStringList { "3", "6.6", "290", "300", "400" } << diameter << "EditDv" << 6.6;
    QTest::newRow("smaller side below the diameter")
        << QStringList { "0.5", "200", "290", "199.9", "400" } << smaller << "EditL1" << 199.9;
    QTest::newRow("larger side below the smaller")
        << QStringList { "0.5", "200", "290", "300", "299" } << larger << "EditL2" << 299.0;
    QTest::newRow("height below twice the thickness")
        << QStringList { "0.5", "200", "0.99", "300", "400" } << height << "EditH" << 0.99;
    QTest::newRow("only the first of several")
        << QStringList { "0.05", "200", "290", "100", "400" } << thickness << "EditS" << 0.05;
    QTest::newRow("credit sum with a rejected value")
        << QStringList { "1", "200", "1055", "400", "300" } << larger << "EditL2" << 300.0;
}

// A rejected value is told in a message box with its two lines; its edit box then has the focus with
// its text selected, the window stays in the input state, and the value itself is stored.
void CalculateTest::rejection()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, box);
    QFETCH(double, stored);

    setDimensions(form(), texts[0], texts[1], texts[2], texts[3], texts[4]);
    const QList<ShownBox> boxes = calculate(form());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, applicationTitle());
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Message);

    auto *edit = form().findChild<QLineEdit *>(box);
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), edit->text());
    verifyInputState();
    QVERIFY(!form().LabelZZZ->isVisible());

    const calc::DimensionSet &set = form().Raschet.dimensions;
    const double values[] = { set.S, set.Dv, set.H, set.L1, set.L2 };
    const QStringList boxes5 { "EditS", "EditDv", "EditH", "EditL1", "EditL2" };
    QCOMPARE(values[boxes5.indexOf(box)], stored);
}

void CalculateTest::conversionError_data()
{
    QTest::addColumn<QStringList>("texts"); // S, Dv, H, L1, L2
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("failing"); // index into the texts

    QTest::newRow("empty diameter") << QStringList { "0.7", "", "290", "300", "400" }
                                    << "'' is not a valid floating point value." << 1;
    QTest::newRow("two points in the smaller side") << QStringList { "0.7", "200", "290", "1.2.3", "400" }
                                                    << "'1.2.3' is not a valid floating point value." << 3;
    QTest::newRow("pasted Cyrillic in the thickness") << QStringList { "абв", "200", "290", "300", "400" }
                                                      << "'абв' is not a valid floating point value." << 0;
    QTest::newRow("height beyond the double range")
        << QStringList { "0.7", "200", "1e999", "300", "400" } << "Floating point overflow." << 2;
}

// An unreadable or too large value ends Calculate in the error box with the error's text and a final
// ".": the focus stays where it was, the value of that box keeps its old value, those before it are
// stored, and the window stays in the input state.
void CalculateTest::conversionError()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    QFETCH(int, failing);

    const calc::DimensionSet before = form().Raschet.dimensions;
    setDimensions(form(), texts[0], texts[1], texts[2], texts[3], texts[4]);
    const QList<ShownBox> boxes = calculate(form());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, error);
    QCOMPARE(boxes[0].title, applicationTitle());
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Error);
    QCOMPARE(QApplication::focusWidget(), form().ButtonRaschetRazv);
    verifyInputState();

    const calc::DimensionSet &after = form().Raschet.dimensions;
    const double valuesBefore[] = { before.S, before.Dv, before.H, before.L1, before.L2 };
    const double valuesAfter[] = { after.S, after.Dv, after.H, after.L1, after.L2 };
    QCOMPARE(valuesAfter[failing], valuesBefore[failing]);
    if (failing != 0)
        QCOMPARE(after.S, 0.7);
}

void CalculateTest::creditTrigger_data()
{
    QTest::addColumn<QStringList>("texts"); // S, Dv, H, L1, L2
    QTest::addColumn<bool>("fires");

    QTest::newRow("sum exactly 1956") << QStringList { "1", "200", "1055", "300", "400" } << true;
    // 0.1 + 100.9 + 555 + 600 + 700 added in extended precision from the stored doubles is not 1956.
    QTest::newRow("decimals adding up to 1956")
        << QStringList { "0.1", "100.9", "700", "555", "600" } << false;
}

// The credit trigger shows the credit line and calculates nothing; the line stays shown through
// later calculations and New calculation.
void CalculateTest::creditTrigger()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, fires);

    setDimensions(form(), texts[0], texts[1], texts[2], texts[3], texts[4]);
    QCOMPARE(calculate(form()).size(), 0);
    QCOMPARE(form().LabelZZZ->isVisible(), fires);
    if (!fires) {
        verifyCalculatedState(1);
        return;
    }
    verifyInputState();
    QCOMPARE(form().LabelSpravka->text(), QString());

    form().EditH->setText(QStringLiteral("1056"));
    QCOMPARE(calculate(form()).size(), 0);
    verifyCalculatedState(1);
    QVERIFY(form().LabelZZZ->isVisible());
    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    QVERIFY(form().LabelZZZ->isVisible());
}

// A construction that fails on a square root leaves the calculated state, but withdraws what would
// be stale: the labels lose the previous calculation's texts and no script can be written from the
// half-updated point set. New calculation brings the input state back as usual.
void CalculateTest::failedConstruction()
{
    QCOMPARE(calculate(form()).size(), 0);
    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    // What the report of the first calculation left in the labels.
    form().LabelB1->setText(QStringLiteral("1028.13"));
    form().LabelB2->setText(QStringLiteral("460.46"));
    form().LabelSpravka->setText(QStringLiteral("reference of the first calculation"));

    form().EditH->setText(QStringLiteral("1e30"));
    const QList<ShownBox> boxes = calculate(form());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(boxes[0].kind, ui::MessageBox::Kind::Error);

    QVERIFY(!form().ButtonRaschetRazv->isEnabled());
    QVERIFY(form().ButtonNewRaschet->isEnabled());
    QVERIFY(!form().ButtonFileSCR->isEnabled());
    QVERIFY(!form().EditH->isEnabled());
    QVERIFY(!form().ImageRazv1->isVisible());
    QVERIFY(!form().ImageRazv2->isVisible());
    for (const QLabel *label : { form().LabelB1, form().LabelB2, form().LabelSpravka }) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString());
    }

    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    verifyInputState();
    form().EditH->setText(QStringLiteral("290"));
    QCOMPARE(calculate(form()).size(), 0);
    verifyCalculatedState(1);
}

// New calculation returns to the input state: the edit boxes keep the last texts, the script button
// its first caption; changing a value and calculating again works.
void CalculateTest::newCalculation()
{
    QCOMPARE(calculate(form()).size(), 0);
    QTest::mouseClick(form().ButtonFileSCR, Qt::LeftButton);
    const std::string name = export_::scriptFileName({ "0.5", "200", "290", "300", "400" });
    QCOMPARE(form().ButtonFileSCR->text(), QStringLiteral("Файл  \"%1\"").arg(QString::fromStdString(name)));

    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    verifyInputState();
    QVERIFY(!form().LabelSpravka->isVisible());
    QVERIFY(!form().LabelZZZ->isVisible());
    QCOMPARE(form().EditS->text(), QStringLiteral("0.5"));
    QCOMPARE(form().EditH->text(), QStringLiteral("290"));

    form().EditH->setText(QStringLiteral("50"));
    form().EditS->setText(QStringLiteral("1"));
    QCOMPARE(calculate(form()).size(), 0);
    verifyCalculatedState(2);
}

// The construction corrects L1 and L2 of the dimension set, never the texts: calculating the same
// texts again gives exactly the same development.
void CalculateTest::recalculationRepeatsResults()
{
    QCOMPARE(calculate(form()).size(), 0);
    const calc::DimensionSet firstSet = form().Raschet.dimensions;
    const calc::PointSet firstPoints = form().Raschet.points;
    QTest::mouseClick(form().ButtonNewRaschet, Qt::LeftButton);
    QCOMPARE(calculate(form()).size(), 0);

    const calc::DimensionSet &set = form().Raschet.dimensions;
    const calc::PointSet &points = form().Raschet.points;
    QCOMPARE(set.L1, firstSet.L1);
    QCOMPARE(set.L2, firstSet.L2);
    QVERIFY(set.L1 < 300);
    QCOMPARE(points.X, firstPoints.X);
    QCOMPARE(points.Y, firstPoints.Y);
    QCOMPARE(points.XC, firstPoints.XC);
    QCOMPARE(points.YC, firstPoints.YC);
}

#include "calculate_test.moc"
QTEST_MAIN(CalculateTest)
