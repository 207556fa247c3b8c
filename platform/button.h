#pragma once

#include "platform/control.h"

namespace plat {

// A push button whose click runs onClick through Application::dispatch, so
// a failure in the handler is reported and the next click works as before.
// Enter presses the focused button as Space does, once per press: a held
// Enter would repeat the operation many times a second. The caption, the
// click and the Enter key live here; the port shows the caption and reports
// a click (by the mouse or Space) and each Enter on the focused button.
class Button : public Control {
public:
    explicit Button(Container *parent);
    ~Button() override;

    bool tabStop() const override { return true; }

    String caption() const;
    void setCaption(const String &caption);

    NotifyEvent onClick;

    // The port's report of a click by the user.
    void userClicked();
    // The port's report of Enter on the focused button, going down (held:
    // repeated by the keyboard) or up.
    void userEnter(bool down, bool repeated);

private:
    // The port half: shows caption_.
    void showCaption();

    String caption_;
};

} // namespace plat
