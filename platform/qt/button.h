#pragma once

#include <QPushButton>
#include <functional>

namespace plat {

// A push button whose click runs its handler through the failure dispatch.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);

    std::function<void(QObject *sender)> onClick;
};

} // namespace plat
