#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace plat {

// An auto-sized caption painted on its parent's surface. Without word wrap
// it is one line as wide as its text; with word wrap it keeps its width,
// breaks at spaces, widens to the widest word that would not fit and grows
// downwards. A screen reader reads it as a label named by its caption.
class Label : public QWidget {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // The caption as it is broken into lines now.
    QStringList lines() const { return lines_; }
    int lineHeight() const;

    // The control this label names: its accessible name follows the caption.
    QWidget *focusControl() const { return focusControl_; }
    void setFocusControl(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void adjustBounds();

    QString caption_;
    bool wordWrap_ = false;
    QStringList lines_;
    QPointer<QWidget> focusControl_;
};

} // namespace plat
