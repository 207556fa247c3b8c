#include "platform/edit.h"

namespace plat {

Edit::Edit(QWidget *parent) : QLineEdit(parent) {}

QColor Edit::color() const
{
    return palette().color(QPalette::Base);
}

void Edit::setColor(const QColor &color)
{
    if (color == this->color())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

} // namespace plat
