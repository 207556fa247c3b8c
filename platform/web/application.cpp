// The page is the application: the fonts and data files are in before main
// runs (bridge.js); the error box is a modal <dialog>.
#include "platform/web/bridge.h"
#include "platform/web/web.h"

#include "platform/application.h"

namespace plat {

struct Application::Impl {};

Application::Application(int &, char **) : impl_(std::make_unique<Impl>())
{
    initialize();
}

Application::~Application() = default;

void Application::initialize() {}

// The browser runs the loop: nothing waits here. What main made must
// outlive main's frame (packaging/web/pagemain.cpp keeps the application and
// the window for the page's life).
int Application::run()
{
    return 0;
}

void Application::showErrorBox(const String &title, const String &message, std::size_t outsideFrom,
                               std::size_t outsideLength)
{
    web::page::errorBox(title, boxShownText(message, outsideFrom, outsideLength),
                        boxCopiedText(title, message, u"\n"));
}

String Application::programPath()
{
    return u"stpole";
}

} // namespace plat
