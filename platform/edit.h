#pragma once

#include <QLineEdit>

namespace plat {

// A one-line edit box with a settable background colour. It holds text of
// any length (no silent cut), and what is pasted or dropped into it ends at
// the first line break, as in every single-line box on the desktop.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);

private:
    void dropLineBreaks();
};

} // namespace plat
