#pragma once

#include "platform/memo.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <vector>

namespace plat::qt {

// The QPlainTextEdit behind a Memo: plain text wrapping at its width, as a
// list of lines laid out at the window font's classic line height.
//
// Any text up to the data-file limit shows at once: only what is visible is
// laid out, and the text is kept in blocks of bounded size (many short lines
// share a block, an over-long line is cut into blocks). Those cuts are the
// memo's own: the text, the lines and what Ctrl+C copies are exactly the
// text that was set.
class MemoWidget : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoWidget(QWidget *parent);

    QString text() const;
    // Replaces the whole text (lines separated by line feeds).
    void replaceText(const QString &text);
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void addLine(const QString &line);
    // See Memo::showLines.
    void showLines(const QStringList &lines);

    QColor color() const;
    void setColor(const QColor &color);
    void setVerticalScrollBar(bool on);

    // The most characters and lines one block holds.
    static constexpr int BlockChars = 2048;
    static constexpr int BlockLines = 256;

protected:
    void changeEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void forgetExactText();
    qsizetype textPosition(int documentPosition) const;

    // The text as set, while the learner has not typed into the memo, and
    // the document positions of the block breaks that are not line ends.
    QString text_;
    std::vector<std::size_t> cuts_;
    bool exact_ = true;
    bool grouped_ = false;
    bool updating_ = false;
};

} // namespace plat::qt
