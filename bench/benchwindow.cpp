/*
 * Runs the real window for measurements and reads this process's memory figures. BenchWindow shows
 * the form, waits until it is exposed, drains the events that start-up left behind and then begins
 * counting paints through an application-wide filter. The memory functions share one reader of
 * /proc/self/status.
 */
#include "benchwindow.h"

#include "platform/qt/access.h"
#include "platform/qt/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace bench {

class BenchWindow::PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // The base call returns false, so a counted event still reaches its target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

namespace {

// Returns -1 when the file cannot be opened or has no such field. A line such as VmRSS: 5120 kB
// gives 5120, as strtol skips the blanks and stops before the unit.
long statusField(const char *name)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t len = std::strlen(name);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, name, len) == 0 && line[len] == ':') {
            value = std::strtol(line + len + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return value;
}

} // namespace

void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// errors_ is declared before session_, so it is already zero if the session's start-up reports a
// failure.
BenchWindow::BenchWindow()
    : session_(std::make_unique<testing::WindowSession>(
        testing::WindowSession::Options{},
        [this](const plat::String &, const plat::String &) { ++errors_; })),
      counter_(std::make_unique<PaintCounter>())
{
    form()->show();
    if (!QTest::qWaitForWindowExposed(plat::qt::widget(form())))
        throw std::runtime_error("the window was never exposed");
    flushPostedEvents();
    qApp->installEventFilter(counter_.get());
}

BenchWindow::~BenchWindow()
{
    qApp->removeEventFilter(counter_.get());
}

void BenchWindow::flushPostedEvents()
{
    QCoreApplication::sendPostedEvents();
}

int BenchWindow::paintEvents() const
{
    return counter_->paints;
}

long residentKiB()
{
    return statusField("VmRSS");
}

long peakResidentKiB()
{
    return statusField("VmHWM");
}

} // namespace bench
