#pragma once

#include "platform/memo.h"

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextEdit>

namespace plat::qt {

// The QTextEdit behind a Memo: plain text wrapping at its width, as a list
// of lines laid out at the window font's classic line height.
class MemoWidget : public QTextEdit {
    Q_OBJECT
public:
    explicit MemoWidget(QWidget *parent);

    // Replaces the whole text (lines separated by line feeds).
    void replaceText(const QString &text);
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void addLine(const QString &line);

    QColor color() const;
    void setColor(const QColor &color);
    void setVerticalScrollBar(bool on);

protected:
    void changeEvent(QEvent *event) override;

private:
    QTextBlockFormat lineFormat() const;
    void applyLineHeight();

    // Texts up to this many lines get the classic line height.
    static constexpr int SpacedLineLimit = 2000;
    bool spaced_ = true;
};

} // namespace plat::qt
