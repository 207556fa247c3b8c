#include "platform/groupbox.h"

namespace plat {

GroupBox::GroupBox(QWidget *parent) : QGroupBox(parent)
{
    setAutoFillBackground(true);
}

} // namespace plat
