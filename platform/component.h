#pragma once

#include "platform/types.h"

#include <functional>
#include <memory>
#include <vector>

namespace plat {

// Anything the window owns under a design name: controls and timers. An
// owner destroys what it owns, last created first, before it goes itself.
class Component {
public:
    explicit Component(Component *owner = nullptr);
    virtual ~Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    const String &name() const { return name_; }
    virtual void setName(const String &name) { name_ = name; }

protected:
    // Destroys the owned components now; a control calls it before its
    // native object goes, so children never outlive their parent's window.
    void destroyOwned();

private:
    String name_;
    // A component destroyed before its owner leaves the owner's list.
    Component *owner_;
    std::vector<Component *> owned_;
};

// The signature of every event handler: the component the event came from.
using NotifyEvent = std::function<void(Component *sender)>;

} // namespace plat
