// The component layer's own rules, apart from the window that uses them.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/memo.h"
#include "platform/strtoint.h"
#include "platform/textfile.h"
#include "platform/random.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using testing::q;
using testing::u;
using testing::widget;

using plat::qt::fromQ;
using plat::qt::toQ;
using testing::widget;

// The tests build plat controls directly, mostly on the stack and without a parent, and look at
// the Qt widget behind each one through widget() or plat::qt::timer(). Some state outlives a test:
// the clipboard, the current folder, the error reporter and the one random generator. Folder and
// reporter are put back by the tests that change them, and the generator is seeded before it is
// used.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void titleFromProgramPath_data();
    void titleFromProgramPath();
    void fullStopRule_data();
    void fullStopRule();
    void dispatchReportsAndCarriesOn();
    void errorBoxCopiesWithCtrlC();
    void windowsCarryTheProgramIcon();
    void errorBoxBelongsToTheShownWindow();
    void errorBoxShowsPlainText_data();
    void errorBoxShowsPlainText();
    void errorBoxStaysOnScreen();
    void fileErrorBoxShowsFolderAsText();
    void windows1250TableMatchesQt();

    void timerEnableKeepsCountdown();
    void timerTicksOnlyWithHandlerAndEnabled();

    void labelAutoSize();
    void memoShowLinesKeepsWhatIsThere_data();
    void memoShowLinesKeepsWhatIsThere();
    void groupBoxLooksLikeQtsOwn_data();
    void groupBoxLooksLikeQtsOwn();
    void hintsFollowTheirSwitch();
    void hintGoesAfterItsTime();

    void windowCanvasDiscardedWhileHidden();
    void windowCanvasErasedByMinimise();
    void windowCanvasKeepsTheOrderOfDrawings_data();
    void windowCanvasKeepsTheOrderOfDrawings();
    void windowCanvasLayerBoundedByScreen();

    void memoShowsAndCopiesExactly_data();
    void memoShowsAndCopiesExactly();

    void randomIsUniformAndSeedable();
};

// The steps run in order: the folder goes, the name is cut at its first dot, and all but the first
// letter is lowered. So /opt/x/StPole.v2.exe becomes StPole.v2.exe, then StPole, then Stpole.
void TestPlatform::titleFromProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/stpole"
                           << "stpole";
    QTest::newRow("cut at the first dot") << "/opt/x/StPole.v2.exe"
                                          << "Stpole";
    QTest::newRow("first letter kept, rest lowered") << "C:/Apps/PROJECT1.EXE"
                                                     << "Project1";
    QTest::newRow("single letter") << "/bin/X"
                                   << "X";
}

void TestPlatform::titleFromProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(toQ(plat::Application::titleFromPath(fromQ(path))), title);
}

// The rule compares the last character's code with that of the full stop, U+002E, and adds a stop
// only if the code is higher. The digit 2 is U+0032 and gets one; the exclamation mark U+0021, the
// space U+0020 and the apostrophe U+0027 are lower and get none. It is not a general test for
// punctuation.
void TestPlatform::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a stop") << "No such file"
                                        << "No such file.";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("already a stop") << "Done."
                                    << "Done.";
    QTest::newRow("exclamation is below the stop") << "Stop!"
                                                   << "Stop!";
    QTest::newRow("trailing space is below the stop") << "x "
                                                      << "x ";
    QTest::newRow("apostrophe is below the stop") << "''a''"
                                                  << "''a''";
    QTest::newRow("digit is above the stop") << "code 2"
                                             << "code 2.";
    QTest::newRow("accented letter") << "Chyba ž"
                                     << "Chyba ž.";
}

void TestPlatform::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(toQ(plat::Application::boxMessage(fromQ(message))), shown);
}

void TestPlatform::dispatchReportsAndCarriesOn()
{
    QStringList shown;
    QStringList steps;
    // The reporter takes the place of the box, so no window waits for a click. It receives the
    // message after the full stop rule: the texts thrown below have no stop, the ones compared at
    // the end do.
    plat::Application::setReporter(
        [&](const plat::String &, const plat::String &m) { shown << toQ(m); });
    plat::Application::dispatch([&] {
        steps << QStringLiteral("first handler");
        throw plat::ConvertError(u"''x'' is not a valid integer value");
    });
    // An exception from the standard library must be reported the same way as the layer's own
    // ConvertError.
    plat::Application::dispatch([] { throw std::runtime_error("out of memory"); });
    plat::Application::dispatch([&] { steps << QStringLiteral("next handler"); });
    // The reporter holds references to this function's locals and must go before they do. It is
    // cleared ahead of the comparisons because a failing QCOMPARE returns at once.
    plat::Application::setReporter({});
    QCOMPARE(steps, QStringList({QStringLiteral("first handler"), QStringLiteral("next handler")}));
    QCOMPARE(shown, QStringList({QStringLiteral("''x'' is not a valid integer value."),
                                 QStringLiteral("out of memory.")}));
}

void TestPlatform::errorBoxCopiesWithCtrlC()
{
    plat::qt::ErrorBox box(QStringLiteral("stpole"),
                           QStringLiteral("''abc'' is not a valid integer value."));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // The line ends on both sides demand that title and message each stand on a line of their own.
    QVERIFY(copied.contains(QStringLiteral("\nstpole\n")));
    QVERIFY(copied.contains(QStringLiteral("\n''abc'' is not a valid integer value.\n")));
    // Copying must not close the box.
    QVERIFY(box.isVisible());
}

void TestPlatform::windowsCarryTheProgramIcon()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    QVERIFY(icon.availableSizes().contains(QSize(128, 128)));
    // The drawing itself, pixel for pixel the pictures made from the SVG.
    for (int side : {64, 128}) {
        const QImage picture(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../packaging/icons/stpole-%1.png").arg(side));
        // Also catches a picture that failed to load, since a null QImage has size 0 x 0.
        QCOMPARE(picture.size(), QSize(side, side));
        // Both sides pass through a pixmap and end in ARGB32, so a difference in stored pixel
        // format or rounding does not count as a different drawing.
        QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32),
                 QPixmap::fromImage(picture).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    plat::Form control;
    plat::qt::ErrorBox box(QStringLiteral("stpole"), QStringLiteral("x"), widget(&control));
    // Equal cache keys mean that the window shares the application's icon and does not merely
    // carry one that looks alike.
    QCOMPARE(widget(&control)->windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(box.windowIcon().cacheKey(), icon.cacheKey());
}

void TestPlatform::errorBoxBelongsToTheShownWindow()
{
    plat::Form control;
    QWidget *form = widget(&control);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // No window active, as under a compositor that never activates ours.
    QApplication::setActiveWindow(nullptr);
    QWidget *owner = nullptr;
    // showErrorBox does not return until its box is closed, so this check has to be queued
    // beforehand. It runs inside the box's own event loop, notes the parent and closes the box;
    // without the close the test would hang. The owner is compared after the call, because a
    // QVERIFY in here leaves only the lambda.
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        owner = box->parentWidget();
        box->close();
    });
    plat::Application::showErrorBox(u"stpole", u"x");
    QCOMPARE(owner, form);
}

namespace {

using namespace Qt::StringLiterals;

// What the box shows around a part from outside that holds a right-to-left
// letter or a direction mark: first-strong isolate before it,
// pop-directional isolate after it.
QString isolated(const QString &outside)
{
    return u'\u2068' + outside + u'\u2069';
}

// Reads the label that QMessageBox uses for its text, found by Qt's object name for it, and so
// gets what is on the screen. A missing label gives an empty string, which fails the caller's
// comparison without a crash.
QString shownLabel(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    return label ? label->text() : QString();
}

// The box a rejected text gives, built as the dispatch point builds it.
std::unique_ptr<plat::qt::ErrorBox> convertErrorBox(const QString &typed)
{
    // The typed text must be one that strToInt rejects. If it is accepted, nothing is thrown and
    // the result is null, which the callers check before they use the box.
    try {
        plat::strToInt(u(typed));
    } catch (const plat::ConvertError &e) {
        // The two numbers mark where the typed part lies within the message. They still fit after
        // boxMessage, because a stop added at the end moves nothing before it.
        return std::make_unique<plat::qt::ErrorBox>(
            u"stpole"_s, q(plat::Application::boxMessage(e.message())), nullptr,
            qsizetype(e.outsideFrom()), qsizetype(e.outsideLength()));
    }
    return nullptr;
}

// The clipboard is cleared first, so a copy that does nothing returns an empty string and not the
// previous text.
QString copiedFrom(QWidget *box)
{
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

// The layout expected from Ctrl+C: a rule, the title, a rule, the message, a rule, the button and
// a last rule. Every part ends in a line feed, and three spaces follow the button's text.
QString copyFrame(const QString &message)
{
    const QString rule = u"---------------------------\n"_s;
    return rule + u"stpole\n"_s + rule + message + u'\n' + rule + u"OK   \n"_s + rule;
}

} // namespace

// Texts that Qt would take as markup show as typed, and do nothing: an image
// of /dev/zero or of a FIFO is never opened, nested tables are never laid out.
void TestPlatform::errorBoxShowsPlainText_data()
{
    // The box is expected to show the second column and to copy the first. The third tells whether
    // the shown part is wrapped in the isolating marks.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("setApart");
    QTest::newRow("image of /dev/zero")
        << u"<img src=/dev/zero>"_s << u"<img src=/dev/zero>"_s << false;
    QTest::newRow("image of a FIFO") << u"<img src=FIFO>"_s << u"<img src=FIFO>"_s << false;
    QTest::newRow("sixteen nested tables")
        << u"<table><tr><td>"_s.repeated(16) << u"<table><tr><td>"_s.repeated(16) << false;
    QTest::newRow("bold") << u"<b>5</b>"_s << u"<b>5</b>"_s << false;
    QTest::newRow("entity") << u"1&lt;2"_s << u"1&lt;2"_s << false;
    QTest::newRow("line break tag") << u"<br>7"_s << u"<br>7"_s << false;
    QTest::newRow("plain Czech") << u"dvanáct"_s << u"dvanáct"_s << false;
    QTest::newRow("right-to-left override") << u"\u202E12"_s << u"\u202E12"_s << true;
    QTest::newRow("Hebrew") << u"\u05E9\u05DC\u05D5\u05DD 12"_s << u"\u05E9\u05DC\u05D5\u05DD 12"_s
                            << true;
    // A typed pop-directional isolate would end the box's isolate early.
    QTest::newRow("isolate closed, then override") << u"\u2069\u202E12"_s << u"\u202E12"_s << true;
    // The typed text opens an isolate and never ends it. One U+2069 is added inside the part, so
    // that the mark placed after it by the box still closes the box's own isolate.
    QTest::newRow("isolate left open") << u"\u2067\u202E12"_s << u"\u2067\u202E12\u2069"_s << true;
    // Control characters appear as visible symbols: tab as U+2409, carriage return as U+240D, line
    // feed as U+240A. A typed line end therefore cannot break the message into several lines. The
    // clipboard still gets the original characters.
    QTest::newRow("tab and line end") << u"1\t2\r\n3"_s << u"1\u24092\u240D\u240A3"_s << false;
}

void TestPlatform::errorBoxShowsPlainText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, setApart);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // Opening a FIFO for reading blocks until something writes to it. A box that tried to load the
    // image named FIFO would hang here, and the name resolves because the temporary folder is now
    // the current one.
    QCOMPARE(::mkfifo("FIFO", 0644), 0);
    // Declared after dir and so destroyed before it: the process leaves the folder before the
    // folder is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });

    const auto box = convertErrorBox(typed);
    QVERIFY(box);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(shownLabel(*box), u"''"_s + (setApart ? isolated(shown) : shown)
                                   + u"'' is not a valid integer value."_s);
    // The copy carries the message as built, without the isolating marks.
    QCOMPARE(copiedFrom(box.get()),
             copyFrame(u"''"_s + typed + u"'' is not a valid integer value."_s));
}

// A 10 MB text: the box keeps its OK button on the screen, shows the start
// and the end of the text, and Ctrl+C still copies all of it.
void TestPlatform::errorBoxStaysOnScreen()
{
    // The marked start and end let the test tell which parts of the long text the box still shows.
    QString typed = u"začátek "_s;
    while (typed.size() < 10'000'000)
        typed += u"slovo1 slovo2\nslovo3 "_s;
    typed += u" konec"_s;
    const auto box = convertErrorBox(typed);
    QVERIFY(box);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    // Width and height are tested against the available area, which leaves out panels and docks.
    QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
             qPrintable(u"%1 x %2"_s.arg(box->width()).arg(box->height())));
    const QPushButton *ok = box->findChild<QPushButton *>();
    QVERIFY(ok && ok->isVisible());
    QVERIFY(QRect(QPoint(0, 0), box->size()).contains(ok->geometry()));
    const QString shown = shownLabel(*box);
    QVERIFY(shown.startsWith(u"''začátek slovo1"_s));
    QVERIFY(shown.endsWith(u" konec'' is not a valid integer value."_s));
    // The fixed words and the four apostrophes take 34 characters, so 40 leaves six for whatever
    // the shortening puts between the two ends.
    QVERIFY(std::size_t(shown.size()) <= plat::Application::ShownOutsideChars + 40);
    QCOMPARE(copiedFrom(box.get()),
             copyFrame(u"''"_s + typed + u"'' is not a valid integer value."_s));
}

// A folder's name is text from outside too.
void TestPlatform::fileErrorBoxShowsFolderAsText()
{
    QTemporaryDir dir;
    // The name holds a tag and an entity. Read as markup, it would lose the tag and turn the
    // entity into a bare ampersand.
    const QString folder = dir.path() + u"/<b>x&amp;y"_s;
    QVERIFY(QDir().mkdir(folder));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    // The temporary folder may be reached through a symbolic link, so the expected path is the
    // resolved one. The file is asked for by its bare name below, yet the message must give the
    // whole path.
    const QString path = QDir(folder).canonicalPath() + u"/StPoleInstr.txt"_s;
    try {
        // The new folder is empty, so the load has to throw. Coming back without an exception is a
        // failure of its own.
        plat::loadTextFile(u"StPoleInstr.txt");
        QFAIL("no error");
    } catch (const plat::FileOpenError &e) {
        plat::qt::ErrorBox box(u"stpole"_s, q(plat::Application::boxMessage(e.message())), nullptr,
                               qsizetype(e.outsideFrom()), qsizetype(e.outsideLength()));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A path of plain letters and markup needs no isolation.
        QCOMPARE(shownLabel(box),
                 u"Cannot open file \""_s + path + u"\". No such file or directory."_s);
        QCOMPARE(copiedFrom(&box),
                 copyFrame(u"Cannot open file \""_s + path + u"\". No such file or directory."_s));
    }
}

// The program's own Windows-1250 table against Qt's decoder (ICU), byte by
// byte, where this Qt has one.
void TestPlatform::windows1250TableMatchesQt()
{
    QStringDecoder icu("windows-1250");
    if (!icu.isValid())
        QSKIP("this Qt has no Windows-1250 decoder");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        // The view has an explicit length of one, so byte 0 is decoded as a character and not
        // taken for the end of a string.
        const QString ours = q(plat::decodeWindows1250(std::string_view(&c, 1)));
        // A new decoder for each byte keeps state or an error from one byte out of the next
        // result.
        QStringDecoder one("windows-1250");
        const QString theirs = one.decode(QByteArrayView(&c, 1));
        QVERIFY2(ours == theirs,
                 qPrintable(u"byte 0x%1: ours U+%2, Qt's U+%3"_s.arg(byte, 2, 16)
                                .arg(ours.at(0).unicode(), 4, 16)
                                .arg(theirs.isEmpty() ? 0 : theirs.at(0).unicode(), 4, 16)));
    }
}

void TestPlatform::timerEnableKeepsCountdown()
{
    plat::Timer timer(nullptr);
    const plat::qt::TimerObject *qtTimer = plat::qt::timer(&timer);
    int ticks = 0;
    timer.setOnTimer([&](plat::Component *) { ++ticks; });
    QVERIFY(qtTimer->isCounting());
    // Long enough to tell a running countdown from a fresh one, yet it must stay below the timer's
    // default interval, because no tick may have come by the end of the test.
    QTest::qWait(400);
    const int left = qtTimer->remainingMs();
    // Enabling a timer that is already on must not start it again, so the time left can only have
    // gone down.
    timer.setEnabled(true);
    QVERIFY(qtTimer->remainingMs() <= left);

    // Off, then on again: a fresh countdown.
    timer.setEnabled(false);
    QVERIFY(!qtTimer->isCounting());
    timer.setEnabled(true);
    // More time left than before the switch proves that the countdown began anew.
    QVERIFY(qtTimer->remainingMs() > left);
    QCOMPARE(ticks, 0);
}

void TestPlatform::timerTicksOnlyWithHandlerAndEnabled()
{
    plat::Timer timer(nullptr);
    timer.setInterval(20);
    QVERIFY(!plat::qt::timer(&timer)->isCounting()); // no handler bound yet
    int ticks = 0;
    timer.setOnTimer([&](plat::Component *sender) {
        QCOMPARE(sender, static_cast<plat::Component *>(&timer));
        // The second tick turns the timer off from inside its own handler, which must be possible
        // while the tick is still being delivered.
        if (++ticks == 2)
            timer.setEnabled(false);
    });
    QTRY_COMPARE(ticks, 2);
    // Four intervals of 20 ms. A timer still running would have raised the count by now.
    QTest::qWait(80);
    QCOMPARE(ticks, 2);
}

void TestPlatform::labelAutoSize()
{
    plat::Label label(nullptr);
    label.setCaption(u"Label2");
    const int designWidth = label.width();
    // The width depends on the font's metrics, so only a range is tested. The height is exact: 13
    // pixels per line.
    QVERIFY(designWidth > 20 && designWidth < 40);
    QCOMPARE(label.height(), 13);

    // A caption set with word wrap on keeps the width unless a word is wider.
    label.setWordWrap(true);
    label.setCaption(u"a b c");
    QCOMPARE(label.width(), designWidth);
    QCOMPARE(widget(&label)->lines(), QStringList{QStringLiteral("a b c")});
    label.setCaption(u"Dimenzování statického pole:");
    // Each of the three words gets a line of its own. The label grew just because its longest word
    // is wider than the old width, and the height follows the lines: 3 x 13 = 39.
    QCOMPARE(label.lines().size(), 3);
    QVERIFY(label.width() > designWidth);
    QCOMPARE(label.height(), 3 * 13);

    // Turning the wrap off lays the same caption out again at once, without a new setCaption.
    label.setWordWrap(false);
    QCOMPARE(label.lines().size(), 1);
    QCOMPARE(label.height(), 13);
}

void TestPlatform::hintsFollowTheirSwitch()
{
    plat::Button control(nullptr);
    const QWidget &w = *widget(&control);
    // The hint is stored while the switch is off and shows up as a tooltip only once it is on. The
    // next test sets the two in the opposite order, so both orders are covered.
    control.setHint(u"nápověda");
    QVERIFY(w.toolTip().isEmpty());
    control.setShowHint(true);
    QCOMPARE(w.toolTip(), QStringLiteral("nápověda"));
    control.setShowHint(false);
    QVERIFY(w.toolTip().isEmpty());
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void TestPlatform::hintGoesAfterItsTime()
{
    plat::Button control(nullptr);
    QWidget &w = *widget(&control);
    w.resize(100, 40);
    control.setShowHint(true);
    control.setHint(u"nápověda");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Stands in for a mouse resting on the button. Sent directly, it does not have to wait for the
    // wake-up delay.
    QHelpEvent rest(QEvent::ToolTip, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &rest);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("nápověda"));
    // The hint should last 2.5 s. It must still be there at 2.2 s, and the following wait of at
    // most 0.8 s lets it go by about 3 s, so both too short and too long a time fail.
    QTest::qWait(2200);
    QVERIFY(QToolTip::isVisible());
    // Shown 2.5 s, so it no longer hides the controls beneath it.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 800);
}

void TestPlatform::windowCanvasDiscardedWhileHidden()
{
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    // This line is drawn before the window is shown and must be lost. The pixel at (50, 10) lies
    // on it and is expected in the window's colour.
    control.canvas().moveTo(10, 10);
    control.canvas().lineTo(100, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.grab().toImage().pixelColor(50, 10), form.color());

    // The pen position outlives the lost drawing: the line starts at (100, 10), where the first
    // one ended, and so passes through (100, 50).
    control.canvas().lineTo(100, 90);
    QCOMPARE(form.grab().toImage().pixelColor(100, 50), QColor(Qt::black));
    // Hiding throws the drawing away, and showing the window again does not bring it back.
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.grab().toImage().pixelColor(100, 50), form.color());
}

void TestPlatform::windowCanvasErasedByMinimise()
{
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    control.canvas().moveTo(20, 50);
    control.canvas().lineTo(180, 50);
    QCOMPARE(form.grab().toImage().pixelColor(90, 50), QColor(Qt::black));
    form.showMinimized();
    control.canvas().lineTo(180, 90); // drawn while minimised: lost
    form.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Of the two pixels, (90, 50) lies on the line drawn before minimising and (180, 70) on the
    // one drawn during it. Both must have the window's colour.
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.pixelColor(90, 50), form.color());
    QCOMPARE(shot.pixelColor(180, 70), form.color());
}

void TestPlatform::windowCanvasKeepsTheOrderOfDrawings_data()
{
    // L: a wide blue line, M: a thin black one crossing it, T: text over
    // both, S: the window made smaller and larger again.
    QTest::addColumn<QString>("steps");
    QTest::newRow("line, then text over it") << QStringLiteral("LT");
    QTest::newRow("text, then a line over it") << QStringLiteral("TL");
    QTest::newRow("the same line again over text") << QStringLiteral("LTL");
    QTest::newRow("crossing lines repeated") << QStringLiteral("LMLM");
    QTest::newRow("text between lines") << QStringLiteral("LTM");
    QTest::newRow("lines cut by a smaller window") << QStringLiteral("LMS");
    QTest::newRow("text over the same text") << QStringLiteral("TT");
    QTest::newRow("text, a line, the text again") << QStringLiteral("TLT");
}

// Lines and texts are kept as drawings, other drawings as pixels: whatever
// the mix, the window shows what drawing them all in order on one layer
// shows.
void TestPlatform::windowCanvasKeepsTheOrderOfDrawings()
{
    QFETCH(QString, steps);
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A surface with one fixed image and no window behind it. The oracle canvas draws each step
    // straight onto it, which gives the plain result that the window's mix of kept drawings and
    // pixels has to match.
    struct Layer : plat::qt::CanvasSurface {
        QImage image{200, 100, QImage::Format_ARGB32_Premultiplied};
        QImage *acquireSurface() override { return &image; }
        void surfaceChanged(const QRect &) override {}
    } expected;
    expected.image.fill(Qt::transparent);
    plat::qt::ImageCanvas oracle(&expected);
    // Both canvases start with the same font and brush, so a difference can come only from the way
    // the drawings are kept.
    for (plat::Canvas *c : {&control.canvas(), static_cast<plat::Canvas *>(&oracle)}) {
        c->font = control.canvas().font;
        c->brush.color = plat::rgb(255, 255, 0);
    }
    for (QChar step : steps) {
        if (step == u'S') {
            form.resize(120, 40);
            // Delivers the events posted for the smaller size before the window grows again, so
            // that the two resizes do not pass as one.
            QCoreApplication::sendPostedEvents();
            form.resize(200, 100);
            // A window-sized layer loses what lay beyond the smaller window.
            QPainter p(&expected.image);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            // The clip is the full area without the 120 x 40 that stayed visible, so clearing
            // wipes just the strips to the right and below.
            p.setClipRegion(QRegion(0, 0, 200, 100) - QRegion(0, 0, 120, 40));
            p.fillRect(0, 0, 200, 100, Qt::transparent);
            continue;
        }
        for (plat::Canvas *c : {&control.canvas(), static_cast<plat::Canvas *>(&oracle)}) {
            if (step == u'L') {
                c->pen = plat::Pen{plat::rgb(0, 0, 255), 3};
                c->moveTo(10, 50);
                c->lineTo(190, 50);
            } else if (step == u'M') {
                c->pen = plat::Pen{plat::rgb(0, 0, 0), 1};
                c->moveTo(60, 20);
                c->lineTo(70, 95);
            } else {
                c->textOut(40, 44, u"Xy");
            }
        }
        // Events posted by one drawing are handled before the next, so the window does not see all
        // steps only at the end.
        QCoreApplication::sendPostedEvents();
    }
    // Compares the layer alone first, with its transparency. The check after it lays the expected
    // image over the window's colour and compares that with what the window really paints.
    QCOMPARE(form.canvasLayer(), expected.image);
    QImage onWindow(form.size(), QImage::Format_RGB32);
    onWindow.fill(form.color());
    QPainter(&onWindow).drawImage(0, 0, expected.image);
    QCOMPARE(form.grab().toImage().convertToFormat(QImage::Format_RGB32), onWindow);
}

// Stretched far beyond the screen, the window keeps a layer no larger than
// the screen, and the layer shrinks again with the window.
void TestPlatform::windowCanvasLayerBoundedByScreen()
{
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The virtual size spans all screens of the desktop, and the pixel ratio turns it into device
    // pixels, the unit of the layer.
    const QSize screen = form.screen()->virtualSize() * form.devicePixelRatioF();
    form.resize(32767, 32767);
    control.canvas().moveTo(20, 50);
    control.canvas().lineTo(180, 50);
    QVERIFY2(form.canvasLayer().width() <= screen.width()
                 && form.canvasLayer().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(form.canvasLayer().width())
                            .arg(form.canvasLayer().height())));
    form.resize(200, 100);
    QCOMPARE(form.canvasLayer().size(), QSize(200, 100) * form.devicePixelRatioF());
    // The line was drawn while the window was huge and lies wholly within 200 x 100, so it must
    // survive the shrinking.
    QCOMPARE(form.grab().toImage().pixelColor(90, 50), QColor(Qt::black));
}

namespace {

// Adds whole pieces only, so the result can be shorter than size: six characters up to 20 give
// three copies, 18 in all. Stopping between pieces keeps a letter together with its accent and a
// surrogate pair in one. The piece must not be empty, or the loop would not end.
QString repeatTo(const QString &piece, qsizetype size)
{
    QString text;
    text.reserve(size);
    while (text.size() + piece.size() <= size)
        text += piece;
    return text;
}

} // namespace

// Texts of every shape up to the size of the largest data file: shown at
// once (the memo is not blank), and Ctrl+A Ctrl+C copies exactly the text,
// also a part of it chosen across the memo's own block cuts.
void TestPlatform::memoShowsAndCopiesExactly_data()
{
    const qsizetype limit = qsizetype(plat::MaxTextFileSize);
    QTest::addColumn<QString>("text");
    QTest::newRow("listing") << u"var\n  Pole:array[0..10] of integer;"_s;
    QTest::newRow("final line end") << u"a\nb\n"_s;
    QTest::newRow("one line, no spaces") << QString(limit, u'x');
    QTest::newRow("one line with spaces") << repeatTo(u"slovo "_s, limit);
    // Each piece has two letters with a combining caron and one character made of two UTF-16
    // units. A block cut inside any of them would spoil what is shown or copied.
    QTest::newRow("Czech letters with accents, no spaces")
        << repeatTo(u"z\u030Cr\u030C\U0001D11E"_s, limit / 2);
    QTest::newRow("short lines") << repeatTo(u"Pole je řada proměnných stejného typu.\n"_s, limit);
    QTest::newRow("empty lines") << QString(limit, u'\n');
    // These separators belong to the text and must come back in the copy, unlike the cuts that the
    // memo makes for itself.
    QTest::newRow("line separators of the text's own") << repeatTo(u"a\u2028"_s, limit / 4);
    QString mix;
    // A round adds 57 991 characters: short lines, one very long word, a run of empty lines and a
    // long line with spaces. The last round may go past a quarter of the limit by less than that.
    while (mix.size() < limit / 4)
        mix += repeatTo(u"krátký řádek\n"_s, 5000) + QString(30000, u'y') + QString(3000, u'\n')
               + repeatTo(u"slovo "_s, 20000) + u'\n';
    QTest::newRow("a mix") << mix;
}

void TestPlatform::memoShowsAndCopiesExactly()
{
    QFETCH(QString, text);
    QWidget form;
    form.resize(500, 300);
    plat::qt::MemoWidget memo(&form);
    memo.setGeometry(10, 10, 490, 209);
    memo.setVerticalScrollBar(true);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    memo.replaceText(text);
    QCOMPARE(memo.text(), text);

    // Something is drawn where the text starts, unless it starts with a line end.
    if (!text.startsWith(u'\n')) {
        // Looks at the top left 60 x 16 pixels, where the first characters stand. One pixel unlike
        // the background is enough.
        const QImage shot = memo.viewport()->grab().toImage();
        const QColor base = memo.color();
        bool inked = false;
        for (int y = 0; y < 16 && !inked; ++y) {
            for (int x = 0; x < 60 && !inked; ++x)
                inked = shot.pixelColor(x, y) != base;
        }
        QVERIFY(inked);
    }

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text() == text);

    // A part from the middle of the text to near its end.
    const qsizetype from = text.size() / 3;
    const qsizetype to = text.size() - text.size() / 5;
    QTextCursor cursor = memo.textCursor();
    QTextCursor probe(memo.document());
    probe.movePosition(QTextCursor::End);
    const int documentEnd = probe.position();
    // Document positions run ahead of text positions by the cuts before them.
    const int extra = documentEnd - int(text.size());
    // Takes the cuts as evenly spread, a third of them before the start and four fifths before the
    // end. With 3000 characters and 6 cuts, 1000 becomes 1002 and 2400 becomes 2404. Real cuts may
    // lie unevenly, so the checks below allow an error of extra in either direction; without cuts
    // they are exact.
    cursor.setPosition(int(from) + extra * 1 / 3);
    cursor.setPosition(int(to) + extra * 4 / 5, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    QApplication::clipboard()->clear();
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    const QString part = QApplication::clipboard()->text();
    // The search starts at the earliest place allowed. These texts repeat themselves, and a search
    // from the beginning would find an earlier copy of the same part.
    const qsizetype found = text.indexOf(part, std::max<qsizetype>(0, from - extra));
    QVERIFY(found >= from - extra && found <= from + extra);
    QVERIFY(part.size() >= to - from - extra && part.size() <= to - from + extra);

    // The end of the text is reachable, and the caret stands after its last character.
    memo.moveCursor(QTextCursor::End);
    QCOMPARE(memo.textCursor().position(), documentEnd);
}

void TestPlatform::randomIsUniformAndSeedable()
{
    plat::Random &r = plat::Random::instance();
    r.seed(99);
    QList<int> first;
    for (int n = 0; n < 20; ++n)
        first << r.next(100);
    // The same seed must give the same 20 values again, in the same order.
    r.seed(99);
    for (int n = 0; n < 20; ++n)
        QCOMPARE(r.next(100), first[n]);

    QList<int> counts(256, 0);
    // 51 200 draws over 256 values make 200 per value on average, with a standard deviation of
    // about 14. The limits of 100 and 320 lie seven or more deviations away, and the fixed seed
    // makes every run alike.
    for (int n = 0; n < 256 * 200; ++n) {
        const int v = r.next(256);
        QVERIFY(v >= 0 && v < 256);
        ++counts[v];
    }
    for (int c : counts)
        QVERIFY2(c > 100 && c < 320, qPrintable(QString::number(c)));
}

void TestPlatform::memoShowLinesKeepsWhatIsThere_data()
{
    QTest::addColumn<QString>("before"); // lines split at "|"
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("typed");    // the learner typed "before" in
    QTest::addColumn<bool>("scrolled"); // and scrolled to its end
    // The null string stands for a memo with no lines. An empty string that is not null would
    // split into one empty line.
    QTest::newRow("empty memo") << QString() << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("the same lines")
        << QStringLiteral("var|a|b") << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("fewer lines") << QStringLiteral("var|a|b|c") << QStringLiteral("var|a") << false
                                 << false;
    QTest::newRow("more lines") << QStringLiteral("var|a") << QStringLiteral("var|a|b|c") << false
                                << false;
    QTest::newRow("one line differs")
        << QStringLiteral("var|a|b") << QStringLiteral("var|x|b") << false << false;
    QTest::newRow("first line differs")
        << QStringLiteral("help|a|b") << QStringLiteral("var|a|b") << false << false;
    QTest::newRow("an empty line")
        << QStringLiteral("var||b") << QStringLiteral("var|||b") << false << false;
    QTest::newRow("typed text") << QStringLiteral("var|ab") << QStringLiteral("var|a|b") << true
                                << false;
    QTest::newRow("to a single line")
        << QStringLiteral("var|a") << QStringLiteral("var") << false << false;
    // Twenty lines, more than the memo's height of 150 shows, so that there is something to
    // scroll.
    const QString many = QStringLiteral("var|a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q|r|s");
    QTest::newRow("scrolled down") << many << QStringLiteral("var|x") << false << true;
    QTest::newRow("scrolled, the same start")
        << many << QStringLiteral("var|a|b|x") << false << true;
    // The carriage return sits inside one list entry, and the memo has to report that entry back
    // as a single line.
    QTest::newRow("a new line holding a carriage return")
        << QStringLiteral("var|a") << QStringLiteral("var|a\rb|c") << false << false;
    QTest::newRow("a new line holding a paragraph separator")
        << QStringLiteral("var|a") << (QStringLiteral("var|a") + QChar::ParagraphSeparator + u'b')
        << false << false;
    QTest::newRow("a new line over a block's length")
        << QStringLiteral("var|a") << (QStringLiteral("var|") + QString(3000, u'w')) << false
        << false;
}

void TestPlatform::memoShowLinesKeepsWhatIsThere()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, typed);
    QFETCH(bool, scrolled);
    const QStringList old = before.isNull() ? QStringList() : before.split(QLatin1Char('|'));
    const QStringList wanted = after.split(QLatin1Char('|'));

    QWidget window;
    window.setFont(plat::qt::qWindowFont());
    window.resize(400, 200);
    plat::qt::MemoWidget memo(&window);
    plat::qt::MemoWidget oracle(&window);
    // Both memos have the same place and size, so their pictures can be compared pixel by pixel.
    for (plat::qt::MemoWidget *m : {&memo, &oracle})
        m->setGeometry(0, 0, 185, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    memo.setLines(old);
    if (typed) {
        // The learner types a line break and a line at the end.
        memo.setLines({old.first()});
        memo.moveCursor(QTextCursor::End);
        // Inserted through the editor and not through setLines, so the memo holds a text that it
        // did not lay out as a listing. Its lines must still read the same before showLines is
        // tried.
        memo.insertPlainText(QLatin1Char('\n') + old.mid(1).join(QLatin1Char('\n')));
        QCOMPARE(memo.lines(), old);
    }
    if (scrolled) {
        memo.moveCursor(QTextCursor::End);
        QVERIFY(memo.verticalScrollBar()->value() > 0);
    }
    memo.showLines(wanted);
    // The way every listing used to be shown: the first line, then the rest.
    oracle.setLines({wanted.first()});
    for (qsizetype n = 1; n < wanted.size(); ++n)
        oracle.addLine(wanted[n]);

    QCOMPARE(memo.lines(), wanted);
    // Whatever was there before, the caret and the scroll bar end at the top, even when the start
    // of the old text was kept.
    QCOMPARE(memo.textCursor().position(), 0);
    QCOMPARE(memo.verticalScrollBar()->value(), 0);
    memo.clearFocus();
    // The memos lie on top of each other, so each is grabbed with the other hidden. Focus is
    // dropped first because a caret in one picture would make them differ.
    oracle.hide();
    const QImage shown = memo.grab().toImage();
    oracle.show();
    memo.hide();
    QCOMPARE(shown, oracle.grab().toImage());
    // The copy shows whether the document itself is right, such as a block cut that must not turn
    // into a line end.
    memo.selectAll();
    memo.copy();
    QCOMPARE(QApplication::clipboard()->text(), wanted.join(QLatin1Char('\n')));
}

void TestPlatform::groupBoxLooksLikeQtsOwn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's groups") << QStringLiteral("Obsah pole") << QSize(81, 297);
    QTest::newRow("no title") << QString() << QSize(81, 297);
    QTest::newRow("wide") << QStringLiteral("Výstupní data") << QSize(300, 60);
    // Smaller than its own title and frame, where sizes worked out from the box could fall below
    // zero.
    QTest::newRow("tiny") << QStringLiteral("x") << QSize(5, 5);
}

// The frame is painted once and copied; every copy must show what Qt's own
// group box paints.
void TestPlatform::groupBoxLooksLikeQtsOwn()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget window;
    window.setFont(plat::qt::qWindowFont());
    window.resize(size.width() * 3 + 40, size.height() + 20);
    QGroupBox reference(title, &window);
    reference.setAutoFillBackground(true);
    plat::qt::GroupBoxWidget first(&window);
    plat::qt::GroupBoxWidget second(&window);
    reference.setGeometry(QRect(QPoint(0, 0), size));
    // Two boxes with the same title and size, so the second can be served from the picture kept
    // for the first. For a width of 81 they stand at x = 91 and 182, clear of the reference at 0.
    // The offset of 7 downwards keeps a position in the box apart from one in the window.
    for (plat::qt::GroupBoxWidget *box : {&first, &second}) {
        box->setTitle(title);
        box->setGeometry(
            QRect(QPoint(box == &first ? size.width() + 10 : 2 * size.width() + 20, 7), size));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = reference.grab().toImage();
    QCOMPARE(first.grab().toImage(), expected);
    QCOMPARE(second.grab().toImage(), expected);
    // And after a repaint, from the kept picture.
    second.repaint();
    QCOMPARE(second.grab().toImage(), expected);
    // A repaint of a few scattered rectangles, as rows shown inside the group
    // ask for, lands in the window exactly where Qt's own would.
    QRegion scattered;
    // Strips 9 pixels high, one every 23, over the middle half of the width. A box of 81 x 297
    // gets 13 of them, each starting at x = 20 and 41 wide. In the tiny box the single strip
    // reaches past the edge and is clipped.
    for (int y = 0; y < size.height(); y += 23)
        scattered += QRect(size.width() / 4, y, size.width() / 2 + 1, 9);
    second.repaint(scattered);
    // Takes the window's pixels from the screen. QWidget::grab would paint the box anew in full
    // and hide a strip that landed in the wrong place.
    const QImage shown = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
    const QRect place = second.geometry();
    // The screen picture is measured in device pixels, so position and size are scaled by its
    // ratio before the cut. The expected image takes on the same format, since QImage compares
    // unequal across formats.
    QCOMPARE(shown.copy(QRect(place.topLeft() * shown.devicePixelRatio(),
                              place.size() * shown.devicePixelRatio())),
             expected.convertToFormat(shown.format()));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
