#pragma once

#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <optional>

namespace plat::qt {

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

// plat::Canvas on a QImage, with the classic rectangle, line and text rules
// that the interface states (Qt's own differ in the last pixel of a line,
// the outline of a rectangle and the box behind text).
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(CanvasSurface *surface);

    void lineTo(int x, int y) override;
    void rectangle(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void textOut(int x, int y, const String &text) override;
    Size textExtent(const String &text) override;

private:
    const QFontMetrics &metrics();

    CanvasSurface *surface_;
    // Measuring a font is costly and the banner draws ten times a second in
    // the same one; the metrics are kept until the font changes.
    Font measuredFont_;
    QFont qfont_;
    std::optional<QFontMetrics> metrics_;
};

} // namespace plat::qt
