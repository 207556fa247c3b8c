/*
 * Links each component into its owner's list on construction and unlinks it on destruction, which
 * is also what lets the owner's deletion loop end.
 */
#include "platform/component.h"

#include <algorithm>

namespace plat {

Component::Component(Component *owner) : owner_(owner)
{
    if (owner)
        owner->owned_.push_back(this);
}

Component::~Component()
{
    destroyOwned();
    if (owner_) {
        auto &list = owner_->owned_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void Component::destroyOwned()
{
    while (!owned_.empty()) {
        Component *last = owned_.back();
        delete last; // its destructor takes it off owned_
    }
}

} // namespace plat
