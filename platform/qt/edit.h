#pragma once

#include "platform/edit.h"

#include <QLineEdit>

namespace plat::qt {

// The QLineEdit behind an Edit, with a settable background colour.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    explicit EditWidget(QWidget *parent);

    QColor color() const;
    void setColor(const QColor &color);
};

} // namespace plat::qt
