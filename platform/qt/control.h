#pragma once

// The Qt port's side of Control: the widget behind each control.
#include "platform/control.h"

#include <QPointer>
#include <QWidget>

namespace plat {

struct Control::Impl {
    explicit Impl(QWidget *w) : widget(w) {}
    // A widget whose parent went first is already gone.
    ~Impl() { delete widget.data(); }
    QPointer<QWidget> widget;
};

} // namespace plat

namespace plat::qt {

// The widget a new control goes into (none for a window).
QWidget *parentWidget(Container *parent);

} // namespace plat::qt
