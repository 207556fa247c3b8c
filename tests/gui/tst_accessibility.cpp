// What a screen reader announces, and the whole lesson by keyboard alone.
#include "support/guifixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using testing::q;
using testing::u;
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
    for (int n = 0; n < 80; ++n) {
        if (QApplication::focusWidget() == target)
            return true;
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
    }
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

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName();
    void keyboardOnlyLesson();
};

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
        if (!w->focusPolicy() || qobject_cast<QAbstractScrollArea *>(w->parentWidget()))
            continue;
        QVERIFY2(!spokenName(w).isEmpty(), qPrintable(w->objectName()));
    }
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
    QTest::keyClick(widget(form->TrackBar1), Qt::Key_Right);
    QTest::keyClick(widget(form->TrackBar1), Qt::Key_Right);
    QCOMPARE(form->TrackBar1->Position(), 2);

    // Type a value, then go back to the write button of cell 3 and press space.
    QVERIFY(tabTo(form->Edit14));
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
    QVERIFY(!tabTo(form->writeButton(1)));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
