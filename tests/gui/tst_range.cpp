// The index range: the track bar's rules, and how the window follows the
// two track bars under real mouse and key input.
#include "support/guifixture.h"

#include "listing/listings.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

using testing::q;
using testing::widget;

using testing::GuiFixture;

namespace {

// Records each change event with the track bar's state at that moment.
struct ChangeLog {
    // The handler captures this, so the log must stay in place and alive for as long as the bar
    // can fire. It also takes the bar's onChange slot, so one bar feeds one log.
    explicit ChangeLog(plat::TrackBar *bar)
    {
        bar->onChange = [this, bar](plat::Component *sender) {
            // On a mismatch QCOMPARE returns from this lambda only, so the event is not recorded
            // and the counts checked in the test come out short as well.
            QCOMPARE(sender, static_cast<plat::Component *>(bar));
            events << QList<int>{bar->Min(), bar->Max(), bar->Position()};
        };
    }
    // Entries are {min, max, position}, the same order as the "after" column, so the two lists can
    // be compared directly.
    QList<QList<int>> events;
};

void focusAndKey(plat::Control *control, Qt::Key key)
{
    QWidget *w = widget(control);
    w->setFocus();
    QTest::keyClick(w, key);
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The two trackBar tests use a bare control; the
// others drive the whole window through GuiFixture.
class TestRange : public QObject {
    Q_OBJECT
private slots:

    void trackBarSettings_data();
    void trackBarSettings();
    void trackBarUserNotifications_data();
    void trackBarUserNotifications();

    void rowsFollowTheRange_data();
    void rowsFollowTheRange();
    void lowerPastUpperRunsNestedRefresh();
    void lowerDownLeavesUpperAlone();
    void upperCannotMoveAtTen();
    void pressWithoutMoveRefreshes();
    void cellsKeepValuesOutsideTheRange();
    void typingIntoEchoBoxesChangesNothing();
};

void TestRange::trackBarSettings_data()
{
    // Each row sets min, max, position from a bar at 2..8, position 5.
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("after"); // min, max, position
    // An event goes with a change of position, not of range: the rows expecting 1 are exactly
    // those whose position ends up different from 5.
    QTest::addColumn<int>("events");
    // A limit that would cross the other one is rejected whole. It is not clamped to 8, and the
    // position stays at 5.
    QTest::newRow("min above max is ignored") << "min" << 9 << QList<int>{2, 8, 5} << 0;
    QTest::newRow("max below min is ignored") << "max" << 1 << QList<int>{2, 8, 5} << 0;
    QTest::newRow("min above position clamps") << "min" << 7 << QList<int>{7, 8, 7} << 1;
    QTest::newRow("max below position clamps") << "max" << 3 << QList<int>{2, 3, 3} << 1;
    // Equality is still accepted, which leaves a range of one value. The window relies on this
    // when L reaches 10.
    QTest::newRow("min equal to max") << "min" << 8 << QList<int>{8, 8, 8} << 1;
    QTest::newRow("min below position: no event") << "min" << 4 << QList<int>{4, 8, 5} << 0;
    QTest::newRow("position clamped to max") << "pos" << 20 << QList<int>{2, 8, 8} << 1;
    QTest::newRow("position clamped to min") << "pos" << -3 << QList<int>{2, 8, 2} << 1;
    QTest::newRow("same position: no event") << "pos" << 5 << QList<int>{2, 8, 5} << 0;
}

void TestRange::trackBarSettings()
{
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(QList<int>, after);
    QFETCH(int, events);

    plat::TrackBar bar(nullptr);
    // The starting range matters for the set-up below: 2 and 8 both lie inside 0..10, so neither
    // setter is ignored.
    QCOMPARE((QList<int>{bar.Min(), bar.Max(), bar.Position()}), (QList<int>{0, 10, 0}));
    bar.setMin(2);
    bar.setMax(8);
    bar.setPosition(5);
    // Attached only after the set-up, because setMin(2) already pushes the position from 0 to 2
    // and would be counted as an event.
    ChangeLog log(&bar);
    if (setting == "min")
        bar.setMin(value);
    else if (setting == "max")
        bar.setMax(value);
    else
        bar.setPosition(value);
    QCOMPARE((QList<int>{bar.Min(), bar.Max(), bar.Position()}), after);
    // One event per change, fired before the setter returned, with the new
    // range already in force.
    QCOMPARE(log.events.size(), events);
    // The guard is needed because first() must not be called on an empty list.
    if (events)
        QCOMPARE(log.events.first(), after);
}

void TestRange::trackBarUserNotifications_data()
{
    QTest::addColumn<QTestEventList>("input");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // This is a lower bound, not an exact count: one key press or click that moves the thumb is
    // expected to notify at least twice.
    QTest::addColumn<int>("minEvents");

    QTestEventList right;
    right.addKeyClick(Qt::Key_Right);
    QTest::newRow("right arrow moves by 1") << right << 4 << 5 << 2;
    QTestEventList pageUp;
    pageUp.addKeyClick(Qt::Key_PageUp);
    QTest::newRow("page up moves by 2") << pageUp << 4 << 6 << 2;
    QTestEventList atEnd;
    atEnd.addKeyClick(Qt::Key_Right);
    // At the end the key still notifies, with the position unchanged.
    QTest::newRow("right arrow at the end") << atEnd << 10 << 10 << 1;
    QTestEventList channel;
    // A click in the channel right of the thumb pages towards the click.
    channel.addMouseClick(Qt::LeftButton, {}, QPoint(140, 9));
    // With the thumb at 4 on a bar 150 pixels wide, x = 140 lies well to its right. The result is
    // 6, one page of 2, and not a jump to the clicked spot.
    QTest::newRow("click in the channel moves by 2") << channel << 4 << 6 << 2;
    QTestEventList home;
    home.addKeyClick(Qt::Key_Home);
    QTest::newRow("home") << home << 6 << 0 << 2;
}

void TestRange::trackBarUserNotifications()
{
    QFETCH(QTestEventList, input);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, minEvents);

    plat::Form window;
    auto *bar = new plat::TrackBar(&window);
    bar->setBounds({0, 0, 150, 33});
    bar->setPosition(start);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(widget(&window)));
    // Connected after setPosition(start), so only notifications caused by the simulated input are
    // counted.
    ChangeLog log(bar);
    bar->setFocus();
    input.simulate(widget(bar));
    QCOMPARE(bar->Position(), end);
    // This check also protects the next line: minEvents is at least 1 in every row, so last() has
    // an entry to return.
    QVERIFY2(log.events.size() >= minEvents, qPrintable(QString::number(log.events.size())));
    QCOMPARE(log.events.last().last(), end);
}

void TestRange::rowsFollowTheRange_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::newRow("whole array") << 0 << 10;
    QTest::newRow("3..5") << 3 << 5;
    QTest::newRow("single cell 4") << 4 << 4;
    QTest::newRow("single cell 10") << 10 << 10;
    QTest::newRow("0..0") << 0 << 0;
}

void TestRange::rowsFollowTheRange()
{
    QFETCH(int, L);
    QFETCH(int, U);
    GuiFixture f;
    TForm1 *form = f.form();
    // Real input: U first, down with the keyboard, then L up by dragging.
    form->TrackBar2->setFocus();
    // One Left press lowers U by one from its start at 10, so 3..5 takes five presses and a row
    // with U = 10 takes none.
    for (int n = 10; n > U; --n)
        QTest::keyClick(widget(form->TrackBar2), Qt::Key_Left);
    // L never exceeds U in these rows, so this drag does not push the upper bar. That case belongs
    // to lowerPastUpperRunsNestedRefresh.
    testing::dragThumb(form->TrackBar1, L);
    QCOMPARE(form->TrackBar1->Position(), L);
    QCOMPARE(form->TrackBar2->Position(), U);
    // The lower position becomes the upper bar's minimum, which is what keeps L <= U whichever bar
    // the user moves.
    QCOMPARE(form->TrackBar2->Min(), L);
    QCOMPARE(widget(form->Edit1)->text(), QString::number(L));
    QCOMPARE(widget(form->Edit2)->text(), QString::number(U));
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(L, U)));
    for (int k = 0; k < model::CellCount; ++k) {
        // Both ends are included: for 3..5 the rows 3, 4 and 5 show, while 2 and 6 are hidden.
        const bool inRange = k >= L && k <= U;
        QCOMPARE(widget(form->writeButton(k))->isVisible(), inRange);
        QCOMPARE(widget(form->valueBox(k))->isVisible(), inRange);
        QCOMPARE(widget(form->readButton(k))->isVisible(), inRange);
        // Hidden rows leave a gap: visible rows keep their places.
        QCOMPARE(widget(form->valueBox(k))->y(), 24 + 24 * k);
    }
}

void TestRange::lowerPastUpperRunsNestedRefresh()
{
    GuiFixture f;
    TForm1 *form = f.form();
    form->TrackBar2->setPosition(5);
    form->TrackBar1->setPosition(3);

    // While the nested upper refresh runs, Edit1 still shows the old L.
    QStringList seenInNested;
    // The counters are connected after both bars are placed, so the set-up moves do not count.
    int upperEvents = 0;
    int lowerEvents = 0;
    connect(widget(form->TrackBar2), &plat::qt::TrackBarWidget::changeFired, this, [&] {
        ++upperEvents;
        seenInNested << widget(form->Edit1)->text();
    });
    connect(widget(form->TrackBar1), &plat::qt::TrackBarWidget::changeFired, this,
            [&] { ++lowerEvents; });
    // Puts help text and its heading in place first, so that the checks at the end prove the
    // refresh replaced both.
    widget(form->Memo1)->replaceText(QStringLiteral("help text"));
    widget(form->Label4)->setCaption(q(Unit1::HelpHeading));

    form->TrackBar1->setFocus();
    for (int n = 0; n < 2; ++n)
        QTest::keyClick(widget(form->TrackBar1), Qt::Key_PageUp); // 3 -> 5 -> 7

    QCOMPARE(form->TrackBar1->Position(), 7);
    QCOMPARE(form->TrackBar2->Position(), 7);
    QCOMPARE(form->TrackBar2->Min(), 7);
    // The first press takes L from 3 to 5, where the upper bar already stands, so nothing is
    // pushed. The second takes L to 7, and raising the upper minimum to 7 drags U from 5 to 7,
    // which fires its change inside the lower bar's own refresh.
    QCOMPARE(upperEvents, 1);
    QCOMPARE(seenInNested, QStringList{QStringLiteral("5")});
    QVERIFY(lowerEvents >= 2);
    QCOMPARE(widget(form->Edit1)->text(), QStringLiteral("7"));
    QCOMPARE(widget(form->Edit2)->text(), QStringLiteral("7"));
    // One declaration for the new bounds, not two copies.
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(7, 7)));
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
    for (int k = 0; k < model::CellCount; ++k)
        QCOMPARE(widget(form->valueBox(k))->isVisible(), k == 7);
}

void TestRange::lowerDownLeavesUpperAlone()
{
    GuiFixture f;
    TForm1 *form = f.form();
    form->TrackBar1->setPosition(6);
    form->TrackBar2->setPosition(8);
    QSignalSpy upper(widget(form->TrackBar2), &plat::qt::TrackBarWidget::changeFired);
    // A page is 2, so L goes from 6 to 4. The upper minimum follows, but U = 8 still lies inside
    // the range and must not fire.
    focusAndKey(form->TrackBar1, Qt::Key_PageDown);
    QCOMPARE(form->TrackBar1->Position(), 4);
    QCOMPARE(form->TrackBar2->Position(), 8);
    QCOMPARE(form->TrackBar2->Min(), 4);
    QCOMPARE(upper.count(), 0);
    // The upper bar can now reach the new, lower L.
    form->TrackBar2->setFocus();
    // Home goes to the bar's own minimum, so landing on 4 shows that the control really uses the
    // new limit.
    QTest::keyClick(widget(form->TrackBar2), Qt::Key_Home);
    QCOMPARE(form->TrackBar2->Position(), 4);
}

void TestRange::upperCannotMoveAtTen()
{
    GuiFixture f;
    TForm1 *form = f.form();
    form->TrackBar1->setFocus();
    QTest::keyClick(widget(form->TrackBar1), Qt::Key_End);
    QCOMPARE(form->TrackBar1->Position(), 10);
    QCOMPARE(form->TrackBar2->Min(), 10);
    // With L = 10 the upper range is 10..10, so neither the key nor the drag has anywhere to go.
    focusAndKey(form->TrackBar2, Qt::Key_Left);
    testing::dragThumb(form->TrackBar2, 0);
    QCOMPARE(form->TrackBar2->Position(), 10);
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(10, 10)));
}

void TestRange::pressWithoutMoveRefreshes()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // The memo is given other text so that the press has something visible to replace. A refresh
    // must happen even though the position stays at 10.
    widget(form->Memo1)->replaceText(QStringLiteral("Nápověda\nřádek"));
    widget(form->Label4)->setCaption(q(Unit1::HelpHeading));
    QSignalSpy fired(widget(form->TrackBar2), &plat::qt::TrackBarWidget::changeFired);
    testing::pressThumb(form->TrackBar2);
    QVERIFY(fired.count() >= 1);
    QCOMPARE(form->TrackBar2->Position(), 10);
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::declaration(0, 10)));
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
}

void TestRange::cellsKeepValuesOutsideTheRange()
{
    GuiFixture f;
    TForm1 *form = f.form();
    widget(form->Edit14)->setText(QStringLiteral("-42"));
    QTest::mouseClick(widget(form->writeButton(9)), Qt::LeftButton);
    QCOMPARE(widget(form->valueBox(9))->text(), QStringLiteral("-42"));
    focusAndKey(form->TrackBar2, Qt::Key_PageDown); // U = 8: row 9 hidden
    QVERIFY(!widget(form->valueBox(9))->isVisible());
    // Reads the array itself, since the row is hidden. Hiding a row must only affect its controls,
    // not the stored value.
    QCOMPARE(Unit1::vars.Pole[9], -42);
    focusAndKey(form->TrackBar2, Qt::Key_End);
    QVERIFY(widget(form->valueBox(9))->isVisible());
    QCOMPARE(widget(form->valueBox(9))->text(), QStringLiteral("-42"));
}

void TestRange::typingIntoEchoBoxesChangesNothing()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // Selecting everything first makes the typed digits replace the old text instead of being
    // added to it.
    widget(form->Edit1)->selectAll();
    QTest::keyClicks(widget(form->Edit1), QStringLiteral("5"));
    widget(form->Edit2)->selectAll();
    QTest::keyClicks(widget(form->Edit2), QStringLiteral("3"));
    widget(form->valueBox(2))->selectAll();
    QTest::keyClicks(widget(form->valueBox(2)), QStringLiteral("77"));
    QCOMPARE(form->TrackBar1->Position(), 0);
    QCOMPARE(form->TrackBar2->Position(), 10);
    QCOMPARE(Unit1::vars.Pole[2], 0);
    // The next refresh overwrites what was typed, the upper echo box too,
    // though only the lower bar moved.
    focusAndKey(form->TrackBar1, Qt::Key_Right);
    // L moved from 0 to 1, so row 2 is still in range and its box is refilled from the array,
    // where the value stayed 0 despite the typed 77.
    QCOMPARE(widget(form->Edit1)->text(), QStringLiteral("1"));
    QCOMPARE(widget(form->Edit2)->text(), QStringLiteral("10"));
    QCOMPARE(widget(form->valueBox(2))->text(), QStringLiteral("0"));
}

QTEST_MAIN(TestRange)
#include "tst_range.moc"
