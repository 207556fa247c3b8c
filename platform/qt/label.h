#pragma once

#include "platform/label.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace plat::qt {

// The widget behind a Label: the Label's lines painted on its parent's
// surface, at the size the Label sets.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    LabelWidget(Label *owner, QWidget *parent);

    QString caption() const;
    void setCaption(const QString &caption);
    // The lines as they are painted now.
    QStringList lines() const { return lines_; }
    int lineHeight() const;
    void showLines(const StringList &lines);

    // The widget this label names for a screen reader.
    QWidget *focusControl() const { return focusControl_; }
    void setFocusControl(QWidget *control) { focusControl_ = control; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Label *owner_;
    QStringList lines_;
    QPointer<QWidget> focusControl_;
};

} // namespace plat::qt
