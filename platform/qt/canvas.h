#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QRect>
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
    // Offers a line to a surface that keeps lines as lines rather than as
    // pixels (and repaints them itself): true when the surface took it, or
    // discarded it as it discards any drawing now.
    virtual bool keepLine(QPoint from, QPoint to, const QColor &color, int width)
    {
        Q_UNUSED(from);
        Q_UNUSED(to);
        Q_UNUSED(color);
        Q_UNUSED(width);
        return false;
    }
    // Called after each drawing with the logical area it touched.
    virtual void surfaceChanged(const QRect &area) = 0;
};

// A line by the canvas's rules (see plat::Canvas) on any painter; returns
// the area it touches, which lineArea gives without painting.
QRect paintLine(QPainter &p, QPoint from, QPoint to, const QColor &color, int width);
QRect lineArea(QPoint from, QPoint to, int width);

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
