#include "platform/null/null.h"

#include "platform/groupbox.h"

namespace plat {

namespace {

struct GroupBoxImpl : Control::Impl {
    using Impl::Impl;
    String caption;
};

} // namespace

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<GroupBoxImpl>(this));
}

GroupBox::~GroupBox()
{
    destroyOwned();
}

String GroupBox::caption() const
{
    return static_cast<GroupBoxImpl *>(impl())->caption;
}

void GroupBox::setCaption(const String &caption)
{
    static_cast<GroupBoxImpl *>(impl())->caption = caption;
}

} // namespace plat
