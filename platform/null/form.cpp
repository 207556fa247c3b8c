// The window: no frame, so its outer size is its client size; what is drawn
// on its surface is kept in memory.
#include "platform/null/null.h"

#include "platform/form.h"

namespace plat {

namespace {

struct FormImpl : Control::Impl {
    using Impl::Impl;
    null::MemoryCanvas canvas;
};

FormImpl *form(const Form *control)
{
    return static_cast<FormImpl *>(control->impl());
}

} // namespace

Form::Form() : Container(nullptr)
{
    visibilityReported(false);
    attach(std::make_unique<FormImpl>(this));
}

Form::~Form()
{
    destroyOwned();
}

Canvas &Form::canvas()
{
    FormImpl *f = form(this);
    f->canvas.ensureSize(Size{width(), height()});
    return f->canvas;
}

int Form::outerWidth() const
{
    return width();
}

int Form::outerHeight() const
{
    return height();
}

void Form::setOuterSize(int width, int height)
{
    resize(width, height);
}

void Form::setClientSize(int width, int height)
{
    resize(width, height);
}

void Form::showCaption() {}

Color Form::color() const
{
    return rgb(240, 240, 240);
}

void Form::showTabOrder() {}

void Form::showWindow(bool)
{
    visibilityReported(true);
}

void Form::closeWindow()
{
    visibilityReported(false);
}

} // namespace plat
