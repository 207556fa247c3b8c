#include "platform/form.h"

#include "platform/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace plat {

Form::Form(QWidget *parent) : QWidget(parent), canvas_(this)
{
    setFont(windowFont());
    canvas_.pen = Pen{Qt::black, 1};
    canvas_.brushColor = color();
    canvas_.font = font();
    canvas_.fontColor = palette().color(QPalette::WindowText);
}

Form::~Form() = default;

QSize Form::frameExtra() const
{
    return frameGeometry().size() - geometry().size();
}

int Form::Width() const
{
    return width() + frameExtra().width();
}

int Form::Height() const
{
    return height() + frameExtra().height();
}

void Form::setOuterSize(int w, int h)
{
    wantedOuter_ = QSize(w, h);
    appliedFrame_ = frameExtra();
    resize(wantedOuter_ - appliedFrame_);
}

void Form::keepOuterSize()
{
    if (wantedOuter_.isEmpty() || frameExtra() == appliedFrame_)
        return;
    appliedFrame_ = frameExtra();
    resize(wantedOuter_ - appliedFrame_);
}

bool Form::event(QEvent *event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        keepOuterSize();
    return result;
}

void Form::setClientSize(int w, int h)
{
    wantedOuter_ = QSize();
    resize(w, h);
}

QImage *Form::acquireSurface()
{
    if (!isVisible() || isMinimized())
        return nullptr;
    fitLayer();
    return layer_.isNull() ? nullptr : &layer_;
}

// The layer covers the client area, but never more than the screen holds:
// a window stretched far beyond the screen would otherwise cost gigabytes.
// It follows the window down as well as up. When memory for it cannot be had,
// the layer is dropped and drawing on the canvas is skipped.
void Form::fitLayer()
{
    const qreal ratio = devicePixelRatioF();
    QSize bound = size();
    if (const QScreen *where = screen())
        bound = bound.boundedTo(where->virtualSize());
    const QSize needed = bound * ratio;
    if (!layer_.isNull() && layer_.size() == needed && layer_.devicePixelRatio() == ratio)
        return;
    if (needed.isEmpty()) {
        layer_ = QImage();
        return;
    }
    QImage fitted(needed, QImage::Format_ARGB32_Premultiplied);
    if (fitted.isNull()) {
        layer_ = QImage();
        return;
    }
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(Qt::transparent);
    if (!layer_.isNull() && layer_.devicePixelRatio() == ratio) {
        QPainter p(&fitted);
        p.drawImage(QPoint(0, 0), layer_);
    }
    layer_ = fitted;
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!layer_.isNull())
        fitLayer();
}

void Form::surfaceChanged(const QRect &area)
{
    update(area.adjusted(-2, -2, 2, 2));
}

void Form::eraseCanvas()
{
    if (!layer_.isNull())
        layer_.fill(Qt::transparent);
    update();
}

void Form::paintEvent(QPaintEvent *event)
{
    if (layer_.isNull())
        return;
    // The banner repaints a few pixels ten times a second: blend only those.
    const qreal ratio = layer_.devicePixelRatio();
    const QRect area = event->rect() & QRect(QPoint(0, 0), layer_.deviceIndependentSize().toSize());
    if (area.isEmpty())
        return;
    const QRect source(area.topLeft() * ratio, area.size() * ratio);
    QPainter p(this);
    p.drawImage(area, layer_, source);
}

void Form::hideEvent(QHideEvent *event)
{
    eraseCanvas();
    QWidget::hideEvent(event);
}

void Form::showEvent(QShowEvent *event)
{
    eraseCanvas();
    QWidget::showEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        eraseCanvas();
    else if (event->type() == QEvent::FontChange)
        canvas_.font = font();
    else if (event->type() == QEvent::PaletteChange)
        canvas_.brushColor = color();
    QWidget::changeEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program at once: nothing to save.
    event->accept();
    QCoreApplication::quit();
}

} // namespace plat
