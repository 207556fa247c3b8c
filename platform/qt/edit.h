#pragma once

#include "platform/edit.h"

#include <QLineEdit>

namespace plat::qt {

// The QLineEdit behind an Edit, with a settable background colour; no
// length limit, and what is pasted ends at its first line break.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit EditWidget(QWidget *parent);

    QColor color() const;
    void setColor(const QColor &color);

private:
    void dropLineBreaks();
};

} // namespace plat::qt
