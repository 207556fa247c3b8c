// The window's canvas on Qt: lost while hidden, erased by minimising, the
// order of drawings kept, the layer bounded by the screen.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/canvas.h"
#include "platform/qt/form.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

using testing::widget;

class TestFormCanvas : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void windowCanvasDiscardedWhileHidden();
    void windowCanvasErasedByMinimise();
    void windowCanvasKeepsTheOrderOfDrawings_data();
    void windowCanvasKeepsTheOrderOfDrawings();
    void windowCanvasLayerBoundedByScreen();
};

void TestFormCanvas::windowCanvasDiscardedWhileHidden()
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

void TestFormCanvas::windowCanvasErasedByMinimise()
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

void TestFormCanvas::windowCanvasKeepsTheOrderOfDrawings_data()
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
void TestFormCanvas::windowCanvasKeepsTheOrderOfDrawings()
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

// Stretched far beyond the screen, the window keeps a layer no larger than
// the screen, and the layer shrinks again with the window.
void TestFormCanvas::windowCanvasLayerBoundedByScreen()
{
    plat::Form control;
    plat::qt::FormWidget &form = *widget(&control);
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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
    QCOMPARE(form.grab().toImage().pixelColor(90, 50), QColor(Qt::black));
}

QTEST_MAIN(TestFormCanvas)
#include "tst_formcanvas.moc"
