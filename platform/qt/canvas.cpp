/*
 * Paints lines, rectangles and text onto the image a surface hands over. A line or a single text
 * is first offered to the surface through keep. If that is declined, and for rectangles and
 * batches of texts, the canvas asks acquireSurface for an image covering the area, shifts the
 * painter by the returned origin, paints, ends the painter and then reports through
 * surfaceChanged. A null image drops the drawing. Font metrics and text extents are cached between
 * calls, and metrics() has to run before qfont_ is read.
 */
#include "platform/qt/canvas.h"

#include "platform/qt/convert.h"
#include "platform/raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat::qt {

ImageCanvas::ImageCanvas(CanvasSurface *surface) : surface_(surface) {}

namespace {

Point fromQ(QPoint p)
{
    return Point{p.x(), p.y()};
}

} // namespace

QRect lineArea(QPoint from, QPoint to, int width)
{
    return toQ(lineBounds(fromQ(from), fromQ(to), width));
}

QRect paintLine(QPainter &p, QPoint from, QPoint to, const QColor &color, int width,
                const QRect &clip)
{
    const auto fill = [&](const Rect &r) { p.fillRect(toQ(r), color); };
    if (width > 1 && p.device()->devicePixelRatioF() != 1.0) {
        // Finer than whole pixels, Qt's own aliased pen draws the band as
        // sharp as the text beside it; its round ends stay the core's.
        QPen qpen(color, width);
        // QPen's default square cap would lengthen the band by half its width at both ends, where
        // lineEndRects already fills.
        qpen.setCapStyle(Qt::FlatCap);
        p.setPen(qpen);
        // A line of no length has no band, but its ends are still filled below.
        if (from != to)
            p.drawLine(from, to);
        lineEndRects(fromQ(from), fromQ(to), width, fromQ(clip), fill);
    } else {
        lineRects(fromQ(from), fromQ(to), width, fromQ(clip), fill);
    }
    return lineArea(from, to, width);
}

void KeptDrawing::paint(QPainter &p) const
{
    if (kind == Line) {
        paintLine(p, from, to, color, width, clip);
        return;
    }
    // The box goes down before the glyphs, or it would cover them.
    p.fillRect(box, brush);
    p.setFont(font);
    p.setPen(color);
    p.drawText(from.x(), from.y() + ascent, text);
}

void ImageCanvas::lineTo(int x, int y)
{
    const QPoint from(penPos_.x, penPos_.y);
    const QPoint to(x, y);
    // The pen moves before any of the returns below, so a line that is kept or discarded still
    // sets the start of the next one.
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
    // The full width on each side is more than half the band needs, and at least 1 for thin pens.
    // A line from (2,5) to (10,5) of width 3 asks for x -1 to 13 and y 2 to 8.
    const int reach = std::max(pen.width, 1);
    QPoint origin;
    QImage *image = surface_->acquireSurface(
        QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach), origin);
    if (!image)
        return;
    QPainter p(image);
    // Coordinates stay those of the surface: with origin (100,40), the point (105,42) lands at
    // (5,2) of the image. The clip passed to paintLine is in surface coordinates for the same
    // reason.
    p.translate(-origin);
    const QRect touched = paintLine(p, from, to, color, pen.width,
                                    QRect(origin, image->deviceIndependentSize().toSize()));
    p.end();
    if (!touched.isNull())
        surface_->surfaceChanged(touched);
}

void ImageCanvas::rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    // Far beyond any surface: the image is asked for only what could show.
    constexpr int Far = 1 << 24;
    const RectangleParts wanted = rectangleParts(x1, y1, x2, y2, Rect{0, 0, Far, Far});
    if (wanted.empty())
        return;
    QPoint origin;
    QImage *image = surface_->acquireSurface(toQ(wanted.area), origin);
    if (!image)
        return;
    // The parts are worked out again for the image actually received, which may be smaller than
    // the area asked for.
    const RectangleParts parts = rectangleParts(
        x1, y1, x2, y2, fromQ(QRect(origin, image->deviceIndependentSize().toSize())));
    if (parts.empty())
        return;
    QPainter p(image);
    p.translate(-origin);
    // The outline is one solid rectangle in the pen's colour; the inside painted over it leaves
    // just the border showing, so the order matters.
    if (parts.outline.width > 0 && parts.outline.height > 0)
        p.fillRect(toQ(parts.outline), toQ(pen.color));
    if (parts.inside.width > 0 && parts.inside.height > 0)
        p.fillRect(toQ(parts.inside), toQ(brush.color));
    p.end();
    surface_->surfaceChanged(toQ(parts.area));
}

const QFontMetrics &ImageCanvas::metrics()
{
    // Only the face and size matter for measuring, not the colour.
    if (!metrics_ || measuredFont_.name != font.name || measuredFont_.pixelSize != font.pixelSize
        || measuredFont_.bold != font.bold) {
        measuredFont_ = font;
        qfont_ = toQFont(font);
        metrics_.emplace(qfont_);
        // These extents were measured in the previous font.
        extents_.clear();
    }
    return *metrics_;
}

ImageCanvas::Extent ImageCanvas::extentOf(const QString &text)
{
    // Called before the cache is searched, since a changed font empties extents_ and renews
    // qfont_, which the scratch painter uses.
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
    // With an advance of 40 and a height of 13, the room is 66 by 39 logical pixels, and at ratio
    // 2 the scratch image is 132 by 78.
    const QRect room = extent.box.adjusted(-margin, -margin, margin, margin);
    QImage scratch(room.size() * ratio, QImage::Format_Alpha8);
    scratch.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, which the scan below would take for ink.
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setFont(qfont_);
        p.setPen(Qt::black);
        p.drawText(margin, margin + fm.ascent(), text);
    }
    // Starting values are inverted so that the first inked pixel replaces all four; right stays -1
    // when nothing was inked, as for a space, and the ink rectangle stays null.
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
        // QRect's second corner is inclusive, hence the -1. At ratio 2 and margin 13, device
        // columns 25 to 40 give l = 12 and r = 21, so the ink spans -1 to 7 relative to the box.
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

// The caller sets the painter's font and pen beforehand; the box is filled first so that it lies
// behind the glyphs.
void ImageCanvas::drawText(QPainter &p, int x, int y, const QString &text, const Extent &extent)
{
    const TextPlace place = placeText(x, y, extent.box.width(), metrics().ascent(),
                                      extent.box.height());
    p.fillRect(toQ(place.box), toQ(brush.color));
    p.drawText(place.baseline.x, place.baseline.y, text);
    penPos_ = Point{place.box.right(), y};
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
        // Measuring also brings qfont_ up to date for the drawing below.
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
        const TextPlace place = placeText(texts[0].x, texts[0].y, extents[0].box.width(),
                                          metrics().ascent(), extents[0].box.height());
        // Stored relative to the text's top, because KeptDrawing::paint adds it to from.y to find
        // the baseline.
        kept.ascent = place.baseline.y - texts[0].y;
        kept.box = toQ(place.box);
        kept.area = touched[0];
        if (surface_->keep(kept)) {
            // QRect::right() is the last column inside: a box at 10 of width 40 gives 49, and the
            // pen goes to 50.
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
    // Reported one by one, so the gaps between distant texts are not marked as changed.
    for (const QRect &r : touched)
        surface_->surfaceChanged(r);
}

} // namespace plat::qt
