// The component layer's own rules, apart from the window that uses them.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/qt/canvas.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fonts.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/memo.h"
#include "platform/random.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>
#include <QtTest>

using testing::q;
using testing::u;
using testing::widget;

using plat::qt::fromQ;
using plat::qt::toQ;
using testing::widget;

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

    void timerEnableKeepsCountdown();
    void timerTicksOnlyWithHandlerAndEnabled();

    void labelAutoSize();
    void memoShowLinesKeepsWhatIsThere_data();
    void memoShowLinesKeepsWhatIsThere();
    void groupBoxLooksLikeQtsOwn_data();
    void groupBoxLooksLikeQtsOwn();
    void hintsFollowTheirSwitch();

    void windowCanvasDiscardedWhileHidden();
    void windowCanvasErasedByMinimise();
    void windowCanvasKeepsTheOrderOfDrawings_data();
    void windowCanvasKeepsTheOrderOfDrawings();

    void randomIsUniformAndSeedable();
};

void TestPlatform::titleFromProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/stpole" << "stpole";
    QTest::newRow("cut at the first dot") << "/opt/x/StPole.v2.exe" << "Stpole";
    QTest::newRow("first letter kept, rest lowered") << "C:/Apps/PROJECT1.EXE" << "Project1";
    QTest::newRow("single letter") << "/bin/X" << "X";
}

void TestPlatform::titleFromProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(toQ(plat::Application::titleFromPath(fromQ(path))), title);
}

void TestPlatform::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a stop") << "No such file" << "No such file.";
    QTest::newRow("empty stays empty") << "" << "";
    QTest::newRow("already a stop") << "Done." << "Done.";
    QTest::newRow("exclamation is below the stop") << "Stop!" << "Stop!";
    QTest::newRow("trailing space is below the stop") << "x " << "x ";
    QTest::newRow("apostrophe is below the stop") << "''a''" << "''a''";
    QTest::newRow("digit is above the stop") << "code 2" << "code 2.";
    QTest::newRow("accented letter") << "Chyba ž" << "Chyba ž.";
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
    plat::Application::setReporter([&](const plat::String &, const plat::String &m) { shown << toQ(m); });
    bool after = false;
    plat::Application::dispatch([&] {
        throw plat::ConvertError(u"''x'' is not a valid integer value");
        after = true;
    });
    plat::Application::dispatch([] { throw std::runtime_error("out of memory"); });
    plat::Application::setReporter({});
    QVERIFY(!after);
    QCOMPARE(shown, QStringList({QStringLiteral("''x'' is not a valid integer value."),
                                 QStringLiteral("out of memory.")}));
}

void TestPlatform::errorBoxCopiesWithCtrlC()
{
    plat::qt::ErrorBox box(QStringLiteral("stpole"), QStringLiteral("''abc'' is not a valid integer value."));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("\nstpole\n")));
    QVERIFY(copied.contains(QStringLiteral("\n''abc'' is not a valid integer value.\n")));
    QVERIFY(box.isVisible());
}

void TestPlatform::timerEnableKeepsCountdown()
{
    plat::Timer timer(nullptr);
    const plat::qt::TimerObject *qtTimer = plat::qt::timer(&timer);
    int ticks = 0;
    timer.setOnTimer([&](plat::Component *) { ++ticks; });
    QVERIFY(qtTimer->isCounting());
    QTest::qWait(400);
    const int left = qtTimer->remainingMs();
    timer.setEnabled(true);
    QVERIFY(qtTimer->remainingMs() <= left);

    // Off, then on again: a fresh countdown.
    timer.setEnabled(false);
    QVERIFY(!qtTimer->isCounting());
    timer.setEnabled(true);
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
        if (++ticks == 2)
            timer.setEnabled(false);
    });
    QTRY_COMPARE(ticks, 2);
    QTest::qWait(80);
    QCOMPARE(ticks, 2);
}

void TestPlatform::labelAutoSize()
{
    plat::Label label(nullptr);
    label.setCaption(u"Label2");
    const int designWidth = label.width();
    QVERIFY(designWidth > 20 && designWidth < 40);
    QCOMPARE(label.height(), 13);

    // A caption set with word wrap on keeps the width unless a word is wider.
    label.setWordWrap(true);
    label.setCaption(u"a b c");
    QCOMPARE(label.width(), designWidth);
    QCOMPARE(widget(&label)->lines(), QStringList{QStringLiteral("a b c")});
    label.setCaption(u"Dimenzování statického pole:");
    QCOMPARE(label.lines().size(), 3);
    QVERIFY(label.width() > designWidth);
    QCOMPARE(label.height(), 3 * 13);

    label.setWordWrap(false);
    QCOMPARE(label.lines().size(), 1);
    QCOMPARE(label.height(), 13);
}

void TestPlatform::hintsFollowTheirSwitch()
{
    plat::Button control(nullptr);
    const QWidget &w = *widget(&control);
    control.setHint(u"nápověda");
    QVERIFY(w.toolTip().isEmpty());
    control.setShowHint(true);
    QCOMPARE(w.toolTip(), QStringLiteral("nápověda"));
    control.setShowHint(false);
    QVERIFY(w.toolTip().isEmpty());
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void TestPlatform::windowCanvasDiscardedWhileHidden()
{
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    control.canvas().moveTo(10, 10);
    control.canvas().lineTo(100, 10);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.grab().toImage().pixelColor(50, 10), form.color());

    control.canvas().lineTo(100, 90);
    QCOMPARE(form.grab().toImage().pixelColor(100, 50), QColor(Qt::black));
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

    struct Layer : plat::qt::CanvasSurface {
        QImage image{200, 100, QImage::Format_ARGB32_Premultiplied};
        QImage *acquireSurface() override { return &image; }
        void surfaceChanged(const QRect &) override {}
    } expected;
    expected.image.fill(Qt::transparent);
    plat::qt::ImageCanvas oracle(&expected);
    for (plat::Canvas *c : {&control.canvas(), static_cast<plat::Canvas *>(&oracle)}) {
        c->font = control.canvas().font;
        c->brush.color = plat::rgb(255, 255, 0);
    }
    for (QChar step : steps) {
        if (step == u'S') {
            form.resize(120, 40);
            QCoreApplication::sendPostedEvents();
            form.resize(200, 100);
            // A window-sized layer loses what lay beyond the smaller window.
            QPainter p(&expected.image);
            p.setCompositionMode(QPainter::CompositionMode_Clear);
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
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(form.canvasLayer(), expected.image);
    QImage onWindow(form.size(), QImage::Format_RGB32);
    onWindow.fill(form.color());
    QPainter(&onWindow).drawImage(0, 0, expected.image);
    QCOMPARE(form.grab().toImage().convertToFormat(QImage::Format_RGB32), onWindow);
}

void TestPlatform::randomIsUniformAndSeedable()
{
    plat::Random &r = plat::Random::instance();
    r.seed(99);
    QList<int> first;
    for (int n = 0; n < 20; ++n)
        first << r.next(100);
    r.seed(99);
    for (int n = 0; n < 20; ++n)
        QCOMPARE(r.next(100), first[n]);

    QList<int> counts(256, 0);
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
    QTest::addColumn<bool>("typed");     // the learner typed "before" in
    QTest::newRow("empty memo") << QString() << QStringLiteral("var|a|b") << false;
    QTest::newRow("the same lines") << QStringLiteral("var|a|b") << QStringLiteral("var|a|b") << false;
    QTest::newRow("fewer lines") << QStringLiteral("var|a|b|c") << QStringLiteral("var|a") << false;
    QTest::newRow("more lines") << QStringLiteral("var|a") << QStringLiteral("var|a|b|c") << false;
    QTest::newRow("one line differs") << QStringLiteral("var|a|b") << QStringLiteral("var|x|b") << false;
    QTest::newRow("first line differs") << QStringLiteral("help|a|b") << QStringLiteral("var|a|b") << false;
    QTest::newRow("an empty line") << QStringLiteral("var||b") << QStringLiteral("var|||b") << false;
    QTest::newRow("typed text") << QStringLiteral("var|ab") << QStringLiteral("var|a|b") << true;
    QTest::newRow("to a single line") << QStringLiteral("var|a") << QStringLiteral("var") << false;
}

void TestPlatform::memoShowLinesKeepsWhatIsThere()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, typed);
    const QStringList old = before.isNull() ? QStringList() : before.split(QLatin1Char('|'));
    const QStringList wanted = after.split(QLatin1Char('|'));

    QWidget window;
    window.setFont(plat::qt::qWindowFont());
    window.resize(400, 200);
    plat::qt::MemoWidget memo(&window);
    plat::qt::MemoWidget oracle(&window);
    for (plat::qt::MemoWidget *m : {&memo, &oracle})
        m->setGeometry(0, 0, 185, 150);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    memo.setLines(old);
    if (typed) {
        // The learner types a line break and a line at the end.
        memo.setLines({old.first()});
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText(QLatin1Char('\n') + old.mid(1).join(QLatin1Char('\n')));
        QCOMPARE(memo.lines(), old);
    }
    memo.showLines(wanted);
    // The way every listing used to be shown: the first line, then the rest.
    oracle.setLines({wanted.first()});
    for (qsizetype n = 1; n < wanted.size(); ++n)
        oracle.addLine(wanted[n]);

    QCOMPARE(memo.lines(), wanted);
    QCOMPARE(memo.textCursor().position(), 0);
    memo.clearFocus();
    oracle.hide();
    const QImage shown = memo.grab().toImage();
    oracle.show();
    memo.hide();
    QCOMPARE(shown, oracle.grab().toImage());
}

void TestPlatform::groupBoxLooksLikeQtsOwn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's groups") << QStringLiteral("Obsah pole") << QSize(81, 297);
    QTest::newRow("no title") << QString() << QSize(81, 297);
    QTest::newRow("wide") << QStringLiteral("Výstupní data") << QSize(300, 60);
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
    for (plat::qt::GroupBoxWidget *box : {&first, &second}) {
        box->setTitle(title);
        box->setGeometry(QRect(QPoint(box == &first ? size.width() + 10 : 2 * size.width() + 20, 7),
                               size));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = reference.grab().toImage();
    QCOMPARE(first.grab().toImage(), expected);
    QCOMPARE(second.grab().toImage(), expected);
    // And after a repaint, from the kept picture.
    second.repaint();
    QCOMPARE(second.grab().toImage(), expected);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
