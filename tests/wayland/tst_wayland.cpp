// The real window under a Wayland compositor that draws the window's frame
// itself (weston). Its frame becomes known only once the window is on
// screen, and the window's outer size, which the banner's place is worked
// out from, must still come out as designed.
#include "support/guifixture.h"

#include <QGuiApplication>
#include <QtTest>

using testing::GuiFixture;
using testing::widget;

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void outerSizeIsTheDesignedOne();
};

void TestWayland::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QSKIP("needs a Wayland compositor (run through run-under-weston.sh)");
    testing::initGuiTests();
}

void TestWayland::outerSizeIsTheDesignedOne()
{
    GuiFixture f;
    QWidget *window = widget(f.form());
    // The compositor draws a frame: without one this test would prove nothing.
    QTRY_VERIFY(window->frameGeometry().size() != window->size());
    QTRY_COMPARE(window->frameGeometry().size(), QSize(800, 600));
    QCOMPARE(f.form()->outerWidth(), 800);
    QCOMPARE(f.form()->outerHeight(), 600);
    // The frame takes its share of the outer size from the client area.
    QVERIFY(window->width() < 800);
    QVERIFY(window->height() < 600);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
