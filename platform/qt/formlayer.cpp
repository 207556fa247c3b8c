// The window's canvas layer: what is drawn on the window's surface, kept
// beneath the child widgets as a transparent image and as drawings repainted
// in the order drawn, and cut or erased as the window changes.
#include "platform/qt/form.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace plat::qt {

qreal FormWidget::pixelRatio() const
{
    return devicePixelRatioF();
}

QImage *FormWidget::acquireSurface()
{
    QPoint origin;
    return acquireSurface(keptArea(), origin);
}

QRect FormWidget::keptArea() const
{
    QSize bound = size();
    if (const QScreen *where = screen())
        bound = bound.boundedTo(where->virtualSize());
    return QRect(QPoint(0, 0), bound);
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

// Far more drawings than the lesson's figure and banner keep at once.
constexpr std::size_t KeptLimit = 1024;

} // namespace

bool FormWidget::keep(const KeptDrawing &drawing)
{
    // A hidden window takes nothing; the drawing is then discarded.
    if (!isVisible() || isMinimized())
        return false;
    // At a fractional ratio the layer's pixels reach the window through a
    // scaled copy, which a drawing painted directly would not match; glyphs
    // reaching beyond their box are blended onto the layer's transparency.
    if (!wholeRatio(devicePixelRatioF()))
        return false;
    if (drawing.kind == KeptDrawing::Text && !drawing.box.contains(drawing.area))
        return false;
    if (drawing.area.isEmpty())
        return true;
    KeptDrawing added = drawing;
    added.clip = keptArea();
    // A drawing that covers an older one entirely (a letter over the letter
    // before it, a line over the same line) leaves nothing of it to see.
    const QRect cover = added.kind == KeptDrawing::Text ? added.box.intersected(added.clip)
                                                        : QRect();
    std::erase_if(kept_, [&](const KeptDrawing &old) {
        const QRect seen = old.area.intersected(old.clip);
        if (added.kind == KeptDrawing::Line)
            return old.kind == KeptDrawing::Line && old.from == added.from && old.to == added.to
                   && old.color == added.color && old.width == added.width
                   && old.clip == added.clip;
        return cover.contains(seen);
    });
    kept_.push_back(added);
    update(added.area.intersected(added.clip));
    if (kept_.size() > KeptLimit)
        bakeKept();
    return true;
}

void FormWidget::bakeKept()
{
    if (kept_.empty())
        return;
    std::vector<KeptDrawing> kept;
    kept.swap(kept_);
    QRect area;
    for (const KeptDrawing &drawing : kept)
        area |= drawing.area.intersected(drawing.clip);
    QPoint origin;
    QImage *image = acquireSurface(area, origin);
    if (!image)
        return;
    QPainter p(image);
    p.translate(-origin);
    for (const KeptDrawing &drawing : kept) {
        p.setClipRect(drawing.clip);
        drawing.paint(p);
    }
}

QImage *FormWidget::acquireSurface(const QRect &area, QPoint &origin)
{
    if (!isVisible() || isMinimized())
        return nullptr;
    for (const KeptDrawing &drawing : kept_) {
        if (drawing.area.intersects(area)) {
            bakeKept();
            break;
        }
    }
    const qreal ratio = devicePixelRatioF();
    // The layer holds only the part of the window drawn on so far. At a
    // fractional ratio it spans the window from its corner, so that every
    // drawing lands on the same device pixels as on a window-sized layer.
    // Memory that cannot be had drops the drawing, never the program.
    QRect wanted = wholeRatio(ratio) ? toGrain(area).intersected(keptArea()) : keptArea();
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
    if (layer_.isNull() && kept_.empty())
        return {};
    const qreal ratio = devicePixelRatioF();
    QImage whole(keptArea().size() * ratio, QImage::Format_ARGB32_Premultiplied);
    if (whole.isNull())
        return {};
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    QPainter p(&whole);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!layer_.isNull())
        p.drawImage(layerRect_.topLeft(), layer_);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const KeptDrawing &drawing : kept_) {
        p.setClipRect(drawing.clip);
        drawing.paint(p);
    }
    return whole;
}

void FormWidget::eraseCanvas()
{
    layer_ = QImage();
    layerRect_ = QRect();
    kept_.clear();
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
    for (const KeptDrawing &drawing : kept_) {
        const QRect clip = drawing.clip.intersected(event->rect());
        if (!drawing.area.intersects(clip))
            continue;
        p.setClipRect(clip);
        drawing.paint(p);
    }
}

void FormWidget::resizeEvent(QResizeEvent *event)
{
    // What lies beyond a smaller window is cut off, as a window-sized layer
    // would lose it.
    const QRect area = keptArea();
    for (KeptDrawing &drawing : kept_)
        drawing.clip &= area;
    std::erase_if(kept_, [](const KeptDrawing &d) { return !d.area.intersects(d.clip); });
    if (!layer_.isNull() && !area.contains(layerRect_)) {
        const QRect kept = layerRect_.intersected(area);
        if (kept.isEmpty()) {
            layer_ = QImage();
            layerRect_ = QRect();
        } else {
            const qreal ratio = layer_.devicePixelRatio();
            QImage cut = layer_.copy(
                QRect((kept.topLeft() - layerRect_.topLeft()) * ratio, kept.size() * ratio));
            cut.setDevicePixelRatio(ratio);
            layer_ = cut;
            layerRect_ = kept;
        }
    }
    QWidget::resizeEvent(event);
}

} // namespace plat::qt
