#include "platform/qt/groupbox.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

namespace plat::qt {

GroupBoxWidget::GroupBoxWidget(QWidget *parent) : QGroupBox(parent)
{
    setAutoFillBackground(true);
}

} // namespace plat::qt

namespace plat {

GroupBox::GroupBox(Container *parent) : Container(parent)
{
    attach(std::make_unique<Impl>(new qt::GroupBoxWidget(qt::parentWidget(parent))));
}

GroupBox::~GroupBox() = default;

String GroupBox::caption() const
{
    return qt::fromQ(qt::widget(this)->title());
}

void GroupBox::setCaption(const String &caption)
{
    qt::widget(this)->setTitle(qt::toQ(caption));
}

} // namespace plat
