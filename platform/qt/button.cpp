#include "platform/button.h"

#include "platform/application.h"

namespace plat {

Button::Button(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            Application::dispatch([this] { onClick(this); });
    });
}

} // namespace plat
