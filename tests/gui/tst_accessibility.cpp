// What a screen reader announces, and the whole lesson by keyboard alone.
#include "support/guifixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using testing::widget;

using testing::GuiFixture;

namespace {

QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Presses Tab (or Shift+Tab) until the focus reaches the target.
bool tabTo(QWidget *target, bool backwards = false)
{
    // The limit turns a target outside the tab chain into a false result instead of an endless
    // loop. Focus is tested before the key is sent, so a target that already has it costs no key
    // press.
    for (int n = 0; n < 80; ++n) {
        if (QApplication::focusWidget() == target)
            return true;
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set, so
        // both are sent for the backward direction.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
    // The loop looks before each press, so the focus reached by the 80th press is still to be
    // checked.
    return QApplication::focusWidget() == target;
}

QString spokenName(plat::Control *control)
{
    return spokenName(widget(control));
}

bool tabTo(plat::Control *target, bool backwards = false)
{
    return tabTo(widget(target), backwards);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data isn't a
// test of its own but fills the table for the slot of the same name. Since the class sits in a
// .cpp file, the .moc include at the end is needed for its meta-object code.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void rolesAndNames_data();
    void rolesAndNames();
    void memoNameFollowsItsHeading();
    void chartDescribesTheRange();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void keyboardOnlyLesson();
};

// A sample of controls is compared word for word, then a sweep over all child widgets demands just
// a name that isn't empty. A control added later is covered by the sweep if it can take focus.
void TestAccessibility::everyControlHasAName()
{
    GuiFixture f;
    TForm1 *form = f.form();
    QCOMPARE(spokenName(form->valueBox(3)), QStringLiteral("Obsah Pole[3]"));
    QCOMPARE(spokenName(form->writeButton(10)), QStringLiteral("Zápis do Pole[10]"));
    QCOMPARE(spokenName(form->readButton(0)), QStringLiteral("Čtení z Pole[0]"));
    QCOMPARE(spokenName(form->Edit14), QStringLiteral("Vstupní data"));
    QCOMPARE(spokenName(form->Edit15), QStringLiteral("Výstupní data"));
    QCOMPARE(spokenName(form->TrackBar1), QStringLiteral("Počátek index"));
    QCOMPARE(spokenName(form->Button25), QStringLiteral("Naplnění náhodnými čísly (0-99)"));
    for (QWidget *w : widget(form)->findChildren<QWidget *>()) {
        // Widgets that can't take focus are skipped, as are the direct children of a scroll area,
        // such as its viewport: they are inner parts of a control that is checked itself.
        if (!w->focusPolicy() || qobject_cast<QAbstractScrollArea *>(w->parentWidget()))
            continue;
        QVERIFY2(!spokenName(w).isEmpty(), qPrintable(w->objectName()));
    }
}

// The first column is the widget's object name, used for the lookup. Numbers in object names don't
// follow the cell index: Edit7 and Button6 both belong to Pole[4].
void TestAccessibility::rolesAndNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("Label1") << "Label1" << QAccessible::StaticText
                            << "Dimenzování statického pole:";
    QTest::newRow("Label2") << "Label2" << QAccessible::StaticText << "Počátek index";
    QTest::newRow("Label3") << "Label3" << QAccessible::StaticText << "Konec index";
    QTest::newRow("Label4") << "Label4" << QAccessible::StaticText << "Aktuální fragment programu:";
    QTest::newRow("Memo1") << "Memo1" << QAccessible::EditableText << "Aktuální fragment programu:";
    QTest::newRow("Memo2") << "Memo2" << QAccessible::EditableText << "Návod";
    QTest::newRow("Image1") << "Image1" << QAccessible::Graphic
                            << "Grafické znázornění obsahu pole";
    QTest::newRow("TrackBar2") << "TrackBar2" << QAccessible::Slider << "Konec index";
    QTest::newRow("Edit1") << "Edit1" << QAccessible::EditableText << "Počátek index, hodnota";
    QTest::newRow("Edit7") << "Edit7" << QAccessible::EditableText << "Obsah Pole[4]";
    QTest::newRow("Button6") << "Button6" << QAccessible::Button << "Zápis do Pole[4]";
    QTest::newRow("Button1") << "Button1" << QAccessible::Button << "Nápověda";
    QTest::newRow("Button24") << "Button24" << QAccessible::Button << "Vynulování pole";
}

// The form is built anew for each row, so the names are those of the starting state. The lookup
// goes by object name, and a renamed widget fails at the first QVERIFY.
void TestAccessibility::rolesAndNames()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    GuiFixture f;
    auto *w = widget(f.form())->findChild<QWidget *>(control);
    QVERIFY(w);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// The memo has no fixed name: it takes the text of the heading in Label4. The test changes the
// heading and then changes it back, so a name read once at start-up would fail.
void TestAccessibility::memoNameFollowsItsHeading()
{
    GuiFixture f;
    TForm1 *form = f.form();
    QTest::mouseClick(widget(form->Button1), Qt::LeftButton);
    QCOMPARE(spokenName(form->Label4), QStringLiteral("Nápověda k tématu pole proměnných:"));
    QCOMPARE(spokenName(form->Memo1), QStringLiteral("Nápověda k tématu pole proměnných:"));
    QTest::mouseClick(widget(form->readButton(0)), Qt::LeftButton);
    QCOMPARE(spokenName(form->Memo1), QStringLiteral("Aktuální fragment programu:"));
}

void TestAccessibility::chartDescribesTheRange()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // The interface is fetched once and asked for its text again after each change, so the
    // description has to be built from the current range and values.
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(widget(form->Image1));
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Pole[0] = 0, Pole[1] = 0, Pole[2] = 0, Pole[3] = 0, Pole[4] = 0, "
                            "Pole[5] = 0, Pole[6] = 0, Pole[7] = 0, Pole[8] = 0, Pole[9] = 0, "
                            "Pole[10] = 0"));
    // Narrows the range to 2..4, and the description must then drop the cells outside it.
    form->TrackBar2->setPosition(4);
    form->TrackBar1->setPosition(2);
    form->Edit14->setText(u"-5");
    QTest::mouseClick(widget(form->writeButton(2)), Qt::LeftButton);
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Pole[2] = -5, Pole[3] = 0, Pole[4] = 0"));
    // The button mirrors the cells within the range, not the whole array: with 2..4 the value of
    // cell 2 lands in cell 4 + 2 - 2 = 4, and cell 3 stays in the middle.
    QTest::mouseClick(widget(form->Button26), Qt::LeftButton);
    QCOMPARE(chart->text(QAccessible::Description),
             QStringLiteral("Pole[2] = 0, Pole[3] = 0, Pole[4] = -5"));
}

// Return and the keypad's Enter are different key codes in Qt, and the keypad one comes with a
// modifier, so handling one doesn't cover the other.
void TestAccessibility::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter of the main block") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("Enter of the keypad")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space, as before") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TestAccessibility::enterPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    GuiFixture f;
    TForm1 *form = f.form();
    widget(form)->activateWindow();
    form->Edit14->setText(u"77");
    form->writeButton(5)->setFocus();
    // A widget has focus only while its window is active, and activation may arrive later through
    // the event loop. QTRY_VERIFY keeps events running until it does; a plain check could fail by
    // timing.
    QTRY_VERIFY(widget(form->writeButton(5))->hasFocus());
    QTest::keyClick(widget(form->writeButton(5)), key, modifiers);
    QCOMPARE(Unit1::vars.Pole[5], 77);
    QCOMPARE(widget(form->valueBox(5))->text(), QStringLiteral("77"));

    // Once per press: a held key does not repeat the operation.
    form->Edit14->setText(u"88");
    // The last argument marks the press as auto-repeat. The input was changed to 88 first, so a
    // repeated write would show, and sendEvent delivers at once, so the array can be checked on
    // the next line.
    QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(widget(form->writeButton(5)), &held);
    QCOMPARE(Unit1::vars.Pole[5], 77);
}

void TestAccessibility::keyboardOnlyLesson()
{
    GuiFixture f;
    TForm1 *form = f.form();
    widget(form)->activateWindow();
    form->Button1->setFocus();
    QTRY_VERIFY(widget(form->Button1)->hasFocus());

    // Lower index to 2 with the arrows.
    QVERIFY(tabTo(form->TrackBar1));
    // Each arrow press moves the bar by one, from 0 to 2, which also hides the rows of cells 0 and
    // 1 for the steps below.
    QTest::keyClick(widget(form->TrackBar1), Qt::Key_Right);
    QTest::keyClick(widget(form->TrackBar1), Qt::Key_Right);
    QCOMPARE(form->TrackBar1->Position(), 2);

    // Type a value, then go back to the write button of cell 3 and press space.
    QVERIFY(tabTo(form->Edit14));
    // The typed digits replace the selected text; without the selection they would be added to
    // what the box holds.
    widget(form->Edit14)->selectAll();
    QTest::keyClicks(widget(form->Edit14), QStringLiteral("42"));
    QVERIFY(tabTo(form->writeButton(3), true));
    QTest::keyClick(widget(form->writeButton(3)), Qt::Key_Space);
    QCOMPARE(Unit1::vars.Pole[3], 42);
    QCOMPARE(widget(form->valueBox(3))->text(), QStringLiteral("42"));

    // Hidden rows are skipped: the focus never lands on cell 1's button.
    QVERIFY(tabTo(form->readButton(3)));
    QTest::keyClick(widget(form->readButton(3)), Qt::Key_Space);
    QCOMPARE(widget(form->Edit15)->text(), QStringLiteral("42"));
    QVERIFY(tabTo(form->Button26));
    QTest::keyClick(widget(form->Button26), Qt::Key_Space);
    QCOMPARE(Unit1::vars.Pole[9], 42); // 3 mirrors to 10 + 2 - 3 in the range 2..10
    // Failure is the expected result: tabTo uses up its 80 presses without the hidden button
    // taking the focus.
    QVERIFY(!tabTo(form->writeButton(1)));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
