#include "platform/form.h"

#include "platform/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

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
    // An X11 window manager frames the window after it is shown and moves
    // it; under Wayland, where Qt draws the title bar itself, the frame is
    // known only once the window has its surface, and no move follows, so
    // the first paint (and every later one, cheaply) looks again.
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::ShowToParent:
    case QEvent::Paint:
        keepOuterSize();
        break;
    default:
        break;
    }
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
    const qreal ratio = devicePixelRatioF();
    const QSize needed = size() * ratio;
    if (layer_.isNull() || layer_.width() < needed.width() || layer_.height() < needed.height()
        || layer_.devicePixelRatio() != ratio) {
        QImage grown(needed.expandedTo(layer_.size()), QImage::Format_ARGB32_Premultiplied);
        grown.setDevicePixelRatio(ratio);
        grown.fill(Qt::transparent);
        if (!layer_.isNull() && layer_.devicePixelRatio() == ratio) {
            QPainter p(&grown);
            p.drawImage(QPoint(0, 0), layer_);
        }
        layer_ = grown;
    }
    return &layer_;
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
    const QRect area = event->rect();
    const qreal ratio = layer_.devicePixelRatio();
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
