// Hints on Qt: shown only while their switch is on, and gone after their time.
#include "support/guifixture.h"

#include "platform/application.h"

#include <QApplication>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

using testing::widget;

class TestHints : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void hintsFollowTheirSwitch();
    void hintGoesAfterItsTime();
};

void TestHints::hintsFollowTheirSwitch()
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

void TestHints::hintGoesAfterItsTime()
{
    plat::Button control(nullptr);
    QWidget &w = *widget(&control);
    w.resize(100, 40);
    control.setShowHint(true);
    control.setHint(u"nápověda");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QHelpEvent rest(QEvent::ToolTip, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &rest);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("nápověda"));
    QTest::qWait(2200);
    QVERIFY(QToolTip::isVisible());
    // Shown 2.5 s, so it no longer hides the controls beneath it.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 800);
}

QTEST_MAIN(TestHints)
#include "tst_hints.moc"
