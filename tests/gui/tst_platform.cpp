// The component layer's own rules, apart from the window that uses them.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/qt/errorbox.h"
#include "platform/random.h"

#include <QApplication>
#include <QClipboard>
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
    void hintsFollowTheirSwitch();

    void windowCanvasDiscardedWhileHidden();
    void windowCanvasErasedByMinimise();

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

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
