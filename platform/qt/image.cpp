/*
 * Gives an Image a bitmap to draw on and keeps it between repaints. The widget is its canvas's
 * surface: the bitmap comes into being when the surface is first acquired, and surfaceChanged
 * schedules the repaint that copies it to the screen. Until then nothing is painted and hasBitmap
 * is false. The Image methods pass their calls on to the widget.
 */
#include "platform/qt/image.h"

#include "platform/fonts.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace plat::qt {

namespace {

QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    // Null for other classes leaves them to the remaining accessibility factories.
    if (className == QLatin1String(ImageWidget::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageWidget::ImageWidget(QWidget *parent) : QWidget(parent), canvas_(this)
{
    // A static initialiser runs once, so the factory is installed with the first image and not
    // again for later ones.
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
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
    // A 100 by 50 widget at ratio 2 holds 200 by 100 pixels, and this returns 100 by 50.
    return bitmap_.scaled(bitmap_.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

QImage *ImageWidget::acquireSurface()
{
    if (bitmap_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // The format has no alpha, so from the first drawing on the undrawn part shows white, not
        // the parent.
        bitmap_ = QImage(size() * ratio, QImage::Format_RGB32);
        bitmap_.setDevicePixelRatio(ratio);
        bitmap_.fill(Qt::white);
    }
    return &bitmap_;
}

qreal ImageWidget::pixelRatio() const
{
    // Once made, the bitmap keeps its ratio even if the window moves to a screen with another one.
    return bitmap_.isNull() ? devicePixelRatioF() : bitmap_.devicePixelRatio();
}

void ImageWidget::surfaceChanged(const QRect &area)
{
    // At a fractional ratio Qt rounds the logical area to device pixels and
    // may leave out a pixel that the drawing half covers.
    const qreal ratio = devicePixelRatioF();
    update(ratio == std::floor(ratio) ? area : area.adjusted(-1, -1, 1, 1));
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

void Image::showDescription()
{
    qt::widget(this)->setAccessibleDescription(qt::toQ(description_));
}

} // namespace plat
