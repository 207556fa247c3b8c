// An <input type=text>. The text, colour and read-only state and their
// rules are the core's (platform/edit.cpp); the page shows them and reports
// each change the user made (events.cpp).
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/edit.h"

namespace plat {

Edit::Edit(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(this, Impl::EditKind));
}

Edit::~Edit() = default;

void Edit::showText(std::size_t caret)
{
    web::page::setValue(impl()->element, text_, static_cast<int>(caret));
}

void Edit::showColor()
{
    web::page::setBackground(impl()->element, color_);
}

void Edit::showReadOnly()
{
    web::page::setReadOnly(impl()->element, readOnly_);
}

} // namespace plat
