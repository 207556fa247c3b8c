#pragma once

#include "platform/control.h"

namespace plat {

// A captioned frame holding controls. It paints its own background, so
// drawings on the window's surface do not show through it.
class GroupBox : public Container {
public:
    explicit GroupBox(Container *parent);
    ~GroupBox() override;

    String caption() const;
    void setCaption(const String &caption);

private:
    // The port half: shows caption_.
    void showCaption();

    String caption_;
};

} // namespace plat
