#include "platform/qt/edit.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <limits>

namespace plat::qt {

EditWidget::EditWidget(Edit *edit, QWidget *parent) : QLineEdit(parent), edit_(edit)
{
    setMaxLength(std::numeric_limits<int>::max());
    // Typing, a paste from the keyboard, the menu or the selection, a drop
    // and undo all end here, with the caret after what went in.
    connect(this, &QLineEdit::textChanged, this, &EditWidget::changed);
}

void EditWidget::changed(const QString &text)
{
    if (!showing_)
        edit_->userEdited(fromQ(text), std::size_t(cursorPosition()));
}

void EditWidget::showText(const QString &text, int caret)
{
    showing_ = true;
    setText(text);
    setCursorPosition(caret);
    showing_ = false;
}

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
    attach(std::make_unique<Impl>(new qt::EditWidget(this, qt::parentWidget(parent))));
}

Edit::~Edit() = default;

void Edit::showText(std::size_t caret)
{
    qt::widget(this)->showText(qt::toQ(text_), int(caret));
}

void Edit::showColor()
{
    qt::widget(this)->setColor(qt::toQ(color_));
}

void Edit::showReadOnly()
{
    qt::widget(this)->setReadOnly(readOnly_);
}

} // namespace plat
