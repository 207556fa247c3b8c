#pragma once

#include "platform/edit.h"

#include <QLineEdit>

namespace plat::qt {

// The QLineEdit behind an Edit, with a settable background colour and no
// length limit. Every change the user makes goes to the Edit, which keeps
// the text and decides what of a paste stays.
class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    EditWidget(Edit *edit, QWidget *parent);

    QColor color() const;
    void setColor(const QColor &color);
    // Shows a text from code, with the caret at `caret`; not reported back.
    void showText(const QString &text, int caret);

private:
    void changed(const QString &text);

    Edit *edit_;
    bool showing_ = false;
};

} // namespace plat::qt
