#include "platform/qt/canvas.h"

#include "platform/qt/convert.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat::qt {

ImageCanvas::ImageCanvas(CanvasSurface *surface) : surface_(surface) {}

namespace {

constexpr int LongestStepped = 1 << 16;

// Windows leaves out the last pixel of a thin line whichever way it runs;
// Qt's own thin lines drop the pixel at the lower or right end instead, so a
// line drawn upwards would lose its start.
void drawThinLine(QPainter &p, QPoint from, QPoint to, const QColor &color)
{
    const QPoint d = to - from;
    if (d.isNull())
        return;
    const int dx = std::abs(d.x());
    const int dy = std::abs(d.y());
    const int sx = d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0;
    const int sy = d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0;
    const QPoint last = to - QPoint(sx, sy) * (dx == 0 || dy == 0 ? 1 : 0);
    if (dx == 0 || dy == 0) {
        const QRect span(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                         QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
        p.fillRect(span, color);
        return;
    }
    if (std::max(dx, dy) > LongestStepped) {
        // Far beyond any surface: let Qt clip it rather than step through it.
        QPen qpen(color, 1);
        qpen.setCapStyle(Qt::FlatCap);
        p.setPen(qpen);
        p.drawLine(from, to);
        return;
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

QRect lineArea(QPoint from, QPoint to, int width)
{
    if (width > 1)
        return QRect(from, to).normalized().adjusted(-width, -width, width, width);
    const QPoint d = to - from;
    if (d.isNull())
        return {};
    if (d.x() == 0 || d.y() == 0) {
        // The end point is left out.
        const QPoint last = to - QPoint(d.x() > 0 ? 1 : d.x() < 0 ? -1 : 0,
                                        d.y() > 0 ? 1 : d.y() < 0 ? -1 : 0);
        return QRect(from, last).normalized();
    }
    return QRect(from, to).normalized().adjusted(-1, -1, 1, 1);
}

QRect paintLine(QPainter &p, QPoint from, QPoint to, const QColor &color, int width)
{
    if (width <= 1) {
        drawThinLine(p, from, to, color);
        return lineArea(from, to, width);
    }
    // A wide line is centred on its path (Qt's aliased wide lines cover the
    // same pixels as a Windows pen). Its round ends are discs of the pen's
    // width on both end points: Qt's own round caps come out lopsided when
    // aliased, and the corners of the lesson's figure would lose a pixel.
    QPen qpen(color, width);
    qpen.setCapStyle(Qt::FlatCap);
    p.setPen(qpen);
    if (from != to)
        p.drawLine(from, to);
    fillDisc(p, from, width, color);
    fillDisc(p, to, width, color);
    return lineArea(from, to, width);
}

void KeptDrawing::paint(QPainter &p) const
{
    if (kind == Line) {
        paintLine(p, from, to, color, width);
        return;
    }
    p.fillRect(box, brush);
    p.setFont(font);
    p.setPen(color);
    p.drawText(from.x(), from.y() + ascent, text);
}

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint from(penPos_.x, penPos_.y);
    const QPoint to(x, y);
    penPos_ = Point{x, y};
    const QColor color = toQ(pen.color);
    KeptDrawing line;
    line.from = from;
    line.to = to;
    line.color = color;
    line.width = pen.width;
    line.area = lineArea(from, to, pen.width);
    if (surface_->keep(line))
        return;
    const int reach = std::max(pen.width, 1);
    QPoint origin;
    QImage *image = surface_->acquireSurface(
        QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach), origin);
    if (!image)
        return;
    QPainter p(image);
    p.translate(-origin);
    const QRect touched = paintLine(p, from, to, color, pen.width);
    p.end();
    if (!touched.isNull())
        surface_->surfaceChanged(touched);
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
    constexpr int Far = 1 << 24;
    QPoint origin;
    QImage *image = surface_->acquireSurface(
        QRect(QPoint(clampSpan(x1, Far), clampSpan(y1, Far)),
              QPoint(clampSpan(x2, Far) - 1, clampSpan(y2, Far) - 1)),
        origin);
    if (!image)
        return;
    // Clamped in the image's own coordinates, then moved back to the surface's.
    const QSize size = image->deviceIndependentSize().toSize();
    const int left = clampSpan(x1 - origin.x(), size.width()) + origin.x();
    const int right = clampSpan(x2 - origin.x(), size.width()) + origin.x(); // exclusive
    const int top = clampSpan(y1 - origin.y(), size.height()) + origin.y();
    const int bottom = clampSpan(y2 - origin.y(), size.height()) + origin.y(); // exclusive
    if (right <= left || bottom <= top)
        return;

    QPainter p(image);
    p.translate(-origin);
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
        extents_.clear();
    }
    return *metrics_;
}

ImageCanvas::Extent ImageCanvas::extentOf(const QString &text)
{
    const QFontMetrics &fm = metrics();
    const qreal ratio = surface_->pixelRatio();
    if (ratio != extentsRatio_) {
        extents_.clear();
        extentsRatio_ = ratio;
    }
    if (const auto found = extents_.constFind(text); found != extents_.cend())
        return *found;
    Extent extent;
    extent.box = QRect(0, 0, fm.horizontalAdvance(text), fm.height());
    // The ink is measured where it is drawn: on a scratch image at the
    // surface's pixel ratio, with room around the box for any overhang.
    const int margin = fm.height();
    const QRect room = extent.box.adjusted(-margin, -margin, margin, margin);
    QImage scratch(room.size() * ratio, QImage::Format_Alpha8);
    scratch.setDevicePixelRatio(ratio);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setFont(qfont_);
        p.setPen(Qt::black);
        p.drawText(margin, margin + fm.ascent(), text);
    }
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        const uchar *line = scratch.constScanLine(y);
        for (int x = 0; x < scratch.width(); ++x) {
            if (line[x] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0) {
        // Device pixels back to logical ones, rounded outwards.
        const int l = int(std::floor(left / ratio));
        const int t = int(std::floor(top / ratio));
        const int r = int(std::ceil((right + 1) / ratio));
        const int b = int(std::ceil((bottom + 1) / ratio));
        extent.ink = QRect(QPoint(l - margin, t - margin), QPoint(r - margin - 1, b - margin - 1));
    }
    // A canvas draws few different texts (labels, a title, single letters);
    // a long run of new ones only costs a fresh start.
    if (extents_.size() >= 512)
        extents_.clear();
    extents_.insert(text, extent);
    return extent;
}

Size ImageCanvas::textExtent(const String &text)
{
    const QRect box = extentOf(toQ(text)).box;
    return Size{box.width(), box.height()};
}

void ImageCanvas::drawText(QPainter &p, int x, int y, const QString &text, const Extent &extent)
{
    p.fillRect(extent.box.translated(x, y), toQ(brush.color));
    p.drawText(x, y + metrics().ascent(), text);
    penPos_ = Point{x + extent.box.width(), y};
}

void ImageCanvas::textOut(int x, int y, const String &text)
{
    textOuts({Text{x, y, text}});
}

void ImageCanvas::textOuts(const std::vector<Text> &texts)
{
    if (texts.empty())
        return;
    std::vector<QString> shown;
    std::vector<Extent> extents;
    std::vector<QRect> touched;
    QRect area;
    for (const Text &t : texts) {
        shown.push_back(toQ(t.text));
        extents.push_back(extentOf(shown.back()));
        // The box, and the glyphs' pixels where they reach beyond it.
        touched.push_back(extents.back().box.united(extents.back().ink).translated(t.x, t.y));
        area = area.united(touched.back());
    }
    // A single text may be kept by its surface as a drawing (the banner's
    // letters on the window); several go down as pixels in one painting.
    if (texts.size() == 1) {
        KeptDrawing kept;
        kept.kind = KeptDrawing::Text;
        kept.from = QPoint(texts[0].x, texts[0].y);
        kept.color = toQ(font.color);
        kept.text = shown[0];
        kept.font = qfont_;
        kept.brush = toQ(brush.color);
        kept.ascent = metrics().ascent();
        kept.box = extents[0].box.translated(kept.from);
        kept.area = touched[0];
        if (surface_->keep(kept)) {
            penPos_ = Point{kept.box.right() + 1, kept.box.top()};
            return;
        }
    }
    QPoint origin;
    QImage *image = surface_->acquireSurface(area, origin);
    if (!image)
        return;
    QPainter p(image);
    p.translate(-origin);
    p.setFont(qfont_);
    p.setPen(toQ(font.color));
    for (std::size_t n = 0; n < texts.size(); ++n)
        drawText(p, texts[n].x, texts[n].y, shown[n], extents[n]);
    p.end();
    for (const QRect &r : touched)
        surface_->surfaceChanged(r);
}

} // namespace plat::qt
