#pragma once

#include <QLineEdit>

namespace plat {

// A one-line edit box with a settable background colour.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
};

} // namespace plat
