// The window: its sizes with the frame, its caption, Tab and closing;
// its canvas layer is in formlayer.cpp.
#include "platform/qt/form.h"

#include "platform/fonts.h"
#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace plat::qt {

FormWidget::FormWidget(Form *form) : form_(form), canvas_(this)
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
    // The window manager places, sizes, hides and shows a window too.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        form_->boundsReported(fromQ(geometry()));
        form_->visibilityReported(!isHidden());
        break;
    default:
        break;
    }
    // Asking for the frame is a round trip to an X server; asked at the
    // show, it held the window back from the screen. Once the window is
    // there the answer is also the settled one.
    if ((event->type() == QEvent::Show || event->type() == QEvent::Move) && !outerCheckDue_
        && !wantedOuter_.isEmpty()) {
        outerCheckDue_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                outerCheckDue_ = false;
                keepOuterSize();
            },
            Qt::QueuedConnection);
    }
    return result;
}

bool FormWidget::focusNextPrevChild(bool next)
{
    return form_->userTabbed(next);
}

void FormWidget::setClientSize(int w, int h)
{
    wantedOuter_ = QSize();
    resize(w, h);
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
    auto *window = new qt::FormWidget(this);
    boundsReported(qt::fromQ(window->geometry()));
    visibilityReported(false);
    attach(std::make_unique<Impl>(window));
}

Form::~Form()
{
    // Taken off the screen first, the controls go without each asking for a
    // repaint of the place it leaves and checking what is under the mouse.
    qt::widget(this)->hide();
}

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

void Form::showCaption()
{
    qt::widget(this)->setWindowTitle(qt::toQ(caption_));
}

Color Form::color() const
{
    return qt::fromQ(qt::widget(this)->color());
}

// Tab, and the hand-over of the focus from a control being hidden or
// disabled, ask the form (FormWidget::focusNextPrevChild): Qt's own focus
// chain is left as the widgets were made.
void Form::showTabOrder() {}

void Form::showWindow(bool)
{
    qt::widget(this)->show();
}

void Form::closeWindow()
{
    qt::widget(this)->close();
}

} // namespace plat
