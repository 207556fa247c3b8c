#include "platform/qt/groupbox.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <cmath>

namespace plat::qt {

GroupBoxWidget::GroupBoxWidget(QWidget *parent) : QGroupBox(parent)
{
    setAutoFillBackground(true);
}

namespace {

struct PictureKey {
    const QStyle *style;
    QSize size;
    qreal ratio;
    QRgb background;
    QString title;
    QString font;
    qint64 palette;
    int state;
    int hints;
    int alignment;
    bool flat;
    Qt::LayoutDirection direction;
    bool operator==(const PictureKey &) const = default;
};

size_t qHash(const PictureKey &k, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(k.style), k.size.width(), k.size.height(), k.ratio,
                      k.background, k.title, k.font, k.palette, k.state, k.hints, k.alignment,
                      k.flat, int(k.direction));
}

// The groups painted so far, on their background: the window's five groups
// share one size, so a few pictures serve them all.
QHash<PictureKey, QImage> &pictures()
{
    static QHash<PictureKey, QImage> cache;
    return cache;
}

} // namespace

void GroupBoxWidget::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QBrush background = palette().brush(backgroundRole());
    // At a fractional ratio a picture could not land on the same device
    // pixels as the style's own painting; a check box has hover states.
    if (ratio != std::floor(ratio) || background.style() != Qt::SolidPattern || isCheckable()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Everything the style reads from the option, or from the widget through
    // it, is in the key; measuring the title to place it is not needed.
    const PictureKey key{style(),
                         size(),
                         ratio,
                         background.color().rgba(),
                         title(),
                         font().key(),
                         palette().cacheKey(),
                         int(option.state),
                         int(hints),
                         int(option.textAlignment),
                         isFlat(),
                         layoutDirection()};
    auto found = pictures().constFind(key);
    if (found == pictures().cend()) {
        // Fusion stretches a bitmap over the frame and shapes the title
        // three times, which is slow and the same every time: paint it once.
        // With the hints of the style painter on the widget: they choose how
        // the bitmap is stretched.
        QImage picture(size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(background.color());
        QPainter p(&picture);
        p.setRenderHints(hints);
        p.setFont(font());
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &p, this);
        p.end();
        if (pictures().size() >= 16)
            pictures().clear();
        found = pictures().insert(key, picture);
    }
    // One rectangle at a time: under a clip of several rectangles the raster
    // engine blends the picture span by span through its thread pool, where
    // one rectangle is a plain copy.
    for (const QRect &rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawImage(QPoint(0, 0), *found);
    }
}

} // namespace plat::qt

namespace plat {

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<Impl>(new qt::GroupBoxWidget(qt::parentWidget(parent))));
}

GroupBox::~GroupBox() = default;

void GroupBox::showCaption()
{
    qt::widget(this)->setTitle(qt::toQ(caption_));
}

} // namespace plat
