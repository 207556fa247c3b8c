// An <input type=text>; its text lives in the element.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/edit.h"

namespace plat {

namespace {

struct EditImpl : Control::Impl {
    explicit EditImpl(Control *owner) : Impl(owner, EditKind) {}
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
    return web::page::value(impl()->element);
}

void Edit::setText(const String &text)
{
    if (text == this->text())
        return;
    web::page::setValue(impl()->element, text);
}

Color Edit::color() const
{
    return edit(this)->color;
}

void Edit::setColor(Color color)
{
    edit(this)->color = color;
    web::page::setBackground(impl()->element, color);
}

bool Edit::readOnly() const
{
    return edit(this)->readOnly;
}

void Edit::setReadOnly(bool on)
{
    edit(this)->readOnly = on;
    web::page::setReadOnly(impl()->element, on);
}

} // namespace plat
