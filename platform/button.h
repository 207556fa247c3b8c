#pragma once

#include "platform/control.h"

namespace plat {

// A push button whose click runs onClick through Application::dispatch.
class Button : public Control {
public:
    explicit Button(Container *parent);
    ~Button() override;

    String caption() const;
    void setCaption(const String &caption);

    NotifyEvent onClick;
};

} // namespace plat
