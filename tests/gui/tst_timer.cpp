// The timer on Qt: switching it keeps or starts the countdown; it ticks only
// with a handler and while enabled.
#include "support/guifixture.h"

#include <QtTest>

class TestTimer : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void timerEnableKeepsCountdown();
    void timerTicksOnlyWithHandlerAndEnabled();
};

void TestTimer::timerEnableKeepsCountdown()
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

void TestTimer::timerTicksOnlyWithHandlerAndEnabled()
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

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
