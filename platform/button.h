#pragma once

#include "platform/control.h"

namespace plat {

// A push button whose click runs onClick through Application::dispatch, so
// a failure in the handler is reported and the next click works as before.
// The caption and the click live here; the port shows the caption and
// reports a click (by the mouse, Space, or Enter on the focused button).
class Button : public Control {
public:
    explicit Button(Container *parent);
    ~Button() override;

    String caption() const;
    void setCaption(const String &caption);

    NotifyEvent onClick;

    // The port's report of a click by the user.
    void userClicked();

private:
    // The port half: shows caption_.
    void showCaption();

    String caption_;
};

} // namespace plat
