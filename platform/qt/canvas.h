#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QPainter>
#include <QString>
#include <optional>

namespace plat::qt {

// Where a canvas draws. A surface may refuse drawing (a hidden window), in
// which case the drawing is discarded.
class CanvasSurface {
public:
    virtual ~CanvasSurface() = default;
    // The image to draw on in logical coordinates, or null to discard.
    virtual QImage *acquireSurface() = 0;
    // The image for a drawing that touches `area` (surface coordinates) and,
    // in `origin`, the place of the image's top-left corner on the surface.
    // A surface that keeps only what was drawn may hold a smaller image.
    virtual QImage *acquireSurface(const QRect &area, QPoint &origin)
    {
        Q_UNUSED(area);
        origin = QPoint();
        return acquireSurface();
    }
    // Device pixels per logical pixel of the image drawn on.
    virtual qreal pixelRatio() const { return 1.0; }
    // Offers a drawing to a surface that keeps drawings to paint them again
    // rather than their pixels (and repaints them itself): true when the
    // surface took it.
    virtual bool keep(const struct KeptDrawing &drawing)
    {
        Q_UNUSED(drawing);
        return false;
    }
    // Called after each drawing with the logical area it touched.
    virtual void surfaceChanged(const QRect &area) = 0;
};

// A line by the canvas's rules (see plat::Canvas and platform/raster.h) on
// any painter, within `clip`; returns the area it touches, which lineArea
// gives without painting.
QRect paintLine(QPainter &p, QPoint from, QPoint to, const QColor &color, int width,
                const QRect &clip);
QRect lineArea(QPoint from, QPoint to, int width);

// One line or one text-out, as a surface keeps it to paint it again.
struct KeptDrawing {
    enum Kind { Line, Text } kind = Line;
    QPoint from; // a text's top-left corner
    QPoint to;
    QColor color; // the pen's, or the text's
    int width = 1;
    QString text;
    QFont font;
    QColor brush; // the box behind a text
    int ascent = 0;
    QRect box;  // a text's box, which it paints over whatever lay there
    QRect area; // every pixel it touches
    QRect clip; // the surface when it was drawn
    void paint(QPainter &p) const;
    bool operator==(const KeptDrawing &) const = default;
};

// plat::Canvas on a QImage, with the classic rectangle, line and text rules
// that the interface states (Qt's own differ in the last pixel of a line,
// the outline of a rectangle and the box behind text).
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(CanvasSurface *surface);

    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;
    void textOuts(const std::vector<Text> &texts) override;
    Size textExtent(const String &text) override;

    // The box textOut fills for a text (its advance by the font's height, at
    // 0,0) and the pixels its glyphs colour, which may reach beyond the box.
    struct Extent {
        QRect box;
        QRect ink;
    };
    Extent extentOf(const QString &text);

private:
    const QFontMetrics &metrics();
    void drawText(QPainter &p, int x, int y, const QString &text, const Extent &extent);

    CanvasSurface *surface_;
    // Measuring a font is costly and the banner draws ten times a second in
    // the same one; the metrics are kept until the font changes, and the
    // extent of each text drawn in it likewise.
    Font measuredFont_;
    QFont qfont_;
    std::optional<QFontMetrics> metrics_;
    QHash<QString, Extent> extents_;
    qreal extentsRatio_ = 0;
};

} // namespace plat::qt
