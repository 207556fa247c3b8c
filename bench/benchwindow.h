#pragma once

#include "support/windowsession.h"

#include <memory>

namespace bench {

// The real window, set up by the GUI tests' own testing::WindowSession
// (window font, a working directory holding the two data files, the random
// generator seeded), with the error box replaced by a counter; offscreen
// unless QT_QPA_PLATFORM says otherwise. The QApplication must exist.
class BenchWindow {
public:
    BenchWindow();
    ~BenchWindow();

    TForm1 *form() const { return session_->form(); }
    // Failures the handlers reported instead of showing the error box.
    int reportedErrors() const { return errors_; }

    // Delivers every posted event (the repaint requests among them) without
    // running timers: what the event loop does right after a handler returns.
    static void flushPostedEvents();

    // Paint events the window and its controls received so far.
    int paintEvents() const;

private:
    int errors_ = 0;
    std::unique_ptr<testing::WindowSession> session_;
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
