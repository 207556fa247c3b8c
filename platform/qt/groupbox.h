#pragma once

#include "platform/groupbox.h"

#include <QGroupBox>

namespace plat::qt {

// The QGroupBox behind a GroupBox. It paints its own background, so drawings
// on the window's surface do not show through it. It is painted once
// per size and look and then copied.
class GroupBoxWidget : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBoxWidget(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plat::qt
