// A long random session on the real window: track-bar keys, drags, presses
// and channel clicks, clicks on the visible buttons, texts typed into the
// input box, help clicks with the help file there or gone, timer ticks and
// passes of the event loop. After every event the whole visible state is
// checked against an independent model of the cells and of what the last
// action must have left on the window.
//
// STPOLE_MONKEY_EVENTS sets the number of events (default 3000),
// STPOLE_MONKEY_SEED the seed of the event stream (default 20240611). A
// violation names the seed, the event number and the last events, so the run
// can be repeated exactly.
#include "support/guifixture.h"

#include "support/referencelisting.h"
#include "platform/application.h"
#include "support/referenceparse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>

using testing::q;
using testing::widget;

using reference::Fragment;
using testing::GuiFixture;

namespace {

// An unset variable reads as an empty string, which fails to parse, so it gives the fallback just
// as text or a negative number does. A plain 0 does parse and is taken as it is: a run of 0 events
// checks the start state alone.
quint64 envNumber(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The help file's lines read apart from the program's decoder: UTF-8 with
// its mark, CR LF, LF or CR line ends, no line after a final line end.
QStringList helpFileLines()
{
    // This reads the copy in the project's data directory, not the one in the work directory that
    // toggleHelpFile removes, so the expected lines stay known while the program's own file is
    // gone.
    QFile file(GuiFixture::projectDataDir() + QLatin1Char('/') + q(Unit1::HelpFile));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the project's help file");
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QString text = QString::fromUtf8(bytes);
    // The pairs must go before the lone CRs. The other way round each CR LF would become two line
    // ends and put an empty line after every real one. For example "a\r\nb\rc" becomes "a\nb\nc",
    // hence three lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The file's final line end is part of the text: an empty last line.
    return text.split(QLatin1Char('\n'));
}

// Drives the window and keeps the model beside it. An event method notes itself, acts through the
// widgets, then writes into the model fields what the action must have changed; a field it leaves
// alone states that the window must not have changed there either. checkAll then compares the two.
// A new event has to follow the same pattern, or the next check reports a difference.
class Monkey {
public:
    Monkey(GuiFixture &fixture, quint64 seed)
        : f_(fixture), form_(fixture.form()), rng_(seed), seed_(seed), help_(helpFileLines())
    {
        // The lambdas hold this object's address and have no context object that would end the
        // connection with it. The destructor therefore has to disconnect them, because the
        // fixture's widgets outlive the Monkey. For the same reason the class can't be copied.
        for (plat::TrackBar *bar : {form_->TrackBar1, form_->TrackBar2})
            connections_ << QObject::connect(widget(bar), &plat::qt::TrackBarWidget::changeFired,
                                             [this] { ++changes_; });
        // What a normal start leaves.
        memo_ = reference::listing(Fragment::Declaration, 0, 10);
        heading_ = q(Unit1::FragmentHeading);
        edit15_ = QStringLiteral("0");
        // The start text of Edit14 and the state of Timer1 are taken over from the window and not
        // predicted. The first check can't fault them, but every later change to them must be
        // accounted for by an event.
        edit14_ = widget(form_->Edit14)->text();
        timer1_ = form_->Timer1->enabled();
    }
    ~Monkey()
    {
        for (const QMetaObject::Connection &c : connections_)
            QObject::disconnect(c);
    }
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    // Runs the events; returns an empty string or the first violation.
    QString run(quint64 events)
    {
        // Checks the untouched window first, so a wrong start is reported as event 0 and not
        // blamed on the first random event.
        QString violation = checkAll();
        if (!violation.isEmpty())
            return report(0, violation);
        for (quint64 n = 1; n <= events; ++n) {
            oneEvent();
            violation = checkAll();
            if (!violation.isEmpty())
                return report(n, violation);
        }
        return {};
    }

    // Runs one chosen event and checks; an empty string or the violation.
    QString perform(const std::function<void(Monkey &)> &event)
    {
        // Counted before the event runs, so a violation in the first scripted event is reported as
        // event 1, the same numbering as in run.
        ++performed_;
        event(*this);
        const QString violation = checkAll();
        return violation.isEmpty() ? violation : report(performed_, violation);
    }

    // Number of events by the first word of their note. Fill clicks are counted under their
    // button's name, and "help-file" is hyphenated so that it doesn't fall together with "help".
    QMap<QString, quint64> counts;

    // ---- The events -------------------------------------------------------

    void keyOn(plat::TrackBar *bar, Qt::Key key)
    {
        const int before = bar->Position();
        note(QStringLiteral("key %1 on %2 at %3")
                 .arg(int(key), 0, 16)
                 .arg(q(bar->name()))
                 .arg(before));
        // The count is taken before the key is sent; afterTrackBar and the last test below both
        // compare against it.
        const int changes = changes_;
        bar->setFocus();
        QTest::keyClick(widget(bar), key);
        afterTrackBar(changes);
        // The steps a person expects: arrows by 1, page keys by 2, Home and
        // End to the ends; the position stays inside the bar's range.
        int want = before;
        switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            want = before + 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            want = before - 1;
            break;
        case Qt::Key_PageUp:
            want = before + 2;
            break;
        case Qt::Key_PageDown:
            want = before - 2;
            break;
        case Qt::Key_Home:
            want = bar->Min();
            break;
        case Qt::Key_End:
            want = bar->Max();
            break;
        default:
            break;
        }
        // Steps past an end stop at the end: from 9 with a maximum of 10, page up wants 11 and
        // must give 10. For TrackBar2 the lower end is L, not 0.
        want = std::clamp(want, bar->Min(), bar->Max());
        if (bar->Position() != want)
            stepViolation_ = QStringLiteral("%1 at %2 after key: %3, expected %4")
                                 .arg(q(bar->name()))
                                 .arg(before)
                                 .arg(bar->Position())
                                 .arg(want);
        // A change event is demanded even when the position can't move, such as Home at the
        // minimum. This test comes last, so its message replaces one about a wrong position.
        if (changes_ == changes)
            stepViolation_ =
                QStringLiteral("a key on %1 fired no change event").arg(q(bar->name()));
    }

    void dragTo(plat::TrackBar *bar, int to)
    {
        note(QStringLiteral("drag %1 from %2 to %3")
                 .arg(q(bar->name()))
                 .arg(bar->Position())
                 .arg(to));
        const int changes = changes_;
        testing::dragThumb(bar, to);
        // No change event is demanded here, as the target may be the position the thumb already
        // has. If none fires, the model keeps the old memo and heading.
        afterTrackBar(changes);
        if (bar->Position() != to)
            stepViolation_ = QStringLiteral("drag of %1 ended at %2, expected %3")
                                 .arg(q(bar->name()))
                                 .arg(bar->Position())
                                 .arg(to);
    }

    void pressOn(plat::TrackBar *bar)
    {
        const int before = bar->Position();
        note(QStringLiteral("press %1 at %2").arg(q(bar->name())).arg(before));
        const int changes = changes_;
        testing::pressThumb(bar);
        // A press that moves nothing still has to fire the change event, so whatever listing or
        // help text stood in the memo must give way to the declaration.
        afterTrackBar(changes);
        if (bar->Position() != before)
            stepViolation_ = QStringLiteral("a press without move moved %1").arg(q(bar->name()));
        if (changes_ == changes)
            stepViolation_ =
                QStringLiteral("a press on %1 fired no change event").arg(q(bar->name()));
    }

    void typeText(const QString &text)
    {
        note(QStringLiteral("type '%1'").arg(text));
        form_->Edit14->setFocus();
        // Selecting all and deleting empties the box first, so an empty text is a real case too:
        // it leaves the box blank for the next write.
        widget(form_->Edit14)->selectAll();
        QTest::keyClick(widget(form_->Edit14), Qt::Key_Delete);
        // Key by key with the character as the key's text, Czech letters too.
        for (QChar c : text) {
            // Qt's key codes for digits and capital letters equal their ASCII codes, so 'a' is
            // sent as 0x41. Signs, spaces and accented letters have no code worked out here; they
            // go as Key_unknown, and the box must take them from the event's text.
            const Qt::Key key = c.unicode() < 128 && c.isLetterOrNumber()
                                    ? Qt::Key(c.toUpper().unicode())
                                    : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, widget(form_->Edit14), key, QString(c),
                                Qt::NoModifier);
        }
        edit14_ = text;
    }

    // Row k must lie in L..U, since the buttons of other rows are hidden. The heading goes back
    // whether or not the text is a number. With a bad text the cells, the memo and Timer1 must
    // stay as they were, and one more error box is expected.
    void writeAt(int k)
    {
        const QString text = widget(form_->Edit14)->text();
        // The typed text is filled in last. It may hold a '%' followed by a digit, which a further
        // arg() would take for a placeholder.
        note(QStringLiteral("write %1 with '%2'").arg(k).arg(text));
        QTest::mouseClick(widget(form_->writeButton(k)), Qt::LeftButton);
        heading_ = q(Unit1::FragmentHeading);
        if (const auto value = reference::parseInteger(text.toStdU16String())) {
            cells_[k] = *value;
            memo_ = reference::listing(Fragment::Write, L(), U(), k);
            // A good write turns Timer1 on; its tick will later put a new number into Edit14 and
            // turn it off again.
            timer1_ = true;
        } else {
            expectError(QStringLiteral("''%1'' is not a valid integer value.").arg(text));
        }
    }

    void readAt(int k)
    {
        note(QStringLiteral("read %1").arg(k));
        QTest::mouseClick(widget(form_->readButton(k)), Qt::LeftButton);
        heading_ = q(Unit1::FragmentHeading);
        // The expected value comes from the model's cell and not from the value box or the
        // program's array, so a read of the wrong row shows up.
        edit15_ = QString::number(cells_[k]);
        memo_ = reference::listing(Fragment::Read, L(), U(), k);
    }

    void fillClick(plat::Button *button)
    {
        // The range is fixed before the click, so the model works on the range the user saw.
        const int lo = L(), hi = U();
        note(QStringLiteral("%1 on %2..%3").arg(q(button->name())).arg(lo).arg(hi));
        QTest::mouseClick(widget(button), Qt::LeftButton);
        heading_ = q(Unit1::FragmentHeading);
        if (button == form_->Button24) {
            for (int k = lo; k <= hi; ++k)
                cells_[k] = 0;
            memo_ = reference::listing(Fragment::ZeroFill, lo, hi);
        } else if (button == form_->Button26) {
            // The end iterator is exclusive, hence hi + 1. For the range 2..5 this swaps cells 2
            // and 5, then 3 and 4; for a range of one cell nothing changes.
            std::reverse(cells_.begin() + lo, cells_.begin() + hi + 1);
            memo_ = reference::listing(Fragment::Reverse, lo, hi);
        } else {
            // Random values: the range takes 0..99 each, the rest stays.
            for (int k = lo; k <= hi; ++k) {
                // The program's random values can't be foretold, so they are read back, tested for
                // 0..99 and adopted. checkAll can then still find a cell changed outside the
                // range, or a value box that doesn't show its cell.
                const int v = Unit1::vars.Pole[k];
                if (v < 0 || v > 99)
                    stepViolation_ = QStringLiteral("random fill gave %1 to cell %2").arg(v).arg(k);
                cells_[k] = v;
            }
            memo_ = reference::listing(Fragment::RandomFill, lo, hi);
        }
    }

    void helpClick()
    {
        note(QStringLiteral("help (file %1)").arg(helpPresent_ ? "present" : "absent"));
        QTest::mouseClick(widget(form_->Button1), Qt::LeftButton);
        // The heading changes even when the file is missing. In that case the memo must keep its
        // earlier lines, so memo_ is left alone.
        heading_ = q(Unit1::HelpHeading);
        if (helpPresent_) {
            memo_ = help_;
        } else {
            // The expected message holds the full path, built from the current directory, because
            // messages are compared character by character.
            const QString path = QDir::cleanPath(
                QDir::current().absoluteFilePath(q(Unit1::HelpFile)));
            expectError(
                QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
        }
    }

    void toggleHelpFile()
    {
        // Noted before the flag flips, so the word names what is about to happen. Nothing on the
        // window may change now; the effect appears at the next help click.
        note(QStringLiteral("help-file %1").arg(helpPresent_ ? "remove" : "restore"));
        if (helpPresent_)
            QFile::remove(QDir(f_.workDir()).filePath(q(Unit1::HelpFile)));
        else
            f_.installDataFile(q(Unit1::HelpFile));
        helpPresent_ = !helpPresent_;
    }

    void tick(int which)
    {
        note(QStringLiteral("tick Timer%1").arg(which));
        // Calls the handler directly, so no real time has to pass, and the tick comes whether or
        // not that timer is enabled.
        plat::Application::dispatch([this, which] {
            if (which == 1)
                form_->Timer1Timer(form_->Timer1);
            else if (which == 2)
                form_->Timer2Timer(form_->Timer2);
            else
                form_->Timer3Timer(form_->Timer3);
        });
        // Timer1 is the one tick allowed to alter the checked state: it puts a random number in
        // Edit14, adopted after the range test, and leaves the timer off. After a tick of Timer2
        // or Timer3 everything checked must be as before.
        if (which == 1) {
            bool ok = false;
            const int v = widget(form_->Edit14)->text().toInt(&ok);
            if (!ok || v < 0 || v > 99)
                stepViolation_ = QStringLiteral("Timer1 put '%1' into Edit14")
                                     .arg(widget(form_->Edit14)->text());
            edit14_ = widget(form_->Edit14)->text();
            timer1_ = false;
        }
    }

    // What the main loop does between two inputs: real timer ticks included.
    void eventLoopPass()
    {
        note(QStringLiteral("event-loop pass"));
        // Whether a real tick of Timer1 falls into this pass depends on the clock. It is
        // recognised by the timer going from on to off. Without that change Edit14 has to keep its
        // text.
        const bool armed = form_->Timer1->enabled();
        QCoreApplication::processEvents();
        if (armed && !form_->Timer1->enabled()) {
            edit14_ = widget(form_->Edit14)->text(); // its tick renewed the input
            timer1_ = false;
        }
    }

private:
    // Both ends are included, and lo must not exceed hi. Calls with L() and U() rely on checkAll
    // having confirmed L <= U after the previous event.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    int L() const { return form_->TrackBar1->Position(); }
    int U() const { return form_->TrackBar2->Position(); }

    void note(const QString &event)
    {
        // The note is made before the event acts, so the event that broke something is the last
        // one in the report. Only the last 12 are kept.
        history_.push_back(event);
        if (history_.size() > 12)
            history_.pop_front();
        ++counts[event.section(QLatin1Char(' '), 0, 0)];
    }

    QString report(quint64 n, const QString &violation) const
    {
        QString text = QStringLiteral("seed %1, after event %2: %3\nlast events:")
                           .arg(seed_)
                           .arg(n)
                           .arg(violation);
        for (const QString &e : history_)
            text += QStringLiteral("\n  ") + e;
        return text;
    }

    // Messages are collected for the whole session and never cleared, in step with the fixture's
    // list, so a missing box, an extra one or a wrong order all show as a difference.
    void expectError(const QString &message) { errors_ << message; }

    // ---- The random choice of events ---------------------------------------

    void oneEvent()
    {
        // The bounds are running totals in percent, so an event's share is its bound less the one
        // before: 16 for keys, 8 for drags, 15 for writes (49 to 63), 2 for event-loop passes.
        // Changing one share moves all the bounds after it. It also changes which session a given
        // seed produces.
        const int roll = pick(1, 100);
        if (roll <= 16)
            trackBarKey();
        else if (roll <= 24) {
            plat::TrackBar *bar = someBar();
            dragTo(bar, pick(bar->Min(), bar->Max()));
        } else if (roll <= 28)
            pressOn(someBar());
        else if (roll <= 32)
            trackBarChannelClick();
        else if (roll <= 48)
            typeText(chance(55) ? validNumberText() : randomText());
        else if (roll <= 63)
            writeAt(pick(L(), U()));
        else if (roll <= 70)
            readAt(pick(L(), U()));
        else if (roll <= 73)
            fillClick(form_->Button24);
        else if (roll <= 76)
            fillClick(form_->Button25);
        else if (roll <= 80)
            fillClick(form_->Button26);
        else if (roll <= 85)
            helpClick();
        else if (roll <= 88)
            toggleHelpFile();
        else if (roll <= 98)
            tick(pick(1, 3));
        else
            eventLoopPass();
    }

    plat::TrackBar *someBar() { return chance(50) ? form_->TrackBar1 : form_->TrackBar2; }

    // After a user action on a track bar: if the change event fired, the
    // range refresh has put the declaration in Memo1 and the heading back.
    void afterTrackBar(int changesBefore)
    {
        // The test is on the count of events and not on the position, because a press or a key at
        // the end of the range fires without moving. L() and U() are read after the action, so the
        // listing is expected for the new range.
        if (changes_ != changesBefore) {
            memo_ = reference::listing(Fragment::Declaration, L(), U());
            heading_ = q(Unit1::FragmentHeading);
        }
    }

    void trackBarKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        keyOn(someBar(), keys[pick(0, 7)]);
    }

    void trackBarChannelClick()
    {
        plat::TrackBar *bar = someBar();
        // The click may land on either side of the thumb or on it, so no target position is
        // predicted. The new position is accepted as long as the range rules in checkAll hold.
        const QPoint at(pick(0, bar->width() - 1), bar->height() / 3);
        note(QStringLiteral("channel click on %1 at x=%2, position %3")
                 .arg(q(bar->name()))
                 .arg(at.x())
                 .arg(bar->Position()));
        const int changes = changes_;
        QTest::mouseClick(widget(bar), Qt::LeftButton, {}, at);
        afterTrackBar(changes);
    }

    QString validNumberText()
    {
        // 64 bits are needed so that INT32_MIN can be negated below: its magnitude, 2147483648,
        // doesn't fit in an int.
        std::int64_t value;
        switch (pick(0, 3)) {
        case 0:
            value = pick(0, 99);
            break;
        case 1:
            value = pick(-1000, 1000);
            break;
        case 2:
            value = std::uniform_int_distribution<std::int64_t>(INT32_MIN, INT32_MAX)(rng_);
            break;
        default:
            value = chance(50) ? INT32_MIN : INT32_MAX;
            break;
        }
        const bool negative = value < 0;
        const quint64 magnitude = negative ? quint64(-value) : quint64(value);
        QString prefix;
        QString digits;
        // The sign stands before the prefix and the extra zeros after it. The value -16 can come
        // out as "-16", "-$10" or, with zeros, "-$0010".
        if (chance(70)) {
            digits = QString::number(magnitude);
        } else {
            static const char *const prefixes[] = {"$", "0x", "0X", "x", "X"};
            digits = QString::number(magnitude, 16);
            if (chance(50))
                digits = digits.toUpper();
            prefix = QString::fromLatin1(prefixes[pick(0, 4)]);
        }
        if (chance(15))
            digits.prepend(QLatin1String("00")); // leading zeros are free
        const QString sign = negative ? QStringLiteral("-")
                                      : (chance(10) ? QStringLiteral("+") : QString());
        const int spaces = pick(0, 3) == 0 ? pick(1, 3) : 0;
        return QString(spaces, QLatin1Char(' ')) + sign + prefix + digits;
    }

    QString randomText()
    {
        // Mixes the characters of valid numbers with ones that spoil them. A result can be a valid
        // number by chance, which does no harm: writeAt asks the reference parser and doesn't
        // assume a failure.
        static const QString alphabet = QStringLiteral(" +-$xX0123456789abcdefABCDEFg.,ěščřžýáíé%");
        QString text;
        const int length = pick(0, 12);
        for (int n = 0; n < length; ++n)
            text += alphabet.at(pick(0, int(alphabet.size()) - 1));
        return text;
    }

    // ---- The checks -------------------------------------------------------

    QString checkAll()
    {
        // A violation found during the event itself comes first, as it is closer to the cause than
        // the differences that follow from it. The exchange also clears it.
        if (!stepViolation_.isEmpty())
            return std::exchange(stepViolation_, QString());
        const int lo = L(), hi = U();
        if (!(0 <= lo && lo <= hi && hi <= 10))
            return QStringLiteral("range %1..%2 breaks 0 <= L <= U <= 10").arg(lo).arg(hi);
        if (form_->TrackBar1->Min() != 0 || form_->TrackBar1->Max() != 10)
            return QStringLiteral("TrackBar1 spans %1..%2")
                .arg(form_->TrackBar1->Min())
                .arg(form_->TrackBar1->Max());
        // The second bar's minimum must follow the first bar's position; that is what keeps U from
        // being moved below L.
        if (form_->TrackBar2->Min() != lo || form_->TrackBar2->Max() != 10)
            return QStringLiteral("TrackBar2 spans %1..%2 with L = %3")
                .arg(form_->TrackBar2->Min())
                .arg(form_->TrackBar2->Max())
                .arg(lo);
        if (widget(form_->Edit1)->text() != QString::number(lo)
            || widget(form_->Edit2)->text() != QString::number(hi))
            return QStringLiteral("echo boxes show %1, %2 for %3..%4")
                .arg(widget(form_->Edit1)->text(), widget(form_->Edit2)->text())
                .arg(lo)
                .arg(hi);
        // A row's three controls show and hide together: for the range 3..5 rows 3, 4 and 5 are
        // visible and the other eight are hidden.
        for (int k = 0; k <= 10; ++k) {
            const bool inRange = lo <= k && k <= hi;
            if (widget(form_->writeButton(k))->isVisible() != inRange
                || widget(form_->valueBox(k))->isVisible() != inRange
                || widget(form_->readButton(k))->isVisible() != inRange)
                return QStringLiteral(
                           "row %1 visibility (write %2, value %3, read %4) for range %5..%6")
                    .arg(k)
                    .arg(widget(form_->writeButton(k))->isVisible())
                    .arg(widget(form_->valueBox(k))->isVisible())
                    .arg(widget(form_->readButton(k))->isVisible())
                    .arg(lo)
                    .arg(hi);
        }
        // All eleven cells are compared, also those outside the range, so an operation that writes
        // past L..U is caught even though its row is hidden.
        if (Unit1::vars.Pole != cells_) {
            QString diff;
            for (int k = 0; k <= 10; ++k)
                if (Unit1::vars.Pole[k] != cells_[k])
                    diff += QStringLiteral(" cell %1 is %2, expected %3")
                                .arg(k)
                                .arg(Unit1::vars.Pole[k])
                                .arg(cells_[k]);
            return QStringLiteral("cells differ (range %1..%2):").arg(lo).arg(hi) + diff;
        }
        for (int k = 0; k <= 10; ++k)
            if (widget(form_->valueBox(k))->text() != QString::number(cells_[k]))
                return QStringLiteral("value box %1 shows '%2', cell holds %3")
                    .arg(k)
                    .arg(widget(form_->valueBox(k))->text())
                    .arg(cells_[k]);
        // Both texts go into one arg() call, which fills the two places in a single pass; a '%' in
        // the first text can't be mistaken for a placeholder.
        if (widget(form_->Memo1)->lines() != memo_)
            return QStringLiteral("Memo1 holds\n%1\nexpected\n%2")
                .arg(widget(form_->Memo1)->lines().join(u'\n'), memo_.join(u'\n'));
        if (widget(form_->Label4)->caption() != heading_)
            return QStringLiteral("Label4 reads '%1', expected '%2'")
                .arg(widget(form_->Label4)->caption(), heading_);
        if (widget(form_->Edit15)->text() != edit15_)
            return QStringLiteral("Edit15 shows '%1', expected '%2'")
                .arg(widget(form_->Edit15)->text(), edit15_);
        if (widget(form_->Edit14)->text() != edit14_)
            return QStringLiteral("Edit14 shows '%1', expected '%2'")
                .arg(widget(form_->Edit14)->text(), edit14_);
        if (form_->Timer1->enabled() != timer1_)
            return QStringLiteral("Timer1 enabled is %1, expected %2")
                .arg(form_->Timer1->enabled())
                .arg(timer1_);
        QStringList shown;
        for (const testing::ReportedError &e : f_.errors) {
            if (e.title != QStringLiteral("tst_monkey"))
                return QStringLiteral("error box titled '%1'").arg(e.title);
            shown << e.message;
        }
        if (shown != errors_)
            return QStringLiteral("error boxes shown:\n%1\nexpected:\n%2")
                .arg(shown.join(u'\n'), errors_.join(u'\n'));
        return {};
    }

    GuiFixture &f_;
    TForm1 *form_;
    std::mt19937_64 rng_;
    quint64 seed_;
    const QStringList help_;

    model::Cells cells_{};
    QStringList memo_;
    QString heading_;
    QString edit14_;
    QString edit15_;
    bool timer1_ = true;
    bool helpPresent_ = true;
    QStringList errors_;
    int changes_ = 0;
    // Set by an event method when its own result is wrong, and picked up by the checkAll that
    // follows. It holds one message, so a later one in the same event replaces the earlier.
    QString stepViolation_;
    std::deque<QString> history_;
    quint64 performed_ = 0;
    QList<QMetaObject::Connection> connections_;
};

} // namespace

// Each session builds its own fixture and then its own Monkey. That order matters: the Monkey is
// destroyed first, while the widgets it is connected to still exist.
class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomSession();
    void scriptedSession();
};

void TestMonkey::randomSession()
{
    const quint64 events = envNumber("STPOLE_MONKEY_EVENTS", 3000);
    const quint64 seed = envNumber("STPOLE_MONKEY_SEED", 20240611);
    GuiFixture f;
    Monkey monkey(f, seed);
    QElapsedTimer clock;
    clock.start();
    const QString violation = monkey.run(events);
    // QVERIFY2 leaves the function on a violation, so the summary below, with its fixed "0
    // violations", is printed only after a full run.
    QVERIFY2(violation.isEmpty(), qPrintable(violation));
    QString summary;
    for (auto it = monkey.counts.cbegin(); it != monkey.counts.cend(); ++it)
        summary += QStringLiteral(" %1=%2").arg(it.key()).arg(it.value());
    qInfo("%llu events, seed %llu, 0 violations, %lld ms;%s", events, seed,
          static_cast<long long>(clock.elapsed()), qPrintable(summary));
}

// The same checks on a fixed session that visits everything once: every
// operation, a sweep over all 66 ranges, help with and without its file,
// a few hundred ticks of each timer, and the window's close. It is short
// enough for test.sh to run it under valgrind.
void TestMonkey::scriptedSession()
{
    GuiFixture f;
    TForm1 *form = f.form();
    // The seed is of no account here: the script calls the events directly, and none of them draws
    // from the generator.
    Monkey monkey(f, 0);
    QList<std::function<void(Monkey &)>> script;
    // The events are stored now and run after the loops have ended, so the lambdas must capture
    // loop variables by value.
    auto add = [&](std::function<void(Monkey &)> event) { script << std::move(event); };

    // Every write goes to row 3, visible because the range is still 0..10. The numbers include the
    // largest 32-bit value behind a space and the one just above it.
    for (const char *text : {"55", "-$10", "abc", "", " 2147483647", "2147483648", "x7F"}) {
        add([text](Monkey &m) { m.typeText(QString::fromUtf8(text)); });
        add([](Monkey &m) { m.writeAt(3); });
    }
    add([](Monkey &m) { m.readAt(3); });
    add([form](Monkey &m) { m.fillClick(form->Button25); });
    add([form](Monkey &m) { m.fillClick(form->Button26); });
    add([form](Monkey &m) { m.fillClick(form->Button24); });
    for (int lo = 0; lo <= 10; ++lo) {
        // The inner loop ends with U equal to lo, so the next drag of the first bar goes past U.
        // From 4..4, moving L to 5 must push U up as well, or the check of L <= U fails.
        add([form, lo](Monkey &m) { m.dragTo(form->TrackBar1, lo); });
        for (int hi = 10; hi >= lo; --hi) {
            add([form, hi](Monkey &m) { m.dragTo(form->TrackBar2, hi); });
            add([form](Monkey &m) { m.fillClick(form->Button25); });
            // Reversing straight after a random fill gives the cells mostly different values; on
            // the zeros of Button24 a wrong reversal wouldn't show.
            add([form](Monkey &m) { m.fillClick(form->Button26); });
            add([hi](Monkey &m) { m.readAt(hi); });
        }
        add([form](Monkey &m) { m.pressOn(form->TrackBar1); });
    }
    // The sweep has left the range at 10..10, so the second bar has no room. Each of these keys
    // must leave it at 10 and still fire its change event.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_End, Qt::Key_PageDown})
        add([form, key](Monkey &m) { m.keyOn(form->TrackBar2, key); });
    // Help is shown with the file there, then gone, then restored. The second click must add an
    // error box and leave the text of the first in the memo.
    add([](Monkey &m) { m.helpClick(); });
    add([](Monkey &m) { m.toggleHelpFile(); });
    add([](Monkey &m) { m.helpClick(); });
    add([](Monkey &m) { m.toggleHelpFile(); });
    add([](Monkey &m) { m.helpClick(); });
    // This makes 300 ticks of Timer3, 30 of Timer2, 10 of Timer1 and 6 passes of the event loop.
    for (int n = 0; n < 300; ++n) {
        add([](Monkey &m) { m.tick(3); });
        if (n % 10 == 0)
            add([](Monkey &m) { m.tick(2); });
        if (n % 30 == 0) {
            // Row 10 is the only one visible in the range 10..10. The write turns Timer1 on and
            // the tick after it turns it off, so the loop passes below find it off and must leave
            // Edit14 unchanged.
            add([](Monkey &m) { m.writeAt(10); });
            add([](Monkey &m) { m.tick(1); });
        }
        if (n % 50 == 0)
            add([](Monkey &m) { m.eventLoopPass(); });
    }

    for (const auto &event : script) {
        const QString violation = monkey.perform(event);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
    }
    // Closing is tested last, as the checks before it need the controls visible.
    QVERIFY(widget(form)->close());
    QVERIFY(!widget(form)->isVisible());
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
