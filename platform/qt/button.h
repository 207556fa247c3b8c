#pragma once

#include "platform/button.h"

#include <QPushButton>

namespace plat::qt {

// The QPushButton behind a Button: a click runs the button's onClick through
// the failure dispatch; Enter goes to the button's own rule.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(Button *owner, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Reports Enter (of either block, no modifier) to the button: true when
    // the event was one.
    bool reportEnter(QKeyEvent *event, bool down);

    Button *owner_;
};

} // namespace plat::qt
