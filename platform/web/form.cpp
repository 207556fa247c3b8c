// The window: a title line over a client area of the design's size. What
// is drawn on its surface lies in a <canvas> beneath the controls; it is
// kept only while the window is shown.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/form.h"

namespace plat {

namespace {

constexpr Color FormColor = rgb(240, 240, 240);

class WindowSurface : public web::SurfaceCanvas {
public:
    WindowSurface(int element, const Control::Impl &window)
        : SurfaceCanvas(element), window_(window)
    {
    }

private:
    // A drawing lands only while the window is visible; SurfaceCanvas discards one made earlier or
    // after closing.
    bool ready() override { return window_.control->visible(); }
    const Control::Impl &window_;
};

// The Impl base is built first, so element already has its number when surface takes it, and
// surface is destroyed before the base destroys the element.
struct FormImpl : Control::Impl {
    explicit FormImpl(Control *owner) : Impl(owner, FormKind), surface(element, *this) {}
    WindowSurface surface;
};

FormImpl *form(const Form *control)
{
    return static_cast<FormImpl *>(control->impl());
}

void erase(FormImpl *f)
{
    // The size is taken from the control at this moment, so a later resize leaves the picture at
    // its old size until canvas() or the next erase.
    f->surface.reset(Size{f->control->width(), f->control->height()}, FormColor);
}

} // namespace

Form::Form() : Container(nullptr)
{
    visibilityReported(false);
    attach(std::make_unique<FormImpl>(this));
}

Form::~Form()
{
    // Done in this body, while the object is still a Form, rather than from a base destructor.
    destroyOwned();
}

Canvas &Form::canvas()
{
    // A changed size costs the picture: one drawn at 400 by 300 is replaced by a blank one after a
    // resize to 500 by 300, while at an unchanged size repeated calls add to the same picture.
    FormImpl *f = form(this);
    if (!(f->surface.size() == Size{width(), height()}))
        erase(f);
    return f->surface;
}

int Form::outerWidth() const
{
    return width();
}

int Form::outerHeight() const
{
    return height() + web::page::titleHeight();
}

void Form::setOuterSize(int width, int height)
{
    // The inverse of outerHeight(): with a title line of 30, an outer height of 330 gives a client
    // height of 300. The title adds nothing to the width.
    setClientSize(width, height - web::page::titleHeight());
}

void Form::setClientSize(int width, int height)
{
    resize(width, height);
}

void Form::showCaption()
{
    web::page::setCaption(impl()->element, caption_);
}

Color Form::color() const
{
    return FormColor;
}

void Form::showTabOrder()
{
    std::vector<int> elements;
    elements.reserve(tabOrder_.size());
    for (const Control *control : tabOrder_)
        elements.push_back(control->impl()->element);
    web::page::tabOrder(elements.data(), static_cast<int>(elements.size()));
}

void Form::showWindow(bool)
{
    // Showing a visible window again must not reach erase(), which would wipe its picture.
    if (visible())
        return;
    setVisible(true);
    erase(form(this));
}

void Form::closeWindow()
{
    setVisible(false);
    // Wiping here means nothing of the old picture is left when the window is shown again.
    erase(form(this));
}

} // namespace plat
