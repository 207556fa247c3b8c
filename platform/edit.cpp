#include "platform/edit.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
        || c == QChar(0x85);
}

} // namespace

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &Edit::dropLineBreaks);
}

// The box never holds a line break, so one found after an edit came with the
// text just inserted, which ends at the cursor: cut from the break to there.
void Edit::dropLineBreaks()
{
    const QString now = text();
    const auto found = std::find_if(now.cbegin(), now.cend(), isLineBreak);
    if (found == now.cend())
        return;
    const qsizetype cut = found - now.cbegin();
    const qsizetype insertedEnd = std::max<qsizetype>(cursorPosition(), cut);
    setText(now.first(cut) + now.sliced(insertedEnd));
    setCursorPosition(int(cut));
}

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
