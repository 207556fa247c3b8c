// Start-up of the real window: the normal start's end state, the layout of
// every control, and the design layout left by a missing instructions file.
#include "support/guifixture.h"
#include "support/taborder.h"

#include "listing/listings.h"
#include "platform/application.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <random>

using testing::q;
using testing::widget;

using testing::GuiFixture;

namespace {

// The generator's first number below n, worked out apart from it: 64-bit
// Mersenne Twister, draws above the largest multiple of n are thrown away.
int firstDraw(quint64 seed, std::uint64_t n)
{
    // The result matches only if the engine is fresh from the same seed and this is its first use;
    // n must not be zero.
    std::mt19937_64 engine(seed);
    // Computes 2^64 mod n without leaving 64 bits. For n = 100 the remainder is 16, so the top 16
    // values are rejected and the number of accepted values is a multiple of 100, which gives each
    // result the same chance.
    const std::uint64_t limit = engine.max() - (engine.max() - n + 1) % n;
    std::uint64_t draw = engine();
    while (draw > limit)
        draw = engine();
    return int(draw % n);
}

// Tries each kind of control in turn, as they share no common text accessor. A control of none of
// these kinds gives a null string.
QString textOf(QObject *control)
{
    if (auto *label = qobject_cast<plat::qt::LabelWidget *>(control))
        return label->caption();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *memo = qobject_cast<plat::qt::MemoWidget *>(control))
        return memo->toPlainText();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return {};
}

QWidget *widgetNamed(TForm1 *form, const QString &name)
{
    // The search is recursive, so it also finds controls nested inside the group boxes.
    auto *w = widget(form)->findChild<QWidget *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// Columns shared by both layout tables. A size of -1, -1 means that only the position is checked,
// and a null text means that the text is not checked.
void addPlaceColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
}

} // namespace

// Each test builds its own GuiFixture, which starts the form in its constructor. Default options
// give the normal start; instructions = false gives the failed one, which stops part-way and
// leaves the later controls in their design state. Hooks that must see the start-up itself go into
// beforeCreate.
class TestWindow : public QObject {
    Q_OBJECT
private slots:

    void normalStartEndState();
    void placesAfterStart_data();
    void placesAfterStart();
    void cellRowsAfterStart();
    void wrappedLabelsAndHints();
    void componentsInDeclaredOrder();
    void tabOrder();
    void tabCycle_data();
    void tabCycle();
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
    // The counters must be connected before the form starts up, because the event being counted is
    // fired during the start and would be over once the fixture is constructed.
    options.beforeCreate = [&](TForm1 &form) {
        QObject::connect(widget(form.TrackBar1), &plat::qt::TrackBarWidget::changeFired,
                         [&] { ++lowerEvents; });
        QObject::connect(widget(form.TrackBar2), &plat::qt::TrackBarWidget::changeFired,
                         [&] { ++upperEvents; });
    };
    GuiFixture f(options);
    TForm1 *form = f.form();

    // Start-up moves the upper bar from its design position 0 to 10, which fires once. The lower
    // bar is already at 0, so it has nothing to report.
    QCOMPARE(upperEvents, 1);
    QCOMPARE(lowerEvents, 0);
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(widget(form)->windowTitle(), QStringLiteral("Statické pole proměnných"));
    QCOMPARE(form->outerWidth(), 800);
    QCOMPARE(form->outerHeight(), 600);
    QCOMPARE(form->TrackBar1->Position(), 0);
    QCOMPARE(form->TrackBar2->Position(), 10);
    QCOMPARE(form->TrackBar2->Min(), 0);
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(0, 10)));
    // The same listing spelled out in full. The check above compares the form with the listing
    // code it may share, so an error in that code would show up only here.
    QCOMPARE(
        widget(form->Memo1)->lines(),
        QStringList({QStringLiteral("var"), QStringLiteral("  Pole:array[0..10] of integer;")}));
    for (int k = 0; k < model::CellCount; ++k)
        QCOMPARE(Unit1::vars.Pole[k], 0);
    bool isNumber = false;
    // toInt gives 0 for text that is not a number, which would pass the range check, so isNumber
    // has to be tested as well.
    const int input = widget(form->Edit14)->text().toInt(&isNumber);
    QVERIFY(isNumber);
    QVERIFY(input >= 0 && input <= 99);
    QCOMPARE(widget(form->Memo2)->color(), QColor(225, 255, 255));
    QVERIFY(!widget(form->Memo2)->toPlainText().isEmpty());
    // "Memo2" is the design text, so finding it here would mean that the instructions had not been
    // loaded.
    QVERIFY(widget(form->Memo2)->toPlainText() != QStringLiteral("Memo2"));
    QVERIFY(widget(form->Edit15)->isReadOnly());
    QVERIFY(form->Timer1->enabled());
    QCOMPARE(form->Timer1->interval(), 1000);
    QCOMPARE(form->Timer2->interval(), 1000);
    QCOMPARE(form->Timer3->interval(), 100);
    // The first draw of the generator the fixture seeded, one of 0..99.
    QCOMPARE(input, firstDraw(GuiFixture::Options{}.seed, 100));
    QVERIFY(form->Image1->hasBitmap());
    QCOMPARE(widget(form->Image1)->bitmap().size(), QSize(178, 156));
}

void TestWindow::placesAfterStart_data()
{
    addPlaceColumns();
    auto row = [](const char *name, QRect place, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << place << text;
    };
    row("Button1", {715, 8, 75, 25}, QStringLiteral("Nápověda"));
    // The empty braces make a null string, so no text is compared for a track bar.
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
    // The memo holds the loaded instructions, so its text is left out here; normalStartEndState
    // checks that it was filled.
    row("Memo2", {8, 109, 281, 132}, QString());
    // Labels are checked by position only, hence the size of -1, -1.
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
    // pos() is relative to the parent widget, so for a control inside a group box the table holds
    // coordinates within that box.
    QCOMPARE(w->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(w->size(), place.size());
    // Tests for null rather than empty, so a row could still demand an empty text.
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
        // Rows are 24 pixels apart. Row 3 has its buttons at y = 25 + 72 = 97 and its value box
        // one pixel higher, at 96.
        QCOMPARE(widget(form->writeButton(k))->geometry(), QRect(6, 25 + 24 * k, 69, 19));
        QCOMPARE(widget(form->readButton(k))->geometry(), QRect(6, 25 + 24 * k, 69, 19));
        QCOMPARE(widget(form->valueBox(k))->geometry(), QRect(16, 24 + 24 * k, 49, 21));
        QCOMPARE(widget(form->writeButton(k))->text(), caption);
        QCOMPARE(widget(form->readButton(k))->text(), caption);
        QCOMPARE(widget(form->valueBox(k))->text(), QStringLiteral("0"));
        QCOMPARE(widget(form->valueBox(k))->color(), QColor(255, 255, 205));
        // The write and read buttons have identical geometry and differ only in their parent, so
        // the parents must be checked to tell the columns apart.
        QCOMPARE(widget(form->writeButton(k))->parentWidget(), widget(form->GroupBox2));
        QCOMPARE(widget(form->valueBox(k))->parentWidget(), widget(form->GroupBox1));
        QCOMPARE(widget(form->readButton(k))->parentWidget(), widget(form->GroupBox3));
        QVERIFY(widget(form->writeButton(k))->isVisible());
        QVERIFY(widget(form->valueBox(k))->isVisible());
        QVERIFY(widget(form->readButton(k))->isVisible());
    }
    // The routines share the cursor and leave it at the last row.
    QCOMPARE(Unit1::vars.i, 10);
}

void TestWindow::wrappedLabelsAndHints()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // Word wrap went on while the labels were 31 pixels wide: one word a line.
    QCOMPARE(widget(form->Label2)->lines(),
             QStringList({QStringLiteral("Počátek"), QStringLiteral("index")}));
    QCOMPARE(widget(form->Label3)->lines(),
             QStringList({QStringLiteral("Konec"), QStringLiteral("index")}));
    QCOMPARE(widget(form->Label1)->lines().size(), 1);
    // Two lines against one: the doubled height shows that the labels grew to fit the wrapped
    // text.
    QCOMPARE(widget(form->Label2)->height(), 2 * widget(form->Label1)->height());

    struct Hint {
        plat::Control *control;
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
        // Both are needed: the flag on the control and the text that reached the Qt widget.
        QVERIFY(h.control->showHint());
        QCOMPARE(widget(h.control)->toolTip(), QString::fromUtf8(h.text));
    }
    // Controls without a hint must not show an empty or inherited one.
    for (const QWidget *none :
         std::initializer_list<const QWidget *>{widget(form->Button25), widget(form->Button26),
                                                widget(form->Button1), widget(form->Label1)})
        QVERIFY(none->toolTip().isEmpty());
}

void TestWindow::componentsInDeclaredOrder()
{
    GuiFixture f;
    QStringList names;
    for (plat::Component *c : f.form()->components())
        names << q(c->name());
    QStringList expected{"Label1",    "Button1",   "TrackBar1", "TrackBar2",
                         "Label2",    "Label3",    "Edit1",     "Edit2",
                         "Memo1",     "GroupBox1", "GroupBox2", "GroupBox3",
                         "GroupBox4", "GroupBox5", "Timer1",    "Timer2"};
    // The numbered runs are generated: Button2 to Button23, then Edit3 to Edit15. Button24 to
    // Button26 come later, after Memo2 and Image1, so they cannot be part of the loop.
    for (int n = 2; n <= 23; ++n)
        expected << QStringLiteral("Button%1").arg(n);
    for (int n = 3; n <= 15; ++n)
        expected << QStringLiteral("Edit%1").arg(n);
    expected << "Memo2"
             << "Image1"
             << "Button24"
             << "Button25"
             << "Button26"
             << "Label4"
             << "Timer3";
    QCOMPARE(names, expected);

    // Labels and the image lie beneath every windowed control.
    const QObjectList children = widget(f.form())->children();
    const auto stackIndex = [&](QWidget *w) { return children.indexOf(w); };
    for (QWidget *low : std::initializer_list<QWidget *>{
             widget(f.form()->Label1), widget(f.form()->Label4), widget(f.form()->Image1)})
        QVERIFY(stackIndex(low) < stackIndex(widget(f.form()->Button1)));
}

void TestWindow::tabOrder()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // The expected order goes column by column, not row by row: all value boxes, then all write
    // buttons, then all read buttons.
    QList<QWidget *> expected{widget(form->Button1),   widget(form->TrackBar1),
                              widget(form->TrackBar2), widget(form->Edit1),
                              widget(form->Edit2),     widget(form->Memo1)};
    for (int k = 0; k < model::CellCount; ++k)
        expected << widget(form->valueBox(k));
    for (int k = 0; k < model::CellCount; ++k)
        expected << widget(form->writeButton(k));
    for (int k = 0; k < model::CellCount; ++k)
        expected << widget(form->readButton(k));
    expected << widget(form->Edit14) << widget(form->Edit15) << widget(form->Memo2)
             << widget(form->Button24) << widget(form->Button25) << widget(form->Button26);

    // focusWidget() reports a widget only while its window is active, and activation may arrive
    // later, so the first check below waits for it.
    widget(form)->activateWindow();
    form->Button1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(widget(form->Button1)));
    for (qsizetype n = 1; n < expected.size(); ++n) {
        // Each Tab goes to whichever control has the focus now, so the loop walks the chain. It
        // stops at the last control; the step back to the first is covered by tabCycle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[n]->objectName());
    }
}

// Every step of the whole cycle, both ways, from the list the Windows test
// shares.
void TestWindow::tabCycle_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    const int n = testing::DesignTabCount;
    for (int k = 0; k < n; ++k) {
        const QString from = QString::fromLatin1(testing::DesignTabOrder[k]);
        const QString next = QString::fromLatin1(testing::DesignTabOrder[(k + 1) % n]);
        // Adding n before subtracting keeps the index from going negative: for k = 0 it gives n -
        // 1, the last control.
        const QString previous = QString::fromLatin1(testing::DesignTabOrder[(k + n - 1) % n]);
        QTest::addRow("Tab from %s", qPrintable(from)) << from << false << next;
        QTest::addRow("Shift+Tab from %s", qPrintable(from)) << from << true << previous;
    }
}

void TestWindow::tabCycle()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    GuiFixture f;
    widget(f.form())->activateWindow();
    QWidget *start = widgetNamed(f.form(), from);
    // Starts directly at the control in question, so each step of the cycle fails or passes
    // independently of the others.
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    // Qt reports Shift+Tab as its own key, Key_Backtab, together with the Shift modifier, so
    // sending Key_Tab with Shift would not be the same event.
    QTest::keyClick(start, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    // Guards the next line, which would otherwise read the name through a null pointer if the
    // focus was lost.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
}

void TestWindow::missingInstructionsShowsErrorBeforeWindow()
{
    GuiFixture::Options options;
    options.instructions = false;
    // Starts as true so that the test also fails if the reporter is never called.
    bool windowVisibleAtError = true;
    options.beforeCreate = [&](TForm1 &form) {
        // Installed before start-up, since the error is reported while the fixture is still being
        // constructed. The visibility has to be read inside the reporter because the window is
        // shown afterwards.
        plat::Application::setReporter([&](const plat::String &, const plat::String &) {
            windowVisibleAtError = widget(&form)->isVisible();
        });
    };
    GuiFixture f(options);
    QVERIFY(!windowVisibleAtError);
    QVERIFY(widget(f.form())->isVisible());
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
    // The null pointer becomes a null string, so the content of Edit14 is not compared.
    row("Edit14", {8, 143, 62, 21}, nullptr);
    row("Edit15", {6, 143, 62, 21}, "0");
    row("Button24", {8, 297, 153, 25}, "Button24");
    row("Button25", {8, 328, 153, 25}, "Button25");
    row("Button26", {8, 359, 153, 25}, "Button26");
    row("Image1", {9, 390, 178, 156}, "");
    row("Button2", {8, 24, 70, 25}, "Button2");
    // Button7 and Button12 really carry the caption "Button2" in the design. The same goes for
    // Edit13 with "Edit3" and Button23 with "Button13".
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

    // Exactly one error is expected, and this check must come first because errors[0] is read
    // below.
    QCOMPARE(f.errors.size(), 1);
    // The message names the file by its full path, so the expected path is built from the
    // fixture's working directory.
    const QString path = QDir(f.workDir()).absoluteFilePath(q(Unit1::InstructionsFile));
    QCOMPARE(f.errors[0].message,
             QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
    QCOMPARE(f.errors[0].title, q(plat::Application::title()));

    // Steps before the file was loaded took effect...
    QCOMPARE(widget(form)->windowTitle(), QStringLiteral("Statické pole proměnných"));
    QCOMPARE(form->outerHeight(), 600);
    QCOMPARE(widget(form->Memo2)->color(), QColor(225, 255, 255));
    // ...everything after it kept its design value.
    QWidget *w = widgetNamed(form, name);
    QCOMPARE(w->pos(), place.topLeft());
    if (place.width() >= 0)
        QCOMPARE(w->size(), place.size());
    // Unlike placesAfterStart, an empty text is skipped too; the track bars and the image use one.
    if (!text.isNull() && !text.isEmpty())
        QCOMPARE(textOf(w), text);
    QVERIFY(w->isVisible());
    // Hints are set only in the part of start-up that was not reached, so no control may have a
    // tooltip yet.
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
    // The value boxes have not been given their own colour yet, so they match an ordinary edit
    // box.
    QCOMPARE(widget(form->valueBox(5))->color(), widget(form->Edit1)->color());

    // The first range change lays out the columns for the range it sets.
    form->TrackBar2->setFocus();
    // Moves U from 0 to 1, which runs the upper bar's refresh for the first time in this window.
    QTest::keyClick(widget(form->TrackBar2), Qt::Key_Right);
    QCOMPARE(widget(form->Edit2)->text(), QStringLiteral("1"));
    // The upper refresh writes Edit2 but not Edit1, which therefore still shows its design text.
    // Moving the lower bar would fill both.
    QCOMPARE(widget(form->Edit1)->text(), QStringLiteral("Edit1"));
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(0, 1)));
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
    QVERIFY(widget(form->writeButton(1))->isVisible());
    QVERIFY(!widget(form->writeButton(2))->isVisible());
    // Row 0 has moved to the place cellRowsAfterStart expects, so the refresh does the column
    // layout itself and does not depend on a completed start.
    QCOMPARE(widget(form->valueBox(0))->geometry(), QRect(16, 24, 49, 21));
    // Only FormCreate sets these; they keep their design values.
    QCOMPARE(widget(form->Label2)->caption(), QStringLiteral("Label2"));
    QCOMPARE(widget(form->GroupBox1)->title(), QStringLiteral("GroupBox1"));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
