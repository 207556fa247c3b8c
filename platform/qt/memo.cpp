#include "platform/qt/memo.h"

#include "platform/qt/access.h"
#include "platform/qt/control.h"
#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/fonts.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace plat::qt {

namespace {

// The plain-text layout (which lays out only the blocks on screen), with every
// line at the classic line height instead of the font's own spacing.
class LineLayout : public QPlainTextDocumentLayout {
public:
    explicit LineLayout(QTextDocument *document) : QPlainTextDocumentLayout(document) {}

    void setLineHeight(int height) { lineHeight_ = height; }
    // Lines wrap at the width of the widget that shows the document.
    void setView(const QWidget *view) { view_ = view; }

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        if (!block.isValid() || !block.isVisible())
            return QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        if (!laidOutHere(layout))
            layOut(block);
        const qreal margin = document()->documentMargin();
        qreal height = qreal(layout->lineCount()) * lineHeight_;
        if (!block.next().isValid())
            height += margin;
        return QRectF(0, 0, layout->boundingRect().right() + margin, height);
    }

private:
    bool laidOutHere(const QTextLayout *layout) const
    {
        const int count = layout->lineCount();
        if (count == 0)
            return false;
        if (count == 1)
            return layout->lineAt(0).y() == 0;
        return layout->lineAt(1).y() == lineHeight_;
    }

    void layOut(const QTextBlock &block) const
    {
        QTextDocument *doc = document();
        QTextLayout *layout = block.layout();
        layout->setTextOption(doc->defaultTextOption());
        const qreal margin = doc->documentMargin();
        qreal width = view_ ? view_->width() : 0;
        if (width <= 0)
            width = qreal(INT_MAX);
        width -= 2 * margin;
        layout->beginLayout();
        int count = 0;
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            line.setPosition(QPointF(margin, qreal(count) * lineHeight_));
            ++count;
        }
        layout->endLayout();
        const int before = doc->lineCount();
        const_cast<QTextBlock &>(block).setLineCount(count);
        if (doc->lineCount() != before)
            emit const_cast<LineLayout *>(this)->documentSizeChanged(documentSize());
    }

    // Until the memo has measured its font: the window font's classic line.
    int lineHeight_ = plat::lineHeight(plat::windowFont().pixelSize, 0);
    const QWidget *view_ = nullptr;
};

// The plain-text edit sets the page step to the lines on screen at every
// change of the text. While there is nothing to scroll the slider fills the
// groove whatever the page step, so such a change is not repainted: Fusion's
// scroll bar cost more to paint than the rest of a listing's repaint.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        if (change == SliderStepsChange && minimum() == maximum())
            return;
        QScrollBar::sliderChange(change);
    }
};

// The document's blocks: a line separator of the text's own only breaks the
// line inside its block, so it counts as a character there.
plat::memo::BlockStyle blockStyle()
{
    plat::memo::BlockStyle style;
    style.blockChars = MemoWidget::BlockChars;
    style.cut = u"\u2029";
    style.lineEnd = u"\n";
    style.sharedLineEnd = u"\u2028";
    style.blockLines = MemoWidget::BlockLines;
    style.otherBreaks = u"\r\u2029";
    return style;
}

} // namespace

MemoWidget::MemoWidget(QWidget *parent) : QPlainTextEdit(parent)
{
    auto *doc = new QTextDocument(this);
    auto *layout = new LineLayout(doc);
    layout->setLineHeight(qt::lineHeight(font()));
    doc->setDocumentLayout(layout);
    doc->setDocumentMargin(2);
    setDocument(doc);
    QAbstractScrollArea::setVerticalScrollBar(new ScrollBar(Qt::Vertical, this));
    layout->setView(viewport());
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    connect(doc, &QTextDocument::contentsChange, this, [this] {
        if (!updating_)
            forgetExactText();
    });
}

QString MemoWidget::text() const
{
    return exact_ ? text_ : toPlainText();
}

void MemoWidget::replaceText(const QString &text)
{
    if (exact_ && text == text_)
        return;
    // Short texts keep one block per line. Long ones share blocks; an
    // over-long line is cut, which lets it break anywhere on screen.
    plat::memo::Blocks blocks = plat::memo::splitIntoBlocks(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())),
        blockStyle());
    grouped_ = blocks.grouped;
    const QString shown = toQ(blocks.shown);
    updating_ = true;
    setPlainText(shown);
    updating_ = false;
    text_ = text;
    cuts_ = std::move(blocks.cuts);
    exact_ = true;
}

QStringList MemoWidget::lines() const
{
    const QString all = text();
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
    if (!exact_ || grouped_ || line.size() >= BlockChars || line.contains(u'\n')) {
        replaceText(text() + u'\n' + line);
        return;
    }
    // The listings append line by line: one block each, nothing re-laid out.
    updating_ = true;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
    updating_ = false;
    text_ += u'\n';
    text_ += line;
}

void MemoWidget::showLines(const QStringList &lines)
{
    // Line for line, the document's blocks are the text's lines only while
    // it holds the text as set, neither grouped nor cut.
    QStringList current;
    if (exact_ && !grouped_ && cuts_.empty() && !document()->isEmpty()) {
        current = this->lines();
        if (document()->blockCount() != current.size())
            current.clear();
    }
    const StringList wanted = fromQ(lines);
    const qsizetype same = qsizetype(plat::memo::sharedHead(fromQ(current), wanted));
    const bool blockPerLine = plat::memo::eachLineFitsOneBlock(wanted, std::size_t(same), blockStyle());
    if (same == 0 || !blockPerLine) {
        replaceText(lines.join(QLatin1Char('\n')));
        return;
    }
    if (same == current.size() && same == lines.size())
        return;
    // One edit: the document tells the layout once, and the cursor does not
    // lay out each line it passes to keep its column.
    updating_ = true;
    QTextCursor edit(document());
    edit.beginEditBlock();
    if (same < current.size()) {
        edit.setPosition(document()->findBlockByNumber(int(same)).position() - 1);
        edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    } else {
        edit.movePosition(QTextCursor::End);
    }
    for (qsizetype n = same; n < lines.size(); ++n) {
        edit.insertBlock();
        edit.insertText(lines[n]);
    }
    edit.endEditBlock();
    updating_ = false;
    text_ = lines.join(QLatin1Char('\n'));
    // Where a new text would put the caret and the view.
    const QTextCursor caret = textCursor();
    if (caret.position() != 0 || caret.hasSelection() || verticalScrollBar()->value() != 0)
        setTextCursor(QTextCursor(document()));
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

void MemoWidget::forgetExactText()
{
    exact_ = false;
    text_.clear();
    cuts_.clear();
}

qsizetype MemoWidget::textPosition(int documentPosition) const
{
    return qsizetype(plat::memo::uncutPosition(cuts_, 1, std::size_t(documentPosition)));
}

QMimeData *MemoWidget::createMimeDataFromSelection() const
{
    if (!exact_)
        return QPlainTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    const qsizetype from = textPosition(cursor.selectionStart());
    const qsizetype to = textPosition(cursor.selectionEnd());
    auto *data = new QMimeData;
    data->setText(text_.sliced(from, to - from));
    return data;
}

void MemoWidget::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        static_cast<LineLayout *>(document()->documentLayout())
            ->setLineHeight(qt::lineHeight(font()));
        updating_ = true;
        document()->markContentsDirty(0, document()->characterCount());
        updating_ = false;
    }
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

void Memo::showLines(const StringList &lines)
{
    qt::widget(this)->showLines(qt::toQ(lines));
}

void Memo::loadFromFile(const String &fileName)
{
    qt::widget(this)->replaceText(qt::toQ(loadTextFile(fileName)));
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
