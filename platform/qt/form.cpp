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
#include <QScreen>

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

void FormWidget::setClientSize(int w, int h)
{
    wantedOuter_ = QSize();
    resize(w, h);
}

QImage *FormWidget::acquireSurface()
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
void FormWidget::fitLayer()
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

void FormWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!layer_.isNull())
        fitLayer();
}

void FormWidget::surfaceChanged(const QRect &area)
{
    update(area.adjusted(-2, -2, 2, 2));
}

void FormWidget::eraseCanvas()
{
    if (!layer_.isNull())
        layer_.fill(Qt::transparent);
    update();
}

void FormWidget::paintEvent(QPaintEvent *event)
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
