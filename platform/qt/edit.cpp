#include "platform/qt/edit.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

namespace plat::qt {

EditWidget::EditWidget(QWidget *parent) : QLineEdit(parent) {}

QColor EditWidget::color() const
{
    return palette().color(QPalette::Base);
}

void EditWidget::setColor(const QColor &color)
{
    if (color == this->color())
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

} // namespace plat::qt

namespace plat {

Edit::Edit(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::EditWidget(qt::parentWidget(parent))));
}

Edit::~Edit() = default;

String Edit::text() const
{
    return qt::fromQ(qt::widget(this)->text());
}

void Edit::setText(const String &text)
{
    qt::EditWidget *box = qt::widget(this);
    const QString shown = qt::toQ(text);
    if (box->text() == shown)
        return;
    box->setText(shown);
    box->setCursorPosition(0);
}

Color Edit::color() const
{
    return qt::fromQ(qt::widget(this)->color());
}

void Edit::setColor(Color color)
{
    qt::widget(this)->setColor(qt::toQ(color));
}

bool Edit::readOnly() const
{
    return qt::widget(this)->isReadOnly();
}

void Edit::setReadOnly(bool on)
{
    qt::widget(this)->setReadOnly(on);
}

} // namespace plat
