// No toolkit to start and no events to wait for; the error box is a list.
#include "platform/null/null.h"

#include "platform/application.h"

namespace plat {

namespace {

std::vector<null::ErrorBox> &boxes()
{
    static std::vector<null::ErrorBox> list;
    return list;
}

} // namespace

struct Application::Impl {};

Application::Application(int &, char **) : impl_(std::make_unique<Impl>())
{
    initialize();
}

Application::~Application() = default;

void Application::initialize() {}

// Nothing will ever arrive: the loop ends at once.
int Application::run()
{
    return 0;
}

void Application::showErrorBox(const String &title, const String &message, std::size_t outsideFrom,
                               std::size_t outsideLength)
{
    boxes().push_back({title, message, boxShownText(message, outsideFrom, outsideLength),
                       boxCopiedText(title, message, u"\n")});
}

String Application::programPath()
{
    return u"stpole";
}

} // namespace plat

namespace plat::null {

const std::vector<ErrorBox> &errorBoxes()
{
    return boxes();
}

void clearErrorBoxes()
{
    boxes().clear();
}

} // namespace plat::null
