// At a scale factor of 2 (a projector or a 192-dpi screen) the window keeps
// its logical layout and draws the chart and figure at full resolution.
#include "support/guifixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using testing::widget;

using testing::GuiFixture;

namespace {

// The window as it looks at one device pixel per logical pixel.
QImage renderAtScaleOne(QWidget *w)
{
    QImage image(w->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    w->render(&image);
    return image;
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutStaysLogical();
    void captionsFit();
    void drawingsAreCrispAndInPlace();
};

void TestHiDpi::initTestCase()
{
    testing::initGuiTests();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHiDpi::layoutStaysLogical()
{
    GuiFixture f;
    TForm1 *form = f.form();
    QCOMPARE(widget(form)->size(),
             QSize(800, 600) - (widget(form)->frameGeometry().size() - widget(form)->size()));
    QCOMPARE(widget(form->GroupBox1)->geometry(), QRect(450, 260, 81, 297));
    QCOMPARE(widget(form->valueBox(10))->geometry(), QRect(16, 264, 49, 21));
    QCOMPARE(widget(form->Image1)->size(), QSize(178, 156));
}

void TestHiDpi::captionsFit()
{
    GuiFixture f;
    for (auto *button : widget(f.form())->findChildren<QPushButton *>()) {
        const int text = QFontMetrics(button->font()).horizontalAdvance(button->text());
        QVERIFY2(text + 6 <= button->width(), qPrintable(button->text()));
    }
}

void TestHiDpi::drawingsAreCrispAndInPlace()
{
    GuiFixture f;
    TForm1 *form = f.form();
    widget(form->Edit14)->setText(QStringLiteral("60"));
    QTest::mouseClick(widget(form->writeButton(4)), Qt::LeftButton);
    form->Timer1Timer(nullptr);

    const QImage hi = widget(form)->grab().toImage();
    QCOMPARE(hi.devicePixelRatio(), 2.0);
    const QImage one = renderAtScaleOne(widget(form));

    // Solid areas sampled at logical points: same colour at both scales, and
    // both device pixels of a logical pixel agree (no blurring).
    const QPoint image(9, 390);
    const QList<QPoint> points{
        image + QPoint(100, 30),          // chart background
        image + QPoint(14 * 4 + 16, 110), // inside the bar of cell 4
        QPoint(310, 300),                 // left riser in the gap
        QPoint(450 + 30, 260 + 24 + 10),  // value box of cell 0
    };
    for (const QPoint &p : points) {
        const QColor expected = one.pixelColor(p);
        QCOMPARE(hi.pixelColor(2 * p), expected);
        QCOMPARE(hi.pixelColor(2 * p + QPoint(1, 1)), expected);
    }
    QCOMPARE(one.pixelColor(image + QPoint(14 * 4 + 16, 110)), QColor(155, 0, 0));
    QCOMPARE(one.pixelColor(310, 300), QColor(0, 0, 255));
    // The bar's black outline is one logical pixel: two device pixels wide.
    const int outline = 2 * (image.x() + 14 * 4 + 14);
    QCOMPARE(hi.pixelColor(outline, 2 * (image.y() + 110)), QColor(Qt::black));
    QCOMPARE(hi.pixelColor(outline + 1, 2 * (image.y() + 110)), QColor(Qt::black));
    QCOMPARE(hi.pixelColor(outline + 2, 2 * (image.y() + 110)), QColor(155, 0, 0));
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
