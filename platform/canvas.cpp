/*
 * Paints lines, rectangles and text into an image borrowed from the surface. Each drawing method
 * acquires the image, gives up if there is none, paints with a short-lived painter and then
 * reports the touched area through surfaceChanged. Lines start at the shared penPos_, which
 * moveTo, lineTo and textOut update.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace plat {

Canvas::Canvas(CanvasSurface *surface) : surface_(surface) {}

void Canvas::moveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    // The pen moves before the surface is asked for, so a discarded line still leaves the next one
    // starting at (x, y).
    const QPoint from = penPos_;
    penPos_ = QPoint(x, y);
    QImage *image = surface_->acquireSurface();
    if (!image)
        return;
    QPainter p(image);
    QPen qpen(pen.color, std::max(1, pen.width));
    // A thin line leaves out its end point; a wide one has round ends.
    if (pen.width <= 1) {
        qpen.setCapStyle(Qt::FlatCap);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(qpen);
    p.drawLine(from, penPos_);
    p.end();
    // A wide pen paints beyond the segment, so the reported area grows by the pen width on each
    // side.
    const int grow = std::max(1, pen.width);
    surface_->surfaceChanged(QRect(from, penPos_).normalized().adjusted(-grow, -grow, grow, grow));
}

namespace {

// Clamps a 64-bit span to what the surface can show, with a margin so that
// edges beyond the surface stay beyond it.
int clampSpan(qint64 v, int limit)
{
    // With a limit of 100, a right edge of 5000 becomes 101, so its border falls on column 100,
    // just out of sight.
    return static_cast<int>(std::clamp<qint64>(v, -1, static_cast<qint64>(limit) + 1));
}

} // namespace

void Canvas::rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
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
        p.fillRect(outer, pen.color);
        const QRect inner = outer.adjusted(1, 1, -1, -1);
        // A side of one or two pixels leaves no inside, only border.
        if (inner.isValid())
            p.fillRect(inner, brushColor);
    } else {
        p.fillRect(outer, brushColor);
    }
    p.end();
    surface_->surfaceChanged(outer);
}

void Canvas::textOut(int x, int y, const QString &text)
{
    QImage *image = surface_->acquireSurface();
    if (!image)
        return;
    QPainter p(image);
    p.setFont(font);
    const QFontMetrics fm(font, image);
    const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
    p.fillRect(box, brushColor);
    p.setPen(fontColor);
    p.drawText(x, y + fm.ascent(), text);
    p.end();
    // A missing image returns earlier and leaves the pen position alone.
    penPos_ = QPoint(x + box.width(), y);
    surface_->surfaceChanged(box);
}

} // namespace plat
