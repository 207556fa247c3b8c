#include "platform/null/null.h"

#include "platform/edit.h"

namespace plat {

namespace {

struct EditImpl : Control::Impl {
    using Impl::Impl;
    String text;
    Color color{255, 255, 255};
    bool readOnly = false;
};

EditImpl *edit(const Edit *control)
{
    return static_cast<EditImpl *>(control->impl());
}

} // namespace

Edit::Edit(Container *parent) : Control(parent)
{
    attach(std::make_unique<EditImpl>(this));
}

Edit::~Edit() = default;

String Edit::text() const
{
    return edit(this)->text;
}

void Edit::setText(const String &text)
{
    edit(this)->text = text;
}

Color Edit::color() const
{
    return edit(this)->color;
}

void Edit::setColor(Color color)
{
    edit(this)->color = color;
}

bool Edit::readOnly() const
{
    return edit(this)->readOnly;
}

void Edit::setReadOnly(bool on)
{
    edit(this)->readOnly = on;
}

} // namespace plat
