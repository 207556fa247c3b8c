#pragma once

#include <QStringList>
#include <QTextBlockFormat>
#include <QTextEdit>

namespace plat {

// A multi-line plain-text box that wraps at its width. Its text is a list of
// lines: setting the text replaces them all, adding a line appends one below.
// Lines are laid out at the window font's classic line height.
class Memo : public QTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void addLine(const QString &line);

    // Replaces the lines with a text file's, in one step; a file that cannot
    // be opened raises FileOpenError and leaves the memo as it was.
    void loadFromFile(const QString &fileName);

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

} // namespace plat
