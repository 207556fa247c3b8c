#include "platform/qt/memo.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/textfile.h"

#include <QEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace plat::qt {

MemoWidget::MemoWidget(QWidget *parent) : QTextEdit(parent)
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

void MemoWidget::replaceText(const QString &text)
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

QStringList MemoWidget::lines() const
{
    const QString all = toPlainText();
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void MemoWidget::setLines(const QStringList &lines)
{
    replaceText(lines.join(QLatin1Char('\n')));
}

void MemoWidget::addLine(const QString &line)
{
    if (document()->isEmpty()) {
        replaceText(line);
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (spaced_ && document()->blockCount() >= SpacedLineLimit)
        spaced_ = false;
    cursor.insertBlock(spaced_ ? lineFormat() : cursor.blockFormat());
    cursor.insertText(line);
}

QColor MemoWidget::color() const
{
    return palette().color(QPalette::Base);
}

void MemoWidget::setColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    setPalette(pal);
}

void MemoWidget::setVerticalScrollBar(bool on)
{
    setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QTextBlockFormat MemoWidget::lineFormat() const
{
    QTextBlockFormat format;
    format.setLineHeight(qt::lineHeight(font()), QTextBlockFormat::FixedHeight);
    return format;
}

void MemoWidget::applyLineHeight()
{
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(lineFormat());
}

void MemoWidget::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && spaced_)
        applyLineHeight();
}

} // namespace plat::qt

namespace plat {

Memo::Memo(Container *parent) : Control(parent)
{
    attach(std::make_unique<Impl>(new qt::MemoWidget(qt::parentWidget(parent))));
}

Memo::~Memo() = default;

StringList Memo::lines() const
{
    return qt::fromQ(qt::widget(this)->lines());
}

void Memo::setLines(const StringList &lines)
{
    qt::widget(this)->setLines(qt::toQ(lines));
}

void Memo::addLine(const String &line)
{
    qt::widget(this)->addLine(qt::toQ(line));
}

void Memo::loadFromFile(const String &fileName)
{
    setLines(loadTextFileLines(fileName));
}

Color Memo::color() const
{
    return qt::fromQ(qt::widget(this)->color());
}

void Memo::setColor(Color color)
{
    qt::widget(this)->setColor(qt::toQ(color));
}

void Memo::setVerticalScrollBar(bool on)
{
    qt::widget(this)->setVerticalScrollBar(on);
}

} // namespace plat
