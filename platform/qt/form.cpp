#include "platform/qt/form.h"

#include "platform/fonts.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace plat::qt {

FormWidget::FormWidget() : canvas_(this)
{
    setFont(qWindowFont());
    canvas_.pen = Pen{rgb(0, 0, 0), 1};
    canvas_.brush.color = fromQ(color());
    canvas_.font = windowFont();
    canvas_.font.color = fromQ(palette().color(QPalette::WindowText));
}

FormWidget::~FormWidget() = default;

QSize FormWidget::frameExtra() const
{
    return frameGeometry().size() - geometry().size();
}

int FormWidget::outerWidth() const
{
    return width() + frameExtra().width();
}

int FormWidget::outerHeight() const
{
    return height() + frameExtra().height();
}

void FormWidget::setOuterSize(int w, int h)
{
    wantedOuter_ = QSize(w, h);
    appliedFrame_ = frameExtra();
    resize(wantedOuter_ - appliedFrame_);
}

void FormWidget::keepOuterSize()
{
    if (wantedOuter_.isEmpty() || frameExtra() == appliedFrame_)
        return;
    appliedFrame_ = frameExtra();
    resize(wantedOuter_ - appliedFrame_);
}

bool FormWidget::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        keepOuterSize();
    return result;
}

void FormWidget::setClientSize(int w, int h)
{
    wantedOuter_ = QSize();
    resize(w, h);
}

qreal FormWidget::pixelRatio() const
{
    return devicePixelRatioF();
}

QImage *FormWidget::acquireSurface()
{
    QPoint origin;
    return acquireSurface(rect(), origin);
}

namespace {

bool wholeRatio(qreal ratio)
{
    return ratio == std::floor(ratio);
}

// Layer edges lie on multiples of this many logical pixels, so that a layer
// growing by one banner character at a time is seldom copied.
constexpr int LayerGrain = 16;

QRect toGrain(const QRect &r)
{
    const auto down = [](int v) { return v - ((v % LayerGrain) + LayerGrain) % LayerGrain; };
    return QRect(QPoint(down(r.left()), down(r.top())),
                 QPoint(down(r.right()) + LayerGrain - 1, down(r.bottom()) + LayerGrain - 1));
}

} // namespace

namespace {

// More distinct lines than the lesson's figure draws in both pen colours.
constexpr std::size_t KeptLineLimit = 1024;

} // namespace

bool FormWidget::keepLine(QPoint from, QPoint to, const QColor &color, int width)
{
    if (!isVisible() || isMinimized())
        return true; // discarded, as every drawing on a hidden window
    // At a fractional ratio the layer's pixels reach the window through a
    // scaled copy, which a line painted directly would not match.
    if (!wholeRatio(devicePixelRatioF()))
        return false;
    KeptLine line{from, to, color, width, rect(), lineArea(from, to, width)};
    if (line.area.isNull())
        return true;
    // The same line drawn again covers the same pixels in the same colour:
    // only its place in the order changes.
    std::erase(lines_, line);
    lines_.push_back(line);
    update(line.area.intersected(line.clip));
    if (lines_.size() > KeptLineLimit)
        bakeLines();
    return true;
}

void FormWidget::bakeLines()
{
    if (lines_.empty())
        return;
    std::vector<KeptLine> lines;
    lines.swap(lines_);
    QRect area;
    for (const KeptLine &line : lines)
        area |= line.area.intersected(line.clip);
    QPoint origin;
    QImage *image = acquireSurface(area, origin);
    if (!image)
        return;
    QPainter p(image);
    p.translate(-origin);
    for (const KeptLine &line : lines) {
        p.setClipRect(line.clip);
        paintLine(p, line.from, line.to, line.color, line.width);
    }
}

QImage *FormWidget::acquireSurface(const QRect &area, QPoint &origin)
{
    if (!isVisible() || isMinimized())
        return nullptr;
    for (const KeptLine &line : lines_) {
        if (line.area.intersects(area)) {
            bakeLines();
            break;
        }
    }
    const qreal ratio = devicePixelRatioF();
    // The layer holds only the part of the window drawn on so far. At a
    // fractional ratio it spans the window from its corner, so that every
    // drawing lands on the same device pixels as on a window-sized layer.
    QRect wanted = wholeRatio(ratio) ? toGrain(area).intersected(rect()) : rect();
    if (wanted.isEmpty())
        return nullptr;
    if (!layer_.isNull() && layer_.devicePixelRatio() == ratio && layerRect_.contains(wanted)) {
        origin = layerRect_.topLeft();
        return &layer_;
    }
    const bool keep = !layer_.isNull() && layer_.devicePixelRatio() == ratio;
    if (keep)
        wanted = wanted.united(layerRect_);
    QImage grown(wanted.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (grown.isNull())
        return nullptr;
    grown.setDevicePixelRatio(ratio);
    grown.fill(Qt::transparent);
    if (keep) {
        QPainter p(&grown);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(layerRect_.topLeft() - wanted.topLeft(), layer_);
    }
    layer_ = grown;
    layerRect_ = wanted;
    origin = layerRect_.topLeft();
    return &layer_;
}

void FormWidget::surfaceChanged(const QRect &area)
{
    // At a fractional ratio Qt rounds the logical area to device pixels and
    // may leave out a pixel that the drawing half covers, and the layer's
    // pixels are scaled onto the window's from a rounded source rectangle:
    // a margin keeps both clear of the drawing's edge.
    update(wholeRatio(devicePixelRatioF()) ? area : area.adjusted(-2, -2, 2, 2));
}

QImage FormWidget::canvasLayer() const
{
    if (layer_.isNull() && lines_.empty())
        return {};
    const qreal ratio = devicePixelRatioF();
    QImage whole(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    QPainter p(&whole);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!layer_.isNull())
        p.drawImage(layerRect_.topLeft(), layer_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const KeptLine &line : lines_) {
        p.setClipRect(line.clip);
        paintLine(p, line.from, line.to, line.color, line.width);
    }
    return whole;
}

void FormWidget::eraseCanvas()
{
    layer_ = QImage();
    layerRect_ = QRect();
    lines_.clear();
    update();
}

void FormWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // The banner repaints a few pixels ten times a second: blend only those.
    const QRect area = event->rect().intersected(layerRect_);
    if (!layer_.isNull() && !area.isEmpty()) {
        const qreal ratio = layer_.devicePixelRatio();
        const QRect source((area.topLeft() - layerRect_.topLeft()) * ratio, area.size() * ratio);
        p.drawImage(area, layer_, source);
    }
    for (const KeptLine &line : lines_) {
        const QRect clip = line.clip.intersected(event->rect());
        if (!line.area.intersects(clip))
            continue;
        p.setClipRect(clip);
        paintLine(p, line.from, line.to, line.color, line.width);
    }
}

void FormWidget::resizeEvent(QResizeEvent *event)
{
    // What lies beyond a smaller window is cut off, as a window-sized layer
    // would lose it.
    for (KeptLine &line : lines_)
        line.clip &= rect();
    std::erase_if(lines_, [](const KeptLine &line) { return !line.area.intersects(line.clip); });
    if (!layer_.isNull() && !rect().contains(layerRect_)) {
        const QRect kept = layerRect_.intersected(rect());
        if (kept.isEmpty()) {
            layer_ = QImage();
            layerRect_ = QRect();
        } else {
            const qreal ratio = layer_.devicePixelRatio();
            QImage cut = layer_.copy(QRect((kept.topLeft() - layerRect_.topLeft()) * ratio,
                                           kept.size() * ratio));
            cut.setDevicePixelRatio(ratio);
            layer_ = cut;
            layerRect_ = kept;
        }
    }
    QWidget::resizeEvent(event);
}

void FormWidget::hideEvent(QHideEvent *event)
{
    eraseCanvas();
    QWidget::hideEvent(event);
}

void FormWidget::showEvent(QShowEvent *event)
{
    eraseCanvas();
    QWidget::showEvent(event);
}

void FormWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        eraseCanvas();
    else if (event->type() == QEvent::FontChange)
        canvas_.font.pixelSize = font().pixelSize();
    else if (event->type() == QEvent::PaletteChange)
        canvas_.brush.color = fromQ(color());
    QWidget::changeEvent(event);
}

void FormWidget::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program at once: nothing to save.
    event->accept();
    QCoreApplication::quit();
}

} // namespace plat::qt

namespace plat {

Form::Form() : Container(nullptr)
{
    attach(std::make_unique<Impl>(new qt::FormWidget));
}

Form::~Form() = default;

Canvas &Form::canvas()
{
    return qt::widget(this)->canvas();
}

int Form::outerWidth() const
{
    return qt::widget(this)->outerWidth();
}

int Form::outerHeight() const
{
    return qt::widget(this)->outerHeight();
}

void Form::setOuterSize(int width, int height)
{
    qt::widget(this)->setOuterSize(width, height);
}

void Form::setClientSize(int width, int height)
{
    qt::widget(this)->setClientSize(width, height);
}

String Form::caption() const
{
    return qt::fromQ(qt::widget(this)->windowTitle());
}

void Form::setCaption(const String &caption)
{
    qt::widget(this)->setWindowTitle(qt::toQ(caption));
}

Color Form::color() const
{
    return qt::fromQ(qt::widget(this)->color());
}

void Form::setTabOrder(const std::vector<Control *> &order)
{
    for (std::size_t n = 1; n < order.size(); ++n)
        QWidget::setTabOrder(qt::widget(order[n - 1]), qt::widget(order[n]));
}

void Form::show()
{
    qt::widget(this)->show();
}

void Form::close()
{
    qt::widget(this)->close();
}

} // namespace plat
