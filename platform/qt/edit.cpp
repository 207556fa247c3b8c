#include "platform/qt/edit.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"

#include <algorithm>
#include <limits>

namespace plat::qt {

EditWidget::EditWidget(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &EditWidget::dropLineBreaks);
}

// The box never holds a line break, so one found after an edit came with the
// text just inserted, which ends at the cursor: cut from the break to there.
void EditWidget::dropLineBreaks()
{
    const QString now = text();
    const auto found = std::find_if(now.cbegin(), now.cend(),
                                    [](QChar c) { return isLineBreak(c.unicode()); });
    if (found == now.cend())
        return;
    const qsizetype cut = found - now.cbegin();
    const qsizetype insertedEnd = std::max<qsizetype>(cursorPosition(), cut);
    setText(now.first(cut) + now.sliced(insertedEnd));
    setCursorPosition(int(cut));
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
