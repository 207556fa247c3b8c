// A <fieldset>: a native group named by its legend.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/groupbox.h"

namespace plat {

namespace {

// The caption is kept beside the element so that caption() can answer without asking the page.
struct GroupBoxImpl : Control::Impl {
    explicit GroupBoxImpl(Control *owner) : Impl(owner, GroupKind) {}
    String caption;
};

} // namespace

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<GroupBoxImpl>(this));
}

GroupBox::~GroupBox()
{
    // The children go while the group box itself is still whole.
    destroyOwned();
}

String GroupBox::caption() const
{
    return static_cast<GroupBoxImpl *>(impl())->caption;
}

void GroupBox::setCaption(const String &caption)
{
    // Both copies change together; setting one alone would make caption() disagree with the
    // legend.
    static_cast<GroupBoxImpl *>(impl())->caption = caption;
    web::page::setCaption(impl()->element, caption);
}

} // namespace plat
