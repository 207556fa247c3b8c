#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace plat::qt {

// Hints are tool tips that a control shows only while its own hint switch
// is on, with the timing of Control::HintDelayMs and HintShownMs. Wraps the
// application's style as it is when called.
void installHintTiming(QApplication &app);

void setHint(QWidget *control, const QString &text);
void setShowHint(QWidget *control, bool on);
QString hint(const QWidget *control);
bool showHint(const QWidget *control);

} // namespace plat::qt
