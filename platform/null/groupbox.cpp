/*
 * Gives a group box a plain native element; a changed caption needs no work here.
 */
#include "platform/null/null.h"

#include "platform/groupbox.h"

namespace plat {

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<Impl>(this));
}

GroupBox::~GroupBox()
{
    destroyOwned();
}

void GroupBox::showCaption() {}

} // namespace plat
