#pragma once

#include <QGroupBox>

namespace plat {

// A captioned frame. It paints its own background, so drawings on the
// window's surface do not show through it.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget *parent = nullptr);
};

} // namespace plat
