#include "platform/image.h"

#include "platform/fonts.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace plat {

namespace {

QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Image::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Image::Image(QWidget *parent) : QWidget(parent), canvas_(this)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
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

void Image::setDescription(const QString &text)
{
    // The chart is redrawn every second; an unchanged text is not announced again.
    if (text != accessibleDescription())
        setAccessibleDescription(text);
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

void Image::surfaceChanged(const QRect &area)
{
    update(area.adjusted(-1, -1, 1, 1));
}

void Image::paintEvent(QPaintEvent *)
{
    if (bitmap_.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), bitmap_);
}

} // namespace plat
