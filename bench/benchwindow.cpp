#include "benchwindow.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/random.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

namespace {

void initOnce()
{
    plat::Application::initialize();
}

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

BenchWindow::BenchWindow() : counter_(std::make_unique<PaintCounter>())
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary directory");
    initOnce();
    oldDir_ = QDir::currentPath();
    for (const QString &name : {Unit1::InstructionsFile, Unit1::HelpFile}) {
        const QString from = QStringLiteral(STPOLE_SOURCE_DATA "/") + name;
        if (!QFile::copy(from, dir_.filePath(name)))
            throw std::runtime_error("cannot copy " + from.toStdString());
    }
    QDir::setCurrent(dir_.path());
    plat::Application::setReporter([this](const QString &, const QString &) { ++errors_; });
    plat::Random::instance().seed(12345);
    Unit1::resetProgramState();
    form_ = std::make_unique<TForm1>();
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        throw std::runtime_error("the window was never exposed");
    flushPostedEvents();
    qApp->installEventFilter(counter_.get());
}

BenchWindow::~BenchWindow()
{
    qApp->removeEventFilter(counter_.get());
    form_.reset();
    plat::Application::setReporter({});
    QDir::setCurrent(oldDir_);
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
