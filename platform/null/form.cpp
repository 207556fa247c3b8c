// The window: no frame, so its outer size is its client size; what is drawn
// on its surface is kept in memory.
#include "platform/null/null.h"

#include "platform/form.h"

#include <algorithm>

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

namespace plat::null {

void moveFocus(bool forward)
{
    Control *at = focusedControl();
    if (!at)
        return;
    Control *top = at;
    while (top->parent())
        top = top->parent();
    const std::vector<Control *> &order = static_cast<Form *>(top)->tabOrder();
    const auto found = std::find(order.begin(), order.end(), at);
    if (found == order.end())
        return;
    const std::size_t count = order.size();
    std::size_t n = static_cast<std::size_t>(found - order.begin());
    for (std::size_t step = 1; step < count; ++step) {
        n = forward ? (n + 1) % count : (n + count - 1) % count;
        if (order[n]->visible() && order[n]->enabled()) {
            order[n]->setFocus();
            return;
        }
    }
}

} // namespace plat::null
