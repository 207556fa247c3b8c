#include "platform/qt/groupbox.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <QHash>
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

struct FrameKey {
    const QStyle *style;
    QSize size;
    qreal ratio;
    QRgb background;
    QRect frame;
    // Styles leave a gap for the title, or start the frame lower with one.
    QRect label;
    bool titled;
    int fontHeight;
    int state;
    int hints;
    bool operator==(const FrameKey &) const = default;
};

size_t qHash(const FrameKey &k, size_t seed = 0)
{
    return qHashMulti(seed, quintptr(k.style), k.size.width(), k.size.height(), k.ratio,
                      k.background, k.frame.x(), k.frame.y(), k.frame.width(),
                      k.frame.height(), k.label.x(), k.label.y(), k.label.width(),
                      k.label.height(), k.titled, k.fontHeight, k.state, k.hints);
}

// The frames painted so far, on their background: the window's five groups
// share one size, so one picture serves them all.
QHash<FrameKey, QImage> &frames()
{
    static QHash<FrameKey, QImage> cache;
    return cache;
}

} // namespace

void GroupBoxWidget::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    const QBrush background = palette().brush(backgroundRole());
    // At a fractional ratio a picture could not land on the same device
    // pixels as the style's own painting.
    if (ratio != std::floor(ratio) || background.style() != Qt::SolidPattern) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    const QPainter::RenderHints hints = painter.renderHints();
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const FrameKey key{style(),
                       size(),
                       ratio,
                       background.color().rgba(),
                       style()->subControlRect(QStyle::CC_GroupBox, &option,
                                               QStyle::SC_GroupBoxFrame, this),
                       style()->subControlRect(QStyle::CC_GroupBox, &option,
                                               QStyle::SC_GroupBoxLabel, this),
                       !title().isEmpty() || isCheckable(),
                       option.fontMetrics.height(),
                       int(option.state),
                       int(hints)};
    auto found = frames().constFind(key);
    if (found == frames().cend()) {
        // Fusion stretches a bitmap over the frame, which is slow and the
        // same every time: paint it once on the group's own background.
        // With the hints of the style painter on the widget: they choose how the
        // bitmap is stretched.
        QImage picture(size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(background.color());
        QPainter p(&picture);
        p.setRenderHints(hints);
        QStyleOptionGroupBox frameOnly = option;
        frameOnly.subControls = QStyle::SC_GroupBoxFrame;
        style()->drawComplexControl(QStyle::CC_GroupBox, &frameOnly, &p, this);
        p.end();
        if (frames().size() >= 16)
            frames().clear();
        found = frames().insert(key, picture);
    }
    painter.drawImage(QPoint(0, 0), *found);
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

} // namespace plat::qt

namespace plat {

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<Impl>(new qt::GroupBoxWidget(qt::parentWidget(parent))));
}

GroupBox::~GroupBox() = default;

String GroupBox::caption() const
{
    return qt::fromQ(qt::widget(this)->title());
}

void GroupBox::setCaption(const String &caption)
{
    qt::widget(this)->setTitle(qt::toQ(caption));
}

} // namespace plat
