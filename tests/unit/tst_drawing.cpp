#include "drawing/banner.h"
#include "drawing/barchart.h"
#include "drawing/dataflow.h"
#include "platform/qt/canvas.h"
#include "platform/qt/convert.h"
#include "platform/raster.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>
#include <algorithm>
#include <limits>

// The chart, the data-flow figure and the banner drawn on plain bitmaps, so
// every pixel can be checked without a window.
namespace {

class Bitmap : public plat::qt::CanvasSurface {
public:
    Bitmap(int w, int h, QColor fill) : image(w, h, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(fill);
    }
    QImage *acquireSurface() override { return &image; }
    void surfaceChanged(const QRect &) override {}

    QColor at(int x, int y) const { return image.pixelColor(x, y); }
    QImage image;
};

const QColor Background(255, 255, 225);
const QColor BarFill(155, 0, 0);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Blue(0, 0, 255);

constexpr int ChartW = 178;
constexpr int ChartH = 156;

// Whether anything but the background shows in the rectangle.
bool hasInk(const QImage &img, QRect r, QColor background)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != background)
                return true;
    return false;
}

// A label's box under cell k; wide enough for "10", short of the next cell.
QRect labelArea(int k)
{
    return QRect(14 * k + 12, 141, 13, 12);
}

bool isBlueInk(QColor c)
{
    // Text antialiased on white: the blue channel stays full, red and green
    // fall together.
    return c.blue() == 255 && c.red() == c.green();
}

// Pixel-sized, so metrics are the same on the bitmap and on the screen.
plat::Font chartFont()
{
    return plat::Font{u"", 11, plat::Color{}, false};
}

QColor q(plat::Color c)
{
    return plat::qt::toQ(c);
}

QPoint q(plat::Point p)
{
    return QPoint(p.x, p.y);
}

plat::Color col(const QColor &c)
{
    return plat::qt::fromQ(c);
}

} // namespace

Q_DECLARE_METATYPE(drawing::FigureGeometry)

class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void barSpan_data();
    void barSpan();
    void chartDrawsOnlyTheRange_data();
    void chartDrawsOnlyTheRange();
    void titleIsBlueInWhiteBoxAndLeavesFontBlack();
    void labelsUseTheCurrentFontColour();

    void widePenIsCentredOnItsLine_data();
    void widePenIsCentredOnItsLine();
    void thinPenLeavesOutTheEndPoint_data();
    void thinPenLeavesOutTheEndPoint();
    void linesAreTheCoreRastersPixels_data();
    void linesAreTheCoreRastersPixels();
    void dataFlowFigure_data();
    void dataFlowFigure();

    void creditTextHasTwentyCharacters();
    void bannerTypesOneCharacterPerTick();
    void bannerNewShadeEveryTwentyTicks();
};

// ---------------------------------------------------------------- chart

void TestDrawing::barSpan_data()
{
    QTest::addColumn<qint32>("value");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<bool>("outlinedAtFirst");
    QTest::addColumn<bool>("outlinedAtLast");

    // A bar spans rows min(140, 140 - v) .. max(140, 140 - v) - 1, outlined
    // on both ends, cut off at the edges of the bitmap.
    QTest::newRow("positive 50") << 50 << 90 << 139 << true << true;
    QTest::newRow("one") << 1 << 139 << 139 << true << true;
    QTest::newRow("140 reaches the top edge") << 140 << 0 << 139 << true << true;
    QTest::newRow("141 cut at the top") << 141 << 0 << 139 << false << true;
    QTest::newRow("1000 fills the column") << 1000 << 0 << 139 << false << true;
    QTest::newRow("-5 hangs below") << -5 << 140 << 144 << true << true;
    QTest::newRow("-16 reaches the bottom edge") << -16 << 140 << 155 << true << true;
    QTest::newRow("-17 cut at the bottom") << -17 << 140 << 155 << true << false;
    QTest::newRow("-100") << -100 << 140 << 155 << true << false;
    QTest::newRow("largest 32-bit")
        << std::numeric_limits<qint32>::max() << 0 << 139 << false << true;
    QTest::newRow("smallest 32-bit")
        << std::numeric_limits<qint32>::min() << 140 << 155 << true << false;
}

void TestDrawing::barSpan()
{
    QFETCH(qint32, value);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);
    QFETCH(bool, outlinedAtFirst);
    QFETCH(bool, outlinedAtLast);

    Bitmap bmp(ChartW, ChartH, Qt::white);
    plat::qt::ImageCanvas canvas(&bmp);
    model::Cells cells{};
    const int k = 5;
    cells[k] = value;
    std::int32_t i = -1;
    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, 0, 10, cells, i);
    QCOMPARE(i, 11);
    QCOMPARE(q(canvas.brush.color), White);

    const int left = 14 * k + 14;  // 84: outline
    const int mid = left + 2;      // 86: fill
    const int right = 14 * k + 18; // 88: outline; 89 is outside
    for (int y = firstRow; y <= lastRow; ++y) {
        QCOMPARE(bmp.at(left, y), Black);
        QCOMPARE(bmp.at(right, y), Black);
        const bool outlined = (y == firstRow && outlinedAtFirst)
                              || (y == lastRow && outlinedAtLast);
        QCOMPARE(bmp.at(mid, y), outlined ? Black : BarFill);
        QVERIFY(bmp.at(right + 1, y) != BarFill);
    }
    // Above the baseline, everything outside the bar is the background.
    for (int y = 1; y < 140; ++y) {
        if (y < firstRow || y > lastRow)
            QCOMPARE(bmp.at(mid, y), Background);
    }
    // The neighbours' zero bars are empty.
    QCOMPARE(bmp.at(14 * 4 + 16, 139), Background);
    QCOMPARE(bmp.at(14 * 6 + 16, 139), Background);
}

void TestDrawing::chartDrawsOnlyTheRange_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::newRow("3..5") << 3 << 5;
    QTest::newRow("single cell 0") << 0 << 0;
    QTest::newRow("single cell 10") << 10 << 10;
    QTest::newRow("whole array") << 0 << 10;
}

void TestDrawing::chartDrawsOnlyTheRange()
{
    QFETCH(int, L);
    QFETCH(int, U);

    Bitmap bmp(ChartW, ChartH, Qt::white);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.font = chartFont();
    model::Cells cells{};
    cells.fill(60);
    std::int32_t i = 0;
    // A full chart with its title first: the next drawing must cover both.
    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, 0, 10, cells, i);
    drawing::drawChartTitle(canvas);
    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, L, U, cells, i);
    QCOMPARE(i, U + 1);

    // Background inside a black frame over the whole bitmap.
    for (int x = 0; x < ChartW; ++x) {
        QCOMPARE(bmp.at(x, 0), Black);
        QCOMPARE(bmp.at(x, ChartH - 1), Black);
    }
    for (int y = 0; y < ChartH; ++y) {
        QCOMPARE(bmp.at(0, y), Black);
        QCOMPARE(bmp.at(ChartW - 1, y), Black);
    }
    QVERIFY(!hasInk(bmp.image, QRect(1, 1, ChartW - 2, 30), Background)); // title gone

    for (int k = 0; k <= 10; ++k) {
        const bool inside = k >= L && k <= U;
        QCOMPARE(hasInk(bmp.image, labelArea(k), Background), inside);
        QCOMPARE(bmp.at(14 * k + 16, 100), inside ? BarFill : Background);
    }
}

void TestDrawing::titleIsBlueInWhiteBoxAndLeavesFontBlack()
{
    Bitmap bmp(ChartW, ChartH, Qt::white);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.font = chartFont();
    canvas.font.color = col(QColor(0, 128, 0));
    model::Cells cells{};
    cells[0] = 140; // reaches up into the title
    std::int32_t i = 0;
    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, 0, 10, cells, i);
    drawing::drawChartTitle(canvas);
    QCOMPARE(q(canvas.font.color), Black);

    const QFontMetrics fm(plat::qt::toQFont(canvas.font));
    // A long title runs off the bitmap's right edge.
    const QRect box = QRect(12, 3,
                            fm.horizontalAdvance(QStringLiteral("Grafické znázornění obsahu pole")),
                            fm.height())
                          .intersected(bmp.image.rect());
    int blue = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = bmp.at(x, y);
            QVERIFY2(c == White || isBlueInk(c),
                     qPrintable(QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(c.name())));
            blue += c != White;
        }
    }
    QVERIFY(blue > 50);
    // The box covers the top of bar 0; below the box the bar goes on, and
    // beside the bar the background shows.
    QCOMPARE(bmp.at(16, box.bottom() + 2), BarFill);
    QCOMPARE(bmp.at(40, box.bottom() + 2), Background);
}

void TestDrawing::labelsUseTheCurrentFontColour()
{
    Bitmap bmp(ChartW, ChartH, Qt::white);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.font = chartFont();
    canvas.font.color = col(QColor(0, 160, 0));
    model::Cells cells{};
    std::int32_t i = 0;

    const auto labelInk = [&] {
        QList<QColor> ink;
        for (int k = 0; k <= 10; ++k) {
            const QRect r = labelArea(k);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bmp.at(x, y) != Background)
                        ink << bmp.at(x, y);
        }
        return ink;
    };
    const auto greenish = [](const QColor &c) { return c.green() > c.red() + 40; };

    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, 0, 10, cells, i);
    QVERIFY(std::ranges::any_of(labelInk(), greenish));
    // The title leaves the font black, and the next chart's labels use it.
    drawing::drawChartTitle(canvas);
    drawing::drawBarChart(canvas, plat::Size{ChartW, ChartH}, 0, 10, cells, i);
    const QList<QColor> after = labelInk();
    QVERIFY(!after.isEmpty());
    for (const QColor &c : after)
        QCOMPARE(c.red(), c.green()); // black blended onto the pale yellow
}

// ---------------------------------------------------------------- lines

void TestDrawing::widePenIsCentredOnItsLine_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("down") << QPoint(30, 10) << QPoint(30, 50);
    QTest::newRow("up") << QPoint(30, 50) << QPoint(30, 10);
    QTest::newRow("right") << QPoint(5, 20) << QPoint(45, 20);
    QTest::newRow("left") << QPoint(45, 20) << QPoint(5, 20);
}

void TestDrawing::widePenIsCentredOnItsLine()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Bitmap bmp(60, 60, Qt::transparent);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.pen = plat::Pen{col(Blue), 3};
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
    QCOMPARE(q(canvas.penPos()), to);

    // Across the line, away from its ends: exactly the three pixels
    // centred on it, as a Windows pen of width 3 covers them.
    const bool vertical = from.x() == to.x();
    const QPoint along = vertical ? QPoint(0, 1) : QPoint(1, 0);
    const QPoint across = vertical ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint first = vertical ? QPoint(from.x(), std::min(from.y(), to.y()))
                                  : QPoint(std::min(from.x(), to.x()), from.y());
    const int length = (to - from).manhattanLength();
    for (int s = 2; s <= length - 2; ++s) {
        const QPoint centre = first + along * s;
        QCOMPARE(bmp.at(centre.x() - 2 * across.x(), centre.y() - 2 * across.y()).alpha(), 0);
        for (int d = -1; d <= 1; ++d)
            QCOMPARE(bmp.at(centre.x() + d * across.x(), centre.y() + d * across.y()), Blue);
        QCOMPARE(bmp.at(centre.x() + 2 * across.x(), centre.y() + 2 * across.y()).alpha(), 0);
    }
    // Round ends, the same at both: one pixel beyond each end point, three
    // wide; nothing further out.
    for (int s : {-1, length + 1}) {
        const QPoint centre = first + along * s;
        for (int d = -1; d <= 1; ++d)
            QCOMPARE(bmp.at(centre.x() + d * across.x(), centre.y() + d * across.y()), Blue);
    }
    for (int s : {-2, length + 2}) {
        const QPoint centre = first + along * s;
        QCOMPARE(bmp.at(centre.x(), centre.y()).alpha(), 0);
    }
}

void TestDrawing::thinPenLeavesOutTheEndPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("down") << QPoint(10, 5) << QPoint(10, 30);
    QTest::newRow("up") << QPoint(10, 30) << QPoint(10, 5);
    QTest::newRow("right") << QPoint(5, 12) << QPoint(30, 12);
    QTest::newRow("left") << QPoint(30, 12) << QPoint(5, 12);
    QTest::newRow("diagonal down-right") << QPoint(10, 10) << QPoint(20, 20);
    QTest::newRow("diagonal up-left") << QPoint(20, 20) << QPoint(10, 10);
    QTest::newRow("diagonal up-right") << QPoint(10, 20) << QPoint(20, 10);
    QTest::newRow("zero length") << QPoint(10, 10) << QPoint(10, 10);
}

void TestDrawing::thinPenLeavesOutTheEndPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Bitmap bmp(40, 40, Qt::transparent);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());

    // Every pixel from the start towards the end point, the end point not.
    const QPoint d = to - from;
    const int n = std::max(std::abs(d.x()), std::abs(d.y()));
    const QPoint step(d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0, d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0);
    QSet<std::pair<int, int>> expected;
    for (int s = 0; s < n; ++s)
        expected.insert({from.x() + s * step.x(), from.y() + s * step.y()});
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool on = expected.contains({x, y});
            QVERIFY2(bmp.at(x, y) == (on ? Black : QColor(Qt::transparent)),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
    }
}

// The rules are the core's (tests/unit/tst_raster.cpp holds them drawn by
// hand); at one device pixel per pixel the Qt canvas must colour exactly
// the pixels the core's raster does, in every direction and width.
void TestDrawing::linesAreTheCoreRastersPixels_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("width");
    const QPoint ends[] = {{40, 24}, {40, 29}, {40, 40}, {29, 40}, {24, 40}, {19, 40}, {8, 40},
                           {8, 29},  {8, 24},  {8, 19},  {8, 8},   {19, 8},  {24, 8},  {29, 8},
                           {40, 8},  {40, 19}, {30, 27}, {18, 21}, {24, 24}, {60, 31}, {-12, 3}};
    for (int width : {1, 2, 3})
        for (const QPoint &end : ends)
            QTest::addRow("width %d to (%d,%d)", width, end.x(), end.y()) << end << width;
}

void TestDrawing::linesAreTheCoreRastersPixels()
{
    QFETCH(QPoint, to);
    QFETCH(int, width);
    const QPoint from(24, 24);
    Bitmap bmp(48, 48, White);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.pen = plat::Pen{col(Blue), width};
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());

    plat::Raster raster(48, 48, col(White));
    raster.line({from.x(), from.y()}, {to.x(), to.y()}, width, col(Blue));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            QVERIFY2(bmp.at(x, y) == q(raster.pixel(x, y)),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
}

void TestDrawing::dataFlowFigure_data()
{
    QTest::addColumn<drawing::FigureGeometry>("g");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<int>("leftX");
    QTest::addColumn<int>("rightX");
    QTest::addColumn<int>("firstRowY");

    // The window after start-up: groups at top 260, write buttons 19 high.
    QTest::newRow("start-up layout")
        << drawing::FigureGeometry{260, 19, 350, 202, 700} << 414 << 310 << 670 << 294;
    // Everything is read off the controls at the time of drawing; here the
    // base line falls between two rows.
    QTest::newRow("other layout") << drawing::FigureGeometry{100, 10, 200, 50, 500} << 200 << 160
                                  << 470 << 134;
}

void TestDrawing::dataFlowFigure()
{
    QFETCH(drawing::FigureGeometry, g);
    QFETCH(int, baseY);
    QFETCH(int, leftX);
    QFETCH(int, rightX);
    QFETCH(int, firstRowY);

    Bitmap bmp(800, 600, Qt::transparent);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.pen = plat::Pen{col(Blue), 1};
    std::int32_t i = -7;
    drawing::drawDataFlowFigure(canvas, g, i);
    QCOMPARE(i, 11);
    QCOMPARE(q(canvas.penPos()), QPoint(rightX, baseY));

    const int lastRowY = firstRowY + 240;
    // Base line from GroupBox4's left edge towards GroupBox5's.
    QCOMPARE(bmp.at(g.groupBox4Left, baseY), Blue);
    QCOMPARE(bmp.at(g.groupBox5Left - 1, baseY), Blue);
    QCOMPARE(bmp.at(g.groupBox4Left - 1, baseY).alpha(), 0);
    // The two risers span every row; nothing beyond the first and last row.
    for (int y = firstRowY; y <= lastRowY; ++y) {
        QCOMPARE(bmp.at(leftX, y), Blue);
        QVERIFY2(bmp.at(rightX, y) == Blue, qPrintable(QString::number(y)));
    }
    QCOMPARE(bmp.at(leftX, firstRowY - 1).alpha(), 0);
    QCOMPARE(bmp.at(leftX, lastRowY + 1).alpha(), 0);
    // Eleven rungs 24 pixels apart, ending at the risers.
    const int midX = (leftX + rightX) / 2;
    for (int y = firstRowY - 2; y <= lastRowY + 2; ++y) {
        const bool rung = y >= firstRowY && (y - firstRowY) % 24 == 0;
        QCOMPARE(bmp.at(midX, y).alpha() != 0, rung || y == baseY);
    }
    QCOMPARE(bmp.at(leftX - 1, firstRowY).alpha(), 0);
    QCOMPARE(bmp.at(rightX + 1, firstRowY).alpha(), 0);
}

// ---------------------------------------------------------------- banner

void TestDrawing::creditTextHasTwentyCharacters()
{
    QCOMPARE(drawing::CreditText.size(), std::size_t(20));
    for (char16_t c : drawing::CreditText)
        QVERIFY(!QChar::isSurrogate(c));
}

void TestDrawing::bannerTypesOneCharacterPerTick()
{
    const QColor face(212, 208, 200);
    Bitmap bmp(300, 300, Qt::transparent);
    plat::qt::ImageCanvas canvas(&bmp);
    canvas.brush.color = col(face);
    canvas.font.color = col(Black);
    canvas.font = plat::Font{u"Tahoma", 11, canvas.font.color, true};
    drawing::BannerState state;
    int draws = 0;
    const auto draw = [&](int) {
        ++draws;
        return 0;
    };
    const int outerHeight = 251;
    const int top = outerHeight - 51;

    for (int tick = 1; tick <= 20; ++tick) {
        drawing::bannerTick(canvas, state, outerHeight, draw);
        QCOMPARE(state.BannerPos, tick);
        QCOMPARE(state.BannerText, drawing::CreditText);
        // The cell of this character is painted, the next one not yet.
        const int x = tick * 8;
        QCOMPARE(bmp.at(x, top), face);
        QCOMPARE(bmp.at(x, top - 1).alpha(), 0);
        QCOMPARE(bmp.at(x + 8, top).alpha(), 0);
    }
    QCOMPARE(draws, 0);
    QCOMPARE(q(canvas.font.color), Black);
    QCOMPARE(plat::qt::toQ(canvas.font.name), QStringLiteral("Courier New"));
    QCOMPARE(canvas.font.pixelSize, 11);
    QVERIFY(canvas.font.bold);
    QCOMPARE(QFontInfo(plat::qt::toQFont(canvas.font)).fixedPitch(), true);

    // Each cell shows its own character: blank exactly where the text has
    // its spaces.
    const auto inked = [&](int pos) {
        for (int y = top; y < top + QFontMetrics(plat::qt::toQFont(canvas.font)).height(); ++y)
            for (int x = pos * 8; x < pos * 8 + 8; ++x)
                if (bmp.at(x, y).alpha() != 0 && bmp.at(x, y) != face)
                    return true;
        return false;
    };
    for (int pos = 1; pos <= 20; ++pos)
        QCOMPARE(inked(pos), !QChar(drawing::CreditText.at(pos - 1)).isSpace());
}

void TestDrawing::bannerNewShadeEveryTwentyTicks()
{
    Bitmap bmp(300, 700, Qt::transparent);
    plat::qt::ImageCanvas canvas(&bmp);
    const QColor text(10, 20, 30);
    canvas.font.color = col(text);
    drawing::BannerState state;
    QList<int> asked;
    int next = 200;
    const auto draw = [&](int n) {
        asked << n;
        return next;
    };

    for (int tick = 1; tick <= 20; ++tick)
        drawing::bannerTick(canvas, state, 600, draw);
    QVERIFY(asked.isEmpty());
    QCOMPARE(q(canvas.font.color), text);

    drawing::bannerTick(canvas, state, 600, draw); // tick 21
    QCOMPARE(asked, QList<int>{256});
    QCOMPARE(state.BannerPos, 1);
    QCOMPARE(q(canvas.font.color), QColor(200, 0, 0));
    QCOMPARE(bmp.at(8, 549), q(canvas.brush.color));

    next = 0; // black is a shade like any other
    for (int tick = 22; tick <= 40; ++tick)
        drawing::bannerTick(canvas, state, 600, draw);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(state.BannerPos, 20);
    drawing::bannerTick(canvas, state, 500, draw); // tick 41, a lower window
    QCOMPARE(asked.size(), 2);
    QCOMPARE(q(canvas.font.color), QColor(0, 0, 0));
    QCOMPARE(bmp.at(8, 449), q(canvas.brush.color));
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
