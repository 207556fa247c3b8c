#pragma once

#include <QGroupBox>

namespace plat {

// A captioned frame. It paints its own background, so drawings on the
// window's surface do not show through it. The frame is painted once per
// size and look and then copied.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plat
