#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace plat::qt {

// Hints are tool tips that a control shows only while its own hint switch
// is on, with the timing of Control::HintDelayMs and HintShownMs. Wraps the
// application's style as it is when called.
void installHintTiming(QApplication &app);

// Shows a control's hint, and whether its switch is on, on its widget.
void showHint(QWidget *control, const QString &text, bool on);

} // namespace plat::qt
