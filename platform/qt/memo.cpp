#include "platform/memo.h"

#include "platform/fonts.h"
#include "platform/textfile.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace plat {

Memo::Memo(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(2);
}

void Memo::setText(const QString &text)
{
    if (text == toPlainText())
        return;
    setPlainText(text);
    // Formatting every block of a huge file would take minutes in a visible
    // memo; such a text keeps the font's own line spacing instead.
    spaced_ = text.count(QLatin1Char('\n')) < SpacedLineLimit;
    if (spaced_)
        applyLineHeight();
}

QStringList Memo::lines() const
{
    const QString all = toPlainText();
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
    if (document()->isEmpty()) {
        setText(line);
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (spaced_ && document()->blockCount() >= SpacedLineLimit)
        spaced_ = false;
    cursor.insertBlock(spaced_ ? lineFormat() : cursor.blockFormat());
    cursor.insertText(line);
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

QTextBlockFormat Memo::lineFormat() const
{
    QTextBlockFormat format;
    format.setLineHeight(plat::lineHeight(font()), QTextBlockFormat::FixedHeight);
    return format;
}

void Memo::applyLineHeight()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(lineFormat());
}

void Memo::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && spaced_)
        applyLineHeight();
}

} // namespace plat
