#pragma once

#include "platform/button.h"

#include <QPushButton>

namespace plat::qt {

// The QPushButton behind a Button: a click runs the button's onClick through
// the failure dispatch. Enter presses the focused button, as Space does.
class ButtonWidget : public QPushButton {
    Q_OBJECT
public:
    ButtonWidget(Button *owner, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace plat::qt
