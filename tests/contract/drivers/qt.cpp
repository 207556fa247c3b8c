// The contract driver on the Qt port: real Qt events through the widgets
// behind the controls (platform/qt/access.h), offscreen.
#include "contract/driver.h"

#include "platform/qt/access.h"
#include "platform/qt/convert.h"
#include "platform/qt/edit.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fonts.h"
#include "platform/qt/image.h"
#include "platform/qt/memo.h"
#include "platform/qt/trackbar.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <doctest/doctest.h>
#include <chrono>

#include <filesystem>

namespace contract {

using plat::qt::fromQ;
using plat::qt::toQ;

const char *portName()
{
    return "qt";
}

bool readsMachineFiles()
{
    return true;
}

plat::String fileFolder()
{
    // Working directory at the moment of the call, as UTF-16, so it needs no further conversion to
    // a plat::String.
    return std::filesystem::current_path().u16string();
}

namespace {

// Made by the first start() and deleted by ApplicationEnd. Null before and after, which is how
// start() knows whether there is one to make.
plat::Application *application = nullptr;

// Ends the application when the suite has run, while main() still runs:
// at exit Qt's own statics that its destructor uses are gone already.
class ApplicationEnd : public doctest::IReporter {
public:
    explicit ApplicationEnd(const doctest::ContextOptions &) {}
    void report_query(const doctest::QueryData &) override {}
    void test_run_start() override {}
    // doctest calls this after the last test case. If no test called start(), the pointer is still
    // null and the delete does nothing.
    void test_run_end(const doctest::TestRunStats &) override
    {
        delete application;
        application = nullptr;
    }
    void test_case_start(const doctest::TestCaseData &) override {}
    void test_case_reenter(const doctest::TestCaseData &) override {}
    void test_case_end(const doctest::CurrentTestCaseStats &) override {}
    void test_case_exception(const doctest::TestCaseException &) override {}
    void subcase_start(const doctest::SubcaseSignature &) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData &) override {}
    void log_message(const doctest::MessageData &) override {}
    void test_case_skipped(const doctest::TestCaseData &) override {}
};
// A doctest listener runs beside whichever reporter is chosen on the command line, so the
// application is ended whatever output format is asked for.
DOCTEST_REGISTER_LISTENER("application end", 1, ApplicationEnd);

} // namespace

void start(int &argc, char **argv)
{
    // The application keeps a reference to argc.
    static int count = argc;
    // Only the first call makes an application. Later calls keep it and ignore their arguments, so
    // every test may call start() first.
    if (!application)
        application = new plat::Application(count, argv);
}

void settle()
{
    // Handling one event can post others, such as a layout request followed by a paint, so the
    // queue is worked through three times. A longer chain of follow-up events needs advance().
    for (int n = 0; n < 3; ++n) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void advance(int ms)
{
    // Runs the event loop while it waits, so timers fire and repaints happen during the interval.
    // A plain sleep would hold them all back.
    QTest::qWait(ms);
}

std::int64_t clockMs()
{
    // Counts from an arbitrary start and isn't moved by changes to the system time, so only the
    // difference between two readings means anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

namespace {

struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Translates the suite's key into the key code and modifiers of a Qt event. Shift+Tab becomes
// Key_Backtab with Shift, which is how Qt itself reports that stroke; Key_Tab with Shift would not
// look like real input.
QtKey qtKey(Key key)
{
    switch (key) {
    case Key::Enter:
        return {Qt::Key_Return, Qt::NoModifier};
    case Key::Space:
        return {Qt::Key_Space, Qt::NoModifier};
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    case Key::ShiftTab:
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case Key::Left:
        return {Qt::Key_Left, Qt::NoModifier};
    case Key::Right:
        return {Qt::Key_Right, Qt::NoModifier};
    case Key::Up:
        return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down:
        return {Qt::Key_Down, Qt::NoModifier};
    case Key::PageUp:
        return {Qt::Key_PageUp, Qt::NoModifier};
    case Key::PageDown:
        return {Qt::Key_PageDown, Qt::NoModifier};
    case Key::Home:
        return {Qt::Key_Home, Qt::NoModifier};
    case Key::End:
        return {Qt::Key_End, Qt::NoModifier};
    }
    // Reached only by a value that is none of the enumerators above.
    return {Qt::Key_unknown, Qt::NoModifier};
}

void focus(QWidget *w)
{
    // A widget gets the keyboard focus only while its window is active, so the window is activated
    // first. settle() then delivers the activation and focus events before a key follows.
    w->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
    settle();
}

} // namespace

void click(plat::Control &control)
{
    QWidget *w = plat::qt::widget(&control);
    // The point is in the widget's own coordinates. A widget of 100 by 20 is clicked at (49, 9),
    // because QRect's centre is taken between pixels 0 and 99 and between 0 and 19.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    settle();
}

void press(plat::Control &control, Key key)
{
    QWidget *w = plat::qt::widget(&control);
    focus(w);
    const QtKey k = qtKey(key);
    // The press and release go to the control's widget itself, even if focusing it passed the
    // focus on to another one.
    QTest::keyClick(w, k.key, k.modifiers);
    settle();
}

void hold(plat::Control &control, Key key, int repeats)
{
    // The repeats come on top of the first key-down: 3 repeats send four key-downs and one
    // release, and 0 repeats send a plain stroke.
    QWidget *w = plat::qt::widget(&control);
    focus(w);
    const QtKey k = qtKey(key);
    // As the keyboard reports a held key: key-downs marked as repeats.
    for (int n = 0; n <= repeats; ++n) {
        // The last argument is the auto-repeat mark: false for the first key-down, true for those
        // after it, so a widget can tell holding from pressing again.
        QKeyEvent down(QEvent::KeyPress, k.key, k.modifiers, QString(), n > 0);
        QApplication::sendEvent(w, &down);
    }
    QKeyEvent up(QEvent::KeyRelease, k.key, k.modifiers);
    QApplication::sendEvent(w, &up);
    settle();
}

void type(plat::Edit &edit, const plat::String &text)
{
    QWidget *w = plat::qt::widget(&edit);
    focus(w);
    // One press and release for each UTF-16 unit. The key code says nothing; the event's text
    // carries the character. A character outside the basic plane therefore arrives as two strokes,
    // one for each surrogate.
    for (const char16_t c : text) {
        const QString one{QChar(c)};
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QApplication::sendEvent(w, &up);
    }
    settle();
}

void paste(plat::Edit &edit, const plat::String &text)
{
    QWidget *w = plat::qt::widget(&edit);
    focus(w);
    // Goes through the real clipboard and the box's own Ctrl+V handling, so whatever the box does
    // to pasted text happens here too. The text stays on the clipboard afterwards.
    QApplication::clipboard()->setText(toQ(text));
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    settle();
}

int caret(plat::Edit &edit)
{
    // The number of UTF-16 units before the caret: 0 at the start, the text's length at the end.
    return plat::qt::widget(&edit)->cursorPosition();
}

int firstShownChar(plat::Edit &edit)
{
    plat::qt::EditWidget *box = plat::qt::widget(&edit);
    // The line edit scrolls its text as it paints.
    box->grab();
    // The character under the left edge of the text area.
    QStyleOptionFrame option;
    // Gives the style the box's size, state and font, from which it works out the area inside the
    // frame. The box's own text margins are not part of that area and are added below.
    option.initFrom(box);
    const QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return box->cursorPositionAt(QPoint(area.left() + margins.left() + 3, box->height() / 2));
}

void drag(plat::TrackBar &bar, const std::vector<int> &through)
{
    // The slider's own option set-up is protected in Qt, so the option is filled in here by hand.
    // It has to match the slider's state, or the style would place the handle elsewhere than where
    // it is drawn.
    plat::qt::TrackBarWidget *slider = plat::qt::widget(&bar);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // The handle is drawn at the slider position, which can differ from the value while a drag is
    // under way.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.upsideDown = slider->invertedAppearance();
    option.direction = slider->layoutDirection();
    option.subControls = QStyle::SC_All;
    QStyle *style = slider->style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                               slider);
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove,
                                               slider);
    // How far the handle can travel: a groove 200 wide with a handle 10 wide leaves 190, since the
    // handle stays wholly inside the groove.
    const int span = groove.width() - handle.width();
    // Where the handle's centre stands for a position.
    const auto centreFor = [&](int position) {
        // With a range of 0 to 100 and a span of 190, position 50 gives offset 95. Half the 10
        // wide handle is added, so the centre lies 100 pixels right of the groove's left edge.
        const int offset = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(),
                                                           position, span);
        return QPoint(groove.left() + offset + handle.width() / 2, handle.center().y());
    };
    // The drag starts on the handle itself. A press elsewhere in the groove would page or jump the
    // slider instead of taking hold of the handle.
    QPoint at = handle.center();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    for (const int position : through) {
        const QPoint to = centreFor(position);
        // A person's move comes as several small ones.
        for (int step = 1; step <= 4; ++step) {
            // Moving from x 10 to x 50 passes 20, 30, 40 and 50. The start stays fixed during the
            // four steps and moves on only once the stop is reached.
            const QPoint p = at + (to - at) * step / 4;
            // A move has no button that caused it, so the first button argument is empty and the
            // held left button goes into the button state.
            QMouseEvent move(QEvent::MouseMove, p, slider->mapToGlobal(p), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        at = to;
        settle();
    }
    // Released exactly at the last stop, so letting go adds no movement. With no stops the handle
    // is just pressed and released where it was.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

plat::String shownText(plat::Memo &memo)
{
    // Qt gives line breaks in plain text as single line feeds, so no carriage returns need
    // removing.
    return fromQ(plat::qt::widget(&memo)->toPlainText());
}

plat::String copiedText(plat::Memo &memo)
{
    QWidget *w = plat::qt::widget(&memo);
    w->setFocus();
    // Emptied first, so that if the copy doesn't happen the result is empty and not some earlier
    // test's text.
    QApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    return fromQ(QApplication::clipboard()->text());
}

std::vector<ErrorBoxSeen> errorBoxesDuring(const std::function<void()> &action)
{
    // Filled in the order the boxes appear. A box blocks the action until it is closed, so only a
    // timer running in the box's own loop can get at it.
    std::vector<ErrorBoxSeen> seen;
    plat::Application::setReporter({});
    // Each box runs its own loop; this reads it from there and closes it.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // Null when no modal window is up or when it is of another class. The tick then does
        // nothing and the next one looks again.
        auto *box = qobject_cast<plat::qt::ErrorBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Cleared for each box, so the copied text can only come from this box's own Ctrl+C.
        QApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        seen.push_back({fromQ(box->windowTitle()), fromQ(box->text()),
                        fromQ(QApplication::clipboard()->text())});
        // Comes after the reading, because it ends the box's loop and lets the action go on,
        // perhaps to another box that a later tick finds.
        box->accept();
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

plat::Color pixel(plat::Image &image, int x, int y)
{
    settle();
    // Reads the bitmap the widget holds, not the screen, so x and y are bitmap coordinates and
    // nothing lying over the widget matters. QColor ignores the alpha of such a value.
    return fromQ(QColor(plat::qt::widget(&image)->bitmap().pixel(x, y)));
}

plat::Size measure(const plat::Font &font, const plat::String &text)
{
    const QFontMetrics metrics(plat::qt::toQFont(font));
    // The width is the advance, where the next character would start, not the extent of the ink.
    // The height is the font's own, so an empty text measures 0 by a full line height.
    return plat::Size{metrics.horizontalAdvance(toQ(text)), metrics.height()};
}

plat::String accessibleName(plat::Control &control)
{
    // Qt keeps the interface in its own cache, so it is not deleted here. It can be null, which
    // gives an empty name.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(plat::qt::widget(&control));
    return read ? fromQ(read->text(QAccessible::Name)) : plat::String();
}

int windowTextWidth(const plat::String &text)
{
    return QFontMetrics(plat::qt::qWindowFont()).horizontalAdvance(toQ(text));
}

} // namespace contract

namespace contract {

// Leaves the pointer still over the control and returns at once. The tip comes only after the
// style's delay, so a test lets time pass with advance() before it asks shownHint(). If the window
// can't be activated, the test case ends here.
void rest(plat::Control &control)
{
    QWidget *target = plat::qt::widget(&control);
    // Qt shows tool tips only in the active window.
    QWidget *window = target->window();
    window->activateWindow();
    REQUIRE(QTest::qWaitForWindowActive(window));
    // Through the window system, as the pointer's own moves come: Qt wakes
    // its tool tips only for those.
    QWindow *handle = window->windowHandle();
    // First to the window's last pixel, so that the second call is a real move even if the pointer
    // was on the control already.
    QTest::mouseMove(handle, QPoint(window->width() - 1, window->height() - 1));
    QTest::mouseMove(handle, target->mapTo(window, target->rect().center()));
}

plat::String shownHint()
{
    // Qt has one tool tip for the whole application, so this tells what is shown, not which
    // control it belongs to.
    return QToolTip::isVisible() ? fromQ(QToolTip::text()) : plat::String();
}

plat::String accessibleDescription(plat::Image &image)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(plat::qt::widget(&image));
    return read ? fromQ(read->text(QAccessible::Description)) : plat::String();
}

// Qt hands a change to no one until a screen reader switches its
// accessibility on, which never happens offscreen.
int descriptionAnnouncements(plat::Image &)
{
    // Means that changes can't be counted here, unlike 0, which would say that none were
    // announced.
    return -1;
}

} // namespace contract
