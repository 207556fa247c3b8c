#pragma once

#include <QPushButton>
#include <functional>

namespace plat {

// A push button whose click runs its handler through the failure dispatch.
// Enter presses the focused button, as Space does.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

    std::function<void(QObject *sender)> onClick;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace plat
