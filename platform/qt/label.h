#pragma once

#include "platform/label.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace plat::qt {

// The widget behind a Label: a caption painted on its parent's surface,
// sized as plat::Label describes.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    explicit LabelWidget(QWidget *parent);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // The caption as it is broken into lines now.
    QStringList lines() const { return lines_; }
    int lineHeight() const;

    // The widget this label names: its accessible name follows the caption.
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

} // namespace plat::qt
