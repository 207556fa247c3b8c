#include "platform/qt/image.h"

#include "platform/fonts.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QPainter>

namespace plat::qt {

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent), canvas_(this)
{
    canvas_.pen = Pen{rgb(0, 0, 0), 1};
    canvas_.brush.color = rgb(255, 255, 255);
    canvas_.font = windowFont();
    canvas_.font.color = fromQ(palette().color(QPalette::WindowText));
}

ImageWidget::~ImageWidget() = default;

QImage ImageWidget::bitmap() const
{
    if (bitmap_.isNull() || bitmap_.devicePixelRatio() == 1.0)
        return bitmap_;
    return bitmap_.scaled(bitmap_.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

QImage *ImageWidget::acquireSurface()
{
    if (bitmap_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        bitmap_ = QImage(size() * ratio, QImage::Format_RGB32);
        bitmap_.setDevicePixelRatio(ratio);
        bitmap_.fill(Qt::white);
    }
    return &bitmap_;
}

void ImageWidget::surfaceChanged(const QRect &area)
{
    update(area.adjusted(-1, -1, 1, 1));
}

void ImageWidget::paintEvent(QPaintEvent *)
{
    if (bitmap_.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), bitmap_);
}

} // namespace plat::qt

namespace plat {

Image::Image(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::ImageWidget(qt::parentWidget(parent))));
}

Image::~Image() = default;

Canvas &Image::canvas()
{
    return qt::widget(this)->canvas();
}

bool Image::hasBitmap() const
{
    return qt::widget(this)->hasBitmap();
}

} // namespace plat
