/*
 * Keeps a list of lines in a Qt plain-text box, joined by line feeds going in and split at them
 * coming out. Setting lines and loading a file both pass through setText; addLine writes to the
 * box directly.
 */
#include "platform/memo.h"

#include "platform/textfile.h"

namespace plat {

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
}

void Memo::setText(const QString &text)
{
    // Setting the same text again would put the cursor back at the start.
    if (text != toPlainText())
        setPlainText(text);
}

QStringList Memo::lines() const
{
    const QString all = toPlainText();
    // Splitting an empty string would give one empty line, not none.
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList &lines)
{
    setText(lines.join(QLatin1Char('\n')));
}

void Memo::addLine(const QString &line)
{
    if (document()->isEmpty())
        setPlainText(line);
    else
        appendPlainText(line);
}

void Memo::loadFromFile(const QString &fileName)
{
    setLines(loadTextFileLines(fileName));
}

QColor Memo::color() const
{
    return palette().color(QPalette::Base);
}

void Memo::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

void Memo::setVerticalScrollBar(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace plat
