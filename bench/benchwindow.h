#pragma once

#include "app/unit1.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace bench {

// The real window, set up the way the GUI tests set it up: offscreen unless
// QT_QPA_PLATFORM says otherwise, the window font installed, a working
// directory of its own holding the two data files, the error box replaced by
// a counter and the random generator seeded. The QApplication must exist.
class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();

    TForm1 *form() const { return form_.get(); }
    // Failures the handlers reported instead of showing the error box.
    int reportedErrors() const { return errors_; }

    // Delivers every posted event (the repaint requests among them) without
    // running timers: what the event loop does right after a handler returns.
    static void flushPostedEvents();

    // Paint events the window and its controls received so far.
    int paintEvents() const;

private:
    QTemporaryDir dir_;
    QString oldDir_;
    int errors_ = 0;
    std::unique_ptr<TForm1> form_;
    class PaintCounter;
    std::unique_ptr<PaintCounter> counter_;
};

// Call before constructing QApplication: selects the offscreen platform when
// none is chosen.
void preferOffscreen();

// Resident set size of this process in KiB (VmRSS of /proc/self/status).
long residentKiB();
// Peak resident set size in KiB (VmHWM).
long peakResidentKiB();

} // namespace bench
