#pragma once

#include <QColor>
#include <QFontMetrics>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace plat {

// Where a canvas draws. A surface may refuse drawing (a hidden window), in
// which case the drawing is discarded.
class CanvasSurface {
public:
    virtual ~CanvasSurface() = default;
    // The image to draw on in logical coordinates, or null to discard.
    virtual QImage *acquireSurface() = 0;
    // Called after each drawing with the logical area it touched.
    virtual void surfaceChanged(const QRect &area) = 0;
};

struct Pen {
    QColor color = Qt::black;
    int width = 1;
};

// A drawing surface with a pen, a solid brush and a font, drawing the way
// the lesson's figures expect: rectangles outlined inside their bounds with
// the right and bottom edge left out, text on an opaque box of the brush.
class Canvas {
public:
    explicit Canvas(CanvasSurface *surface);

    Pen pen;
    QColor brushColor = Qt::white;
    QFont font;
    QColor fontColor = Qt::black;

    QPoint penPos() const { return penPos_; }
    void moveTo(int x, int y);
    // A pen 1 pixel wide leaves out the end point, whichever way the line
    // runs; a wider one is centred on the line and has round ends.
    void lineTo(int x, int y);

    // Corners in any order. The pen covers the border of x1..x2-1 by
    // y1..y2-1 and the brush its inside; wide coordinates are clipped to the
    // surface, so any 64-bit corner draws the visible part.
    void rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2);

    // Text with its top-left corner at (x, y) on a box of the brush colour.
    void textOut(int x, int y, const QString &text);

private:
    const QFontMetrics &metrics();

    CanvasSurface *surface_;
    QPoint penPos_;
    // Measuring a font is costly and the banner draws ten times a second in
    // the same one; the metrics are kept until the font changes.
    QFont measuredFont_;
    std::optional<QFontMetrics> metrics_;
};

} // namespace plat
