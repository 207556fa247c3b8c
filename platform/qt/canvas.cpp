#include "platform/qt/canvas.h"

#include "platform/qt/convert.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace plat::qt {

ImageCanvas::ImageCanvas(CanvasSurface *surface) : surface_(surface) {}

namespace {

// Windows leaves out the last pixel of a thin line whichever way it runs;
// Qt's own thin lines drop the pixel at the lower or right end instead, so a
// line drawn upwards would lose its start. Returns the area touched.
QRect drawThinLine(QPainter &p, QPoint from, QPoint to, const QColor &color)
{
    const QPoint d = to - from;
    if (d.isNull())
        return {};
    const int dx = std::abs(d.x());
    const int dy = std::abs(d.y());
    const int sx = d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0;
    const int sy = d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0;
    const QPoint last = to - QPoint(sx, sy) * (dx == 0 || dy == 0 ? 1 : 0);
    if (dx == 0 || dy == 0) {
        const QRect span(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                         QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
        p.fillRect(span, color);
        return span;
    }
    constexpr int LongestStepped = 1 << 16;
    if (std::max(dx, dy) > LongestStepped) {
        // Far beyond any surface: let Qt clip it rather than step through it.
        QPen qpen(color, 1);
        qpen.setCapStyle(Qt::FlatCap);
        p.setPen(qpen);
        p.drawLine(from, to);
        return QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
    }
    QList<QPoint> points;
    points.reserve(std::max(dx, dy));
    int x = from.x();
    int y = from.y();
    int err = dx - dy;
    while (QPoint(x, y) != to) {
        points.append(QPoint(x, y));
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    p.setPen(QPen(color, 1));
    p.drawPoints(points.constData(), static_cast<int>(points.size()));
    return QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
}

// Every pixel whose centre lies within the pen's round end.
void fillDisc(QPainter &p, QPoint centre, int width, const QColor &color)
{
    const double radius = width / 2.0;
    const int reach = width / 2;
    for (int dy = -reach; dy <= reach; ++dy) {
        int dx = reach;
        while (dx > 0 && dx * dx + dy * dy > radius * radius)
            --dx;
        p.fillRect(QRect(centre.x() - dx, centre.y() + dy, 2 * dx + 1, 1), color);
    }
}

} // namespace

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint from(penPos_.x, penPos_.y);
    const QPoint to(x, y);
    penPos_ = Point{x, y};
    const QColor color = toQ(pen.color);
    QImage *image = surface_->acquireSurface();
    if (!image)
        return;
    QPainter p(image);
    if (pen.width <= 1) {
        const QRect touched = drawThinLine(p, from, to, color);
        p.end();
        if (!touched.isNull())
            surface_->surfaceChanged(touched);
        return;
    }
    // A wide line is centred on its path (Qt's aliased wide lines cover the
    // same pixels as a Windows pen). Its round ends are discs of the pen's
    // width on both end points: Qt's own round caps come out lopsided when
    // aliased, and the corners of the lesson's figure would lose a pixel.
    QPen qpen(color, pen.width);
    qpen.setCapStyle(Qt::FlatCap);
    p.setPen(qpen);
    if (from != to)
        p.drawLine(from, to);
    fillDisc(p, from, pen.width, color);
    fillDisc(p, to, pen.width, color);
    p.end();
    const int grow = pen.width;
    surface_->surfaceChanged(QRect(from, to).normalized().adjusted(-grow, -grow, grow, grow));
}

namespace {

// Clamps a 64-bit span to what the surface can show, with a margin so that
// edges beyond the surface stay beyond it.
int clampSpan(std::int64_t v, int limit)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, -1, static_cast<std::int64_t>(limit) + 1));
}

} // namespace

void ImageCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    if (x2 <= x1 || y2 <= y1)
        return;
    QImage *image = surface_->acquireSurface();
    if (!image)
        return;
    const QSize size = image->deviceIndependentSize().toSize();
    const int left = clampSpan(x1, size.width());
    const int right = clampSpan(x2, size.width());   // exclusive
    const int top = clampSpan(y1, size.height());
    const int bottom = clampSpan(y2, size.height()); // exclusive
    if (right <= left || bottom <= top)
        return;

    QPainter p(image);
    const QRect outer(QPoint(left, top), QPoint(right - 1, bottom - 1));
    if (pen.width > 0) {
        p.fillRect(outer, toQ(pen.color));
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        if (inner.isValid())
            p.fillRect(inner, toQ(brush.color));
    } else {
        p.fillRect(outer, toQ(brush.color));
    }
    p.end();
    surface_->surfaceChanged(outer);
}

const QFontMetrics &ImageCanvas::metrics()
{
    // Only the face and size matter for measuring, not the colour.
    if (!metrics_ || measuredFont_.name != font.name || measuredFont_.pixelSize != font.pixelSize
        || measuredFont_.bold != font.bold) {
        measuredFont_ = font;
        qfont_ = toQFont(font);
        metrics_.emplace(qfont_);
    }
    return *metrics_;
}

Size ImageCanvas::textExtent(const String &text)
{
    const QFontMetrics &fm = metrics();
    return Size{fm.horizontalAdvance(toQ(text)), fm.height()};
}

void ImageCanvas::textOut(int x, int y, const String &text)
{
    QImage *image = surface_->acquireSurface();
    if (!image)
        return;
    const QString shown = toQ(text);
    const QFontMetrics &fm = metrics();
    QPainter p(image);
    p.setFont(qfont_);
    const QRect box(x, y, fm.horizontalAdvance(shown), fm.height());
    p.fillRect(box, toQ(brush.color));
    p.setPen(toQ(font.color));
    p.drawText(x, y + fm.ascent(), shown);
    p.end();
    penPos_ = Point{x + box.width(), y};
    surface_->surfaceChanged(box);
}

} // namespace plat::qt
