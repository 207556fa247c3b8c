// Start-up of the real window: the normal start's end state, the layout of
// every control, and the design layout left by a missing instructions file.
#include "support/guifixture.h"

#include "listing/listings.h"
#include "platform/application.h"
#include "platform/hints.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <random>

using testing::GuiFixture;

namespace {

// The generator's first number below n, worked out apart from it: 64-bit
// Mersenne Twister, draws above the largest multiple of n are thrown away.
int firstDraw(quint64 seed, std::uint64_t n)
{
    std::mt19937_64 engine(seed);
    const std::uint64_t limit = engine.max() - (engine.max() - n + 1) % n;
    std::uint64_t draw = engine();
    while (draw > limit)
        draw = engine();
    return int(draw % n);
}

QString textOf(QObject *control)
{
    if (auto *label = qobject_cast<plat::Label *>(control))
        return label->caption();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *memo = qobject_cast<plat::Memo *>(control))
        return memo->text();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return {};
}

QWidget *widgetNamed(TForm1 *form, const QString &name)
{
    auto *w = form->findChild<QWidget *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

void addPlaceColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testing::initGuiTests(); }

    void normalStartEndState();
    void placesAfterStart_data();
    void placesAfterStart();
    void cellRowsAfterStart();
    void wrappedLabelsAndHints();
    void componentsInDeclaredOrder();
    void tabOrder();
    void missingInstructionsShowsErrorBeforeWindow();
    void designLayoutAfterFailure_data();
    void designLayoutAfterFailure();
    void failedStartRunsOnRangeZeroToZero();
};

void TestWindow::normalStartEndState()
{
    int lowerEvents = 0;
    int upperEvents = 0;
    GuiFixture::Options options;
    options.beforeCreate = [&](TForm1 &form) {
        QObject::connect(form.TrackBar1, &plat::TrackBar::changeFired, [&] { ++lowerEvents; });
        QObject::connect(form.TrackBar2, &plat::TrackBar::changeFired, [&] { ++upperEvents; });
    };
    GuiFixture f(options);
    TForm1 *form = f.form();

    QCOMPARE(upperEvents, 1);
    QCOMPARE(lowerEvents, 0);
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(form->windowTitle(), QStringLiteral("Statické pole proměnných"));
    QCOMPARE(form->Width(), 800);
    QCOMPARE(form->Height(), 600);
    QCOMPARE(form->TrackBar1->Position(), 0);
    QCOMPARE(form->TrackBar2->Position(), 10);
    QCOMPARE(form->TrackBar2->Min(), 0);
    QCOMPARE(form->Memo1->lines(), listing::declaration(0, 10));
    QCOMPARE(form->Memo1->lines(),
             QStringList({QStringLiteral("var"), QStringLiteral("  Pole:array[0..10] of integer;")}));
    for (int k = 0; k < model::CellCount; ++k)
        QCOMPARE(Unit1::vars.Pole[k], 0);
    bool isNumber = false;
    const int input = form->Edit14->text().toInt(&isNumber);
    QVERIFY(isNumber);
    QVERIFY(input >= 0 && input <= 99);
    QCOMPARE(form->Memo2->color(), QColor(225, 255, 255));
    QVERIFY(!form->Memo2->text().isEmpty());
    QVERIFY(form->Memo2->text() != QStringLiteral("Memo2"));
    QVERIFY(form->Edit15->isReadOnly());
    QVERIFY(form->Timer1->enabled());
    QCOMPARE(form->Timer1->interval(), 1000);
    QCOMPARE(form->Timer2->interval(), 1000);
    QCOMPARE(form->Timer3->interval(), 100);
    // The first draw of the generator the fixture seeded, one of 0..99.
    QCOMPARE(input, firstDraw(GuiFixture::Options{}.seed, 100));
    QVERIFY(form->Image1->hasBitmap());
    QCOMPARE(form->Image1->bitmap().size(), QSize(178, 156));
}

void TestWindow::placesAfterStart_data()
{
    addPlaceColumns();
    auto row = [](const char *name, QRect place, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << text;
    };
    row("Button1", {715, 8, 75, 25}, QStringLiteral("Nápověda"));
    row("TrackBar1", {56, 35, 150, 33}, {});
    row("TrackBar2", {56, 65, 150, 33}, {});
    row("Edit1", {221, 37, 37, 21}, QStringLiteral("0"));
    row("Edit2", {221, 64, 37, 21}, QStringLiteral("10"));
    row("Memo1", {300, 35, 490, 209}, QStringLiteral("var\n  Pole:array[0..10] of integer;"));
    row("GroupBox1", {450, 260, 81, 297}, QStringLiteral("Obsah pole"));
    row("GroupBox2", {350, 260, 81, 297}, QStringLiteral("Zápis do pole"));
    row("GroupBox3", {550, 260, 81, 297}, QStringLiteral("Čtení z pole"));
    row("GroupBox4", {202, 260, 81, 297}, QStringLiteral("Vstupní data"));
    row("GroupBox5", {700, 260, 81, 297}, QStringLiteral("Výstupní data"));
    row("Edit15", {6, 143, 62, 21}, QStringLiteral("0"));
    row("Image1", {9, 390, 178, 156}, {});
    row("Button24", {8, 265, 180, 25}, QStringLiteral("Vynulování pole"));
    row("Button25", {8, 305, 180, 25}, QStringLiteral("Naplnění náhodnými čísly (0-99)"));
    row("Button26", {8, 345, 180, 25}, QStringLiteral("Převracení pořadí"));
    row("Memo2", {8, 109, 281, 132}, QString());
    row("Label1", {50, 10, -1, -1}, QStringLiteral("Dimenzování statického pole:"));
    row("Label2", {16, 35, -1, -1}, QStringLiteral("Počátek index"));
    row("Label3", {16, 65, -1, -1}, QStringLiteral("Konec index"));
    row("Label4", {300, 10, -1, -1}, QStringLiteral("Aktuální fragment programu:"));
}

void TestWindow::placesAfterStart()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    GuiFixture f;
    QWidget *w = widgetNamed(f.form(), name);
    QCOMPARE(w->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(w->size(), place.size());
    if (!text.isNull())
        QCOMPARE(textOf(w), text);
    QVERIFY(w->isVisible());
}

void TestWindow::cellRowsAfterStart()
{
    GuiFixture f;
    TForm1 *form = f.form();
    for (int k = 0; k < model::CellCount; ++k) {
        const QString caption = QStringLiteral("Pole[%1]").arg(k);
        QCOMPARE(form->writeButton(k)->geometry(), QRect(6, 25 + 24 * k, 69, 19));
        QCOMPARE(form->readButton(k)->geometry(), QRect(6, 25 + 24 * k, 69, 19));
        QCOMPARE(form->valueBox(k)->geometry(), QRect(16, 24 + 24 * k, 49, 21));
        QCOMPARE(form->writeButton(k)->text(), caption);
        QCOMPARE(form->readButton(k)->text(), caption);
        QCOMPARE(form->valueBox(k)->text(), QStringLiteral("0"));
        QCOMPARE(form->valueBox(k)->color(), QColor(255, 255, 205));
        QCOMPARE(form->writeButton(k)->parentWidget(), form->GroupBox2);
        QCOMPARE(form->valueBox(k)->parentWidget(), form->GroupBox1);
        QCOMPARE(form->readButton(k)->parentWidget(), form->GroupBox3);
        QVERIFY(form->writeButton(k)->isVisible());
        QVERIFY(form->valueBox(k)->isVisible());
        QVERIFY(form->readButton(k)->isVisible());
    }
    // The routines share the cursor and leave it at the last row.
    QCOMPARE(Unit1::vars.i, 10);
}

void TestWindow::wrappedLabelsAndHints()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // Word wrap went on while the labels were 31 pixels wide: one word a line.
    QCOMPARE(form->Label2->lines(), QStringList({QStringLiteral("Počátek"), QStringLiteral("index")}));
    QCOMPARE(form->Label3->lines(), QStringList({QStringLiteral("Konec"), QStringLiteral("index")}));
    QCOMPARE(form->Label1->lines().size(), 1);
    QCOMPARE(form->Label2->height(), 2 * form->Label1->height());

    struct Hint {
        QWidget *control;
        const char *text;
    };
    const Hint shown[] = {
        {form->Label2, "Index prvního prvku pole."},
        {form->Label3, "Index posledního prvku pole."},
        {form->TrackBar1, "Tažením nastavte index začátku pole"},
        {form->TrackBar2, "Tažením nastavte index konce pole"},
        {form->Button24, "Kliknutím se vynuluje obsah pole"},
    };
    for (const Hint &h : shown) {
        QVERIFY(plat::showHint(h.control));
        QCOMPARE(h.control->toolTip(), QString::fromUtf8(h.text));
    }
    for (QWidget *none : {static_cast<QWidget *>(form->Button25), static_cast<QWidget *>(form->Button26),
                          static_cast<QWidget *>(form->Button1), static_cast<QWidget *>(form->Label1)})
        QVERIFY(none->toolTip().isEmpty());
}

void TestWindow::componentsInDeclaredOrder()
{
    GuiFixture f;
    QStringList names;
    for (QObject *c : f.form()->components())
        names << c->objectName();
    QStringList expected{"Label1", "Button1", "TrackBar1", "TrackBar2", "Label2", "Label3",
                         "Edit1", "Edit2", "Memo1", "GroupBox1", "GroupBox2", "GroupBox3",
                         "GroupBox4", "GroupBox5", "Timer1", "Timer2"};
    for (int n = 2; n <= 23; ++n)
        expected << QStringLiteral("Button%1").arg(n);
    for (int n = 3; n <= 15; ++n)
        expected << QStringLiteral("Edit%1").arg(n);
    expected << "Memo2" << "Image1" << "Button24" << "Button25" << "Button26" << "Label4" << "Timer3";
    QCOMPARE(names, expected);

    // Labels and the image lie beneath every windowed control.
    const QObjectList children = f.form()->children();
    const auto stackIndex = [&](QWidget *w) { return children.indexOf(w); };
    for (QWidget *low : {static_cast<QWidget *>(f.form()->Label1), static_cast<QWidget *>(f.form()->Label4),
                         static_cast<QWidget *>(f.form()->Image1)})
        QVERIFY(stackIndex(low) < stackIndex(f.form()->Button1));
}

void TestWindow::tabOrder()
{
    GuiFixture f;
    TForm1 *form = f.form();
    QList<QWidget *> expected{form->Button1, form->TrackBar1, form->TrackBar2, form->Edit1,
                              form->Edit2, form->Memo1};
    for (int k = 0; k < model::CellCount; ++k)
        expected << form->valueBox(k);
    for (int k = 0; k < model::CellCount; ++k)
        expected << form->writeButton(k);
    for (int k = 0; k < model::CellCount; ++k)
        expected << form->readButton(k);
    expected << form->Edit14 << form->Edit15 << form->Memo2 << form->Button24 << form->Button25
             << form->Button26;

    form->activateWindow();
    form->Button1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form->Button1);
    for (qsizetype n = 1; n < expected.size(); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[n]->objectName());
    }
}

void TestWindow::missingInstructionsShowsErrorBeforeWindow()
{
    GuiFixture::Options options;
    options.instructions = false;
    bool windowVisibleAtError = true;
    options.beforeCreate = [&](TForm1 &form) {
        plat::Application::setReporter([&](const QString &, const QString &) {
            windowVisibleAtError = form.isVisible();
        });
    };
    GuiFixture f(options);
    QVERIFY(!windowVisibleAtError);
    QVERIFY(f.form()->isVisible());
}

void TestWindow::designLayoutAfterFailure_data()
{
    addPlaceColumns();
    auto row = [](const char *name, QRect place, const char *text) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << QString::fromUtf8(text);
    };
    row("Label1", {48, 40, -1, -1}, "Label1");
    row("Label2", {56, 112, -1, -1}, "Label2");
    row("Label3", {56, 136, -1, -1}, "Label3");
    row("Label4", {56, 160, -1, -1}, "Label4");
    row("Button1", {715, 8, 75, 25}, "Button1");
    row("TrackBar1", {144, 32, 150, 45}, "");
    row("TrackBar2", {160, 96, 150, 45}, "");
    row("Edit1", {221, 37, 37, 21}, "Edit1");
    row("Edit2", {221, 64, 37, 21}, "Edit2");
    row("Memo1", {160, 376, 185, 209}, "Memo1");
    row("Memo2", {8, 109, 281, 132}, "Memo2");
    row("GroupBox1", {448, 88, 81, 297}, "GroupBox1");
    row("GroupBox2", {361, 88, 81, 297}, "GroupBox2");
    row("GroupBox3", {535, 88, 81, 297}, "GroupBox3");
    row("GroupBox4", {256, 91, 81, 297}, "GroupBox4");
    row("GroupBox5", {633, 91, 81, 297}, "GroupBox5");
    row("Edit14", {8, 143, 62, 21}, nullptr);
    row("Edit15", {6, 143, 62, 21}, "0");
    row("Button24", {8, 297, 153, 25}, "Button24");
    row("Button25", {8, 328, 153, 25}, "Button25");
    row("Button26", {8, 359, 153, 25}, "Button26");
    row("Image1", {9, 390, 178, 156}, "");
    row("Button2", {8, 24, 70, 25}, "Button2");
    row("Button7", {3, 173, 70, 25}, "Button2");
    row("Button12", {3, 328, 70, 25}, "Button2");
    row("Edit3", {3, 21, 62, 21}, "Edit3");
    row("Edit13", {3, 288, 62, 21}, "Edit3");
    row("Button13", {3, 19, 62, 25}, "Button13");
    row("Button23", {3, 321, 62, 25}, "Button13");
}

void TestWindow::designLayoutAfterFailure()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    GuiFixture::Options options;
    options.instructions = false;
    GuiFixture f(options);
    TForm1 *form = f.form();

    QCOMPARE(f.errors.size(), 1);
    const QString path = QDir(f.workDir()).absoluteFilePath(Unit1::InstructionsFile);
    QCOMPARE(f.errors[0].message,
             QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
    QCOMPARE(f.errors[0].title, plat::Application::title());

    // Steps before the file was loaded took effect...
    QCOMPARE(form->windowTitle(), QStringLiteral("Statické pole proměnných"));
    QCOMPARE(form->Height(), 600);
    QCOMPARE(form->Memo2->color(), QColor(225, 255, 255));
    // ...everything after it kept its design value.
    QWidget *w = widgetNamed(form, name);
    QCOMPARE(w->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(w->size(), place.size());
    if (!text.isNull() && !text.isEmpty())
        QCOMPARE(textOf(w), text);
    QVERIFY(w->isVisible());
    QVERIFY(w->toolTip().isEmpty());
}

void TestWindow::failedStartRunsOnRangeZeroToZero()
{
    GuiFixture::Options options;
    options.instructions = false;
    GuiFixture f(options);
    TForm1 *form = f.form();
    QCOMPARE(form->TrackBar1->Position(), 0);
    QCOMPARE(form->TrackBar2->Position(), 0);
    QCOMPARE(form->valueBox(5)->color(), form->Edit1->color());

    // The first range change lays out the columns for the range it sets.
    form->TrackBar2->setFocus();
    QTest::keyClick(form->TrackBar2, Qt::Key_Right);
    QCOMPARE(form->Edit2->text(), QStringLiteral("1"));
    QCOMPARE(form->Edit1->text(), QStringLiteral("Edit1"));
    QCOMPARE(form->Memo1->lines(), listing::declaration(0, 1));
    QCOMPARE(form->Label4->caption(), Unit1::FragmentHeading);
    QVERIFY(form->writeButton(1)->isVisible());
    QVERIFY(!form->writeButton(2)->isVisible());
    QCOMPARE(form->valueBox(0)->geometry(), QRect(16, 24, 49, 21));
    // Only FormCreate sets these; they keep their design values.
    QCOMPARE(form->Label2->caption(), QStringLiteral("Label2"));
    QCOMPARE(form->GroupBox1->title(), QStringLiteral("GroupBox1"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
