// The Qt half of Application: the QApplication, its set-up, the error box and
// the program's path.
#include "platform/application.h"

#include "platform/qt/convert.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fonts.h"
#include "platform/qt/hints.h"

#include <QApplication>

namespace plat {

struct Application::Impl {
    Impl(int &argc, char **argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int &argc, char **argv) : impl_(std::make_unique<Impl>(argc, argv))
{
    initialize();
}

Application::~Application() = default;

int Application::run()
{
    return QApplication::exec();
}

void Application::initialize()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The window is the program: closing it quits, also while an error box
    // shown before the window (a missing instructions file) is the only one.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::installFonts();
    // One look on every desktop, whatever style the system prefers.
    QApplication::setStyle(QStringLiteral("Fusion"));
    qt::installHintTiming(*qApp);
    QApplication::setFont(qt::qWindowFont());
}

void Application::showErrorBox(const String &title, const String &message)
{
    qt::ErrorBox::showModal(qt::toQ(title), qt::toQ(message));
}

String Application::programPath()
{
    return qt::fromQ(QCoreApplication::applicationFilePath());
}

} // namespace plat
