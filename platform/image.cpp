#include "platform/image.h"

#include "platform/fonts.h"

#include <QPainter>

#include <cmath>

namespace plat {

Image::Image(QWidget *parent) : QWidget(parent), canvas_(this)
{
    canvas_.pen = Pen{Qt::black, 1};
    canvas_.brushColor = Qt::white;
    canvas_.font = windowFont();
    canvas_.fontColor = palette().color(QPalette::WindowText);
}

Image::~Image() = default;

QImage Image::bitmap() const
{
    if (bitmap_.isNull() || bitmap_.devicePixelRatio() == 1.0)
        return bitmap_;
    return bitmap_.scaled(bitmap_.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

QImage *Image::acquireSurface()
{
    if (bitmap_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        bitmap_ = QImage(size() * ratio, QImage::Format_RGB32);
        bitmap_.setDevicePixelRatio(ratio);
        bitmap_.fill(Qt::white);
    }
    return &bitmap_;
}

qreal Image::pixelRatio() const
{
    return bitmap_.isNull() ? devicePixelRatioF() : bitmap_.devicePixelRatio();
}

void Image::surfaceChanged(const QRect &area)
{
    // At a fractional ratio Qt rounds the logical area to device pixels and
    // may leave out a pixel that the drawing half covers.
    const qreal ratio = devicePixelRatioF();
    update(ratio == std::floor(ratio) ? area : area.adjusted(-1, -1, 1, 1));
}

void Image::paintEvent(QPaintEvent *)
{
    if (bitmap_.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), bitmap_);
}

} // namespace plat
