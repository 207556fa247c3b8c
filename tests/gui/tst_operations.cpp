// The five operations, driven by real clicks on the real window.
#include "support/guifixture.h"

#include "support/referencelisting.h"
#include "platform/random.h"

#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

using testing::q;
using testing::widget;

using reference::Fragment;
using testing::GuiFixture;

namespace {

// Replaces whatever Edit14 holds by sending real key events. The old text is selected and deleted
// first, or the new characters would join it. An empty text types nothing and leaves the box
// empty. The closing QCOMPARE fails the test if the box drops or changes a character, but it
// returns only from this helper, so the calling test still runs on.
void typeInput(TForm1 *form, const QString &text)
{
    form->Edit14->setFocus();
    widget(form->Edit14)->selectAll();
    QTest::keyClick(widget(form->Edit14), Qt::Key_Delete);
    QTest::keyClicks(widget(form->Edit14), text);
    QCOMPARE(widget(form->Edit14)->text(), text);
}

// Both bounds are inclusive: setRange(form, 3, 5) selects cells 3, 4 and 5. U goes in first, so
// the upper bound is already in place when L is set.
void setRange(TForm1 *form, int L, int U)
{
    form->TrackBar2->setPosition(U);
    form->TrackBar1->setPosition(L);
}

// A hidden button fails here and gets no click, so the failure names the real cause and not some
// later comparison. Like any QVERIFY in a helper, this one leaves only the helper.
void click(plat::Button *control)
{
    QAbstractButton *button = widget(control);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Writes the global array directly, past the buttons, so no listing is made and no error can
// arise. The value boxes have to be refreshed by hand afterwards. Tests that compare chart
// pictures call DrawBarChart themselves after this.
void setCells(const model::Cells &cells)
{
    Unit1::vars.Pole = cells;
    UpdateValueColumn();
}

QStringList valueTexts(TForm1 *form)
{
    QStringList texts;
    for (int k = 0; k < model::CellCount; ++k)
        texts << widget(form->valueBox(k))->text();
    return texts;
}

// Cell k holds k + 10, so a value tells which cell it came from and a wrong index shows up at
// once. No cell is 0, which makes every cleared cell visible.
const model::Cells Numbered{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

} // namespace

// Each test builds its own GuiFixture, sets up range and cells, clicks, and then compares the
// array, the value boxes, the listing, the chart or the timers. The cells live in the global
// Unit1::vars, not in the form, so a test that needs known contents calls setCells first;
// writeCell instead expects zeros right after the fixture is built. Qt Test runs a test once for
// each row of its _data function.
class TestOperations : public QObject {
    Q_OBJECT
private slots:

    void writeCell_data();
    void writeCell();
    void readCell();
    void rejectedWriteChangesNothing_data();
    void rejectedWriteChangesNothing();
    void rejectedWriteKeepsHelpText();
    void pastedInput_data();
    void pastedInput();
    void zeroFillOnSubRange();
    void randomFillDrawsFromTheOneGenerator();
    void reverseSubRangeAndBack();
    void secondWriteDoesNotPostponeTimer1();
    void chartRedrawnAtOnce_data();
    void chartRedrawnAtOnce();
    void writeIntoTheRangesLastCell_data();
    void writeIntoTheRangesLastCell();
};

void TestOperations::writeCell_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("value");
    QTest::newRow("cell 0, decimal") << 0 << "55" << 55;
    QTest::newRow("cell 3, leading spaces") << 3 << "  17" << 17;
    // The sign stands before the $ that marks hexadecimal, so the digits 10 mean 16 and the result
    // is -16.
    QTest::newRow("cell 10, negative hex") << 10 << "-$10" << -16;
    // The literal 2147483648 does not fit an int, so negating it would give a wider type than the
    // column's. The subtraction reaches the same value and stays an int.
    QTest::newRow("cell 7, lowest value") << 7 << "-2147483648" << -2147483647 - 1;
}

void TestOperations::writeCell()
{
    QFETCH(int, k);
    QFETCH(QString, input);
    QFETCH(int, value);
    GuiFixture f;
    TForm1 *form = f.form();
    // Puts the other heading up first; otherwise the check after the click would pass even if the
    // write never touched Label4.
    widget(form->Label4)->setCaption(q(Unit1::HelpHeading));
    typeInput(form, input);
    click(form->writeButton(k));

    QVERIFY(f.errors.isEmpty());
    QCOMPARE(Unit1::vars.Pole[k], value);
    QCOMPARE(widget(form->valueBox(k))->text(), QString::number(value));
    // A number wider than its box shows from its first character.
    QCOMPARE(widget(form->valueBox(k))->cursorPosition(), 0);
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::Write, 0, 10, k));
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
    QVERIFY(form->Timer1->enabled());
    for (int other = 0; other < model::CellCount; ++other)
        if (other != k)
            QCOMPARE(Unit1::vars.Pole[other], 0);
}

void TestOperations::readCell()
{
    GuiFixture f;
    TForm1 *form = f.form();
    setRange(form, 2, 6);
    setCells(Numbered);
    // The picture and the stopped Timer1 are the state before the read. A read that drew the chart
    // or started the timer would then differ from it.
    const QImage chartBefore = widget(form->Image1)->bitmap();
    form->Timer1->setEnabled(false);

    click(form->readButton(3));
    QCOMPARE(widget(form->Edit15)->text(), QStringLiteral("13"));
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::Read, 2, 6, 3));
    // A read changes no cell, draws nothing and leaves Timer1 alone.
    QCOMPARE(Unit1::vars.Pole, Numbered);
    QCOMPARE(widget(form->Image1)->bitmap(), chartBefore);
    QVERIFY(!form->Timer1->enabled());

    // The output box keeps the value read even when the cell changes later.
    click(form->Button24);
    QCOMPARE(widget(form->Edit15)->text(), QStringLiteral("13"));
    // Cell 3 lies in the range 2..6 that Button24 has just cleared, so only a new read brings the
    // 0 into Edit15.
    click(form->readButton(3));
    QCOMPARE(widget(form->Edit15)->text(), QStringLiteral("0"));
}

void TestOperations::rejectedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("input");
    // Leading spaces are accepted in writeCell, trailing ones are not. 2147483648 is one above the
    // largest int.
    QTest::newRow("trailing space") << "17 ";
    QTest::newRow("empty") << "";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("sign then space") << "- 5";
}

void TestOperations::rejectedWriteChangesNothing()
{
    QFETCH(QString, input);
    GuiFixture f;
    TForm1 *form = f.form();
    setCells(Numbered);
    // Fills Memo1 with the listing of a read. A rejected write that still showed its own listing
    // would replace it and be noticed.
    click(form->readButton(4));
    const QStringList memoBefore = widget(form->Memo1)->lines();
    const QImage chartBefore = widget(form->Image1)->bitmap();
    form->Timer1->setEnabled(false);
    widget(form->Label4)->setCaption(q(Unit1::HelpHeading));
    typeInput(form, input);

    click(form->writeButton(4));
    QCOMPARE(f.errors.size(), 1);
    // The doubled apostrophes and the closing full stop are part of the expected message: for 1.5
    // it reads ''1.5'' is not a valid integer value.
    QCOMPARE(f.errors[0].message,
             QStringLiteral("''%1'' is not a valid integer value.").arg(input));
    QCOMPARE(Unit1::vars.Pole, Numbered);
    QCOMPARE(valueTexts(form).at(4), QStringLiteral("14"));
    QCOMPARE(widget(form->Memo1)->lines(), memoBefore);
    QCOMPARE(widget(form->Image1)->bitmap(), chartBefore);
    QVERIFY(!form->Timer1->enabled());
    QCOMPARE(widget(form->Edit14)->text(), input);
    // Only the first step ran: the heading is back.
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
}

void TestOperations::rejectedWriteKeepsHelpText()
{
    GuiFixture f;
    TForm1 *form = f.form();
    click(form->Button1);
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::HelpHeading));
    const QStringList help = widget(form->Memo1)->lines();
    // Makes sure there is a help text at all, since the later check that it stayed would mean
    // little for an empty memo.
    QVERIFY(help.size() > 2);
    typeInput(form, QStringLiteral("abc"));
    click(form->writeButton(0));
    QCOMPARE(f.errors.size(), 1);
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
    QCOMPARE(widget(form->Memo1)->lines(), help);

    // A good write then replaces the help text with its listing.
    typeInput(form, QStringLiteral("8"));
    click(form->writeButton(0));
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::Write, 0, 10, 0));
}

// What is pasted into the input box stays whole (no cut at Qt's default
// 32 767 characters) and ends at its first line break; the write then parses
// exactly what the box holds.
void TestOperations::pastedInput_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");

    // With 42x this makes 32 768 characters, one more than 32 767. A cut at that limit would drop
    // just the x, and the write would then wrongly accept 42.
    const QString zeros(32765, u'0');
    QTest::newRow("32 765 zeros and 42x")
        << QString() << 0 << zeros + u"42x"_qs << zeros + u"42x"_qs << false << 0;
    QTest::newRow("40 000 zeros and 42") << QString() << 0 << QString(40000, u'0') + u"42"_qs
                                         << QString(40000, u'0') + u"42"_qs << true << 42;
    QTest::newRow("17 with its line end") << QString() << 0 << u"17\n"_qs << u"17"_qs << true << 17;
    QTest::newRow("CR LF and a second line")
        << QString() << 0 << u"17\r\n18"_qs << u"17"_qs << true << 17;
    QTest::newRow("line separator") << QString() << 0 << u"4\u20285"_qs << u"4"_qs << true << 4;
    // The caret stands between 1 and 2. Only the 3 before the line break goes in, giving 132, and
    // the 9 is dropped.
    QTest::newRow("into the middle") << u"12"_qs << 1 << u"3\n9"_qs << u"132"_qs << true << 132;
    // Nothing stands before the break, so nothing is inserted and the 5 stays as it was.
    QTest::newRow("line break first") << u"5"_qs << 1 << u"\n7"_qs << u"5"_qs << true << 5;
}

void TestOperations::pastedInput()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(bool, accepted);
    QFETCH(int, value);

    GuiFixture f;
    TForm1 *form = f.form();
    setCells(Numbered);
    typeInput(form, before);
    // Typing leaves the caret at the end, so a row that pastes into the middle has to move it.
    widget(form->Edit14)->setCursorPosition(cursor);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(widget(form->Edit14), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(widget(form->Edit14)->text(), held);

    click(form->writeButton(3));
    if (accepted) {
        QCOMPARE(f.errors.size(), 0);
        QCOMPARE(Unit1::vars.Pole[3], value);
    } else {
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.errors[0].message, u"''"_qs + held + u"'' is not a valid integer value."_qs);
        QCOMPARE(Unit1::vars.Pole, Numbered);
    }
}

void TestOperations::zeroFillOnSubRange()
{
    GuiFixture f;
    TForm1 *form = f.form();
    setCells(Numbered);
    setRange(form, 3, 5);
    click(form->Button24);
    const model::Cells expected{10, 11, 12, 0, 0, 0, 16, 17, 18, 19, 20};
    QCOMPARE(Unit1::vars.Pole, expected);
    QCOMPARE(widget(form->valueBox(4))->text(), QStringLiteral("0"));
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::ZeroFill, 3, 5));
}

void TestOperations::randomFillDrawsFromTheOneGenerator()
{
    GuiFixture f;
    TForm1 *form = f.form();
    setCells(Numbered);
    setRange(form, 2, 8);
    // The generator is one shared instance, so the test can replay the same sequence after the
    // click. The fill must draw once per cell, seven times for 2..8, in rising order; one extra
    // draw or another order would shift the values.
    plat::Random::instance().seed(777);
    click(form->Button25);

    plat::Random::instance().seed(777);
    model::Cells expected = Numbered;
    for (int k = 2; k <= 8; ++k)
        expected[k] = plat::random(100);
    QCOMPARE(Unit1::vars.Pole, expected);
    for (int k = 0; k < model::CellCount; ++k)
        QCOMPARE(widget(form->valueBox(k))->text(), QString::number(expected[k]));
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::RandomFill, 2, 8));
}

void TestOperations::reverseSubRangeAndBack()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // Five cells have a middle one: cell 4 keeps its 3 while 2 and 6, then 3 and 5, change places.
    // The zeros around the range show any swap that reaches outside it.
    setCells({0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 0});
    setRange(form, 2, 6);
    click(form->Button26);
    const model::Cells reversed{0, 0, 5, 4, 3, 2, 1, 0, 0, 0, 0};
    QCOMPARE(Unit1::vars.Pole, reversed);
    QCOMPARE(widget(form->Memo1)->lines(), reference::listing(Fragment::Reverse, 2, 6));
    QCOMPARE(valueTexts(form).mid(2, 5), QStringList({"5", "4", "3", "2", "1"}));
    click(form->Button26);
    QCOMPARE(Unit1::vars.Pole, (model::Cells{0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 0}));
}

void TestOperations::secondWriteDoesNotPostponeTimer1()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // The first write must start the countdown itself, so that its length is known from the click
    // on.
    form->Timer1->setEnabled(false);
    typeInput(form, QStringLiteral("5"));
    click(form->writeButton(1));
    QVERIFY(plat::qt::timer(form->Timer1)->isCounting());
    QTest::qWait(300);
    const int left = plat::qt::timer(form->Timer1)->remainingMs();
    // After 300 ms of 1000 about 700 should be left, and 750 allows for timer tolerance. This
    // proves that time has passed; without it, a restarted countdown could not be told from one
    // that went on.
    QVERIFY2(left <= 750, qPrintable(QString::number(left)));
    click(form->writeButton(2));
    // The countdown went on instead of starting again at 1000 ms.
    QVERIFY2(plat::qt::timer(form->Timer1)->remainingMs() <= left,
             qPrintable(QString::number(plat::qt::timer(form->Timer1)->remainingMs())));
}

void TestOperations::chartRedrawnAtOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("write") << "Button5";
    QTest::newRow("zero fill") << "Button24";
    QTest::newRow("random fill") << "Button25";
    QTest::newRow("reverse") << "Button26";
}

void TestOperations::chartRedrawnAtOnce()
{
    QFETCH(QString, button);
    GuiFixture f;
    TForm1 *form = f.form();
    // With Timer2 off, no tick can redraw the chart between the click and the grab and hide a
    // missing redraw.
    form->Timer2->setEnabled(false);
    setRange(form, 2, 8);
    setCells(Numbered);
    DrawBarChart();
    const QImage before = widget(form->Image1)->bitmap();
    // Only the write row uses this input; the other operations ignore it.
    typeInput(form, QStringLiteral("90"));

    QTest::mouseClick(widget(form)->findChild<QPushButton *>(button), Qt::LeftButton);
    const QImage shown = widget(form->Image1)->bitmap();
    // The chart shows the new cells right away, not at Timer2's next tick.
    DrawBarChart();
    // A second drawing of the same cells must change nothing. The comparison with the earlier
    // picture then shows that the click had something to draw.
    QCOMPARE(shown, widget(form->Image1)->bitmap());
    QVERIFY(shown != before);
}

void TestOperations::writeIntoTheRangesLastCell_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::newRow("whole array, cell 10") << 0 << 10;
    QTest::newRow("3..5, cell 5") << 3 << 5;
}

// The chart is not drawn again when it would come out the same; a new value
// in the range's last cell makes it differ, in its bar and in its words.
void TestOperations::writeIntoTheRangesLastCell()
{
    QFETCH(int, L);
    QFETCH(int, U);
    GuiFixture f;
    TForm1 *form = f.form();
    form->Timer2->setEnabled(false);
    setRange(form, L, U);
    setCells(Numbered);
    DrawBarChart();
    const QImage before = widget(form->Image1)->bitmap();
    typeInput(form, QStringLiteral("90"));

    click(form->writeButton(U));
    QVERIFY(f.errors.isEmpty());
    QCOMPARE(Unit1::vars.Pole[U], 90);
    QVERIFY(widget(form->Image1)->bitmap() != before);
    QStringList words;
    // Builds the expected description in cell order. For 3..5 it is Pole[3] = 13, Pole[4] = 14,
    // Pole[5] = 90.
    for (int k = L; k <= U; ++k)
        words << QStringLiteral("Pole[%1] = %2").arg(k).arg(k == U ? 90 : Numbered[std::size_t(k)]);
    QCOMPARE(q(form->Image1->description()), words.join(QStringLiteral(", ")));
}

QTEST_MAIN(TestOperations)
#include "tst_operations.moc"
