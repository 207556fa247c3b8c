#pragma once

#include "platform/image.h"
#include "platform/qt/canvas.h"

#include <QWidget>

namespace plat::qt {

// The widget behind an Image: a bitmap made at the first drawing, at the
// widget's size then, shown unscaled from the top-left corner.
class ImageWidget : public QWidget, private CanvasSurface {
    Q_OBJECT
public:
    explicit ImageWidget(QWidget *parent);
    ~ImageWidget() override;

    Canvas &canvas() { return canvas_; }
    bool hasBitmap() const { return !bitmap_.isNull(); }
    // The bitmap at its logical size (one pixel per logical pixel).
    QImage bitmap() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage *acquireSurface() override;
    qreal pixelRatio() const override;
    void surfaceChanged(const QRect &area) override;

    QImage bitmap_;
    ImageCanvas canvas_;
};

} // namespace plat::qt
