// The toolkit-free half of Application: the dispatch point and the rules for
// the error box's title and text. The port supplies the rest.
#include "platform/application.h"

#include "platform/errors.h"

namespace plat {

namespace {

Application::Reporter &reporter()
{
    static Application::Reporter r;
    return r;
}

struct Failure {
    String message;
    std::size_t outsideFrom = String::npos;
    std::size_t outsideLength = 0;
};

Failure failureOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error &e) {
        return {e.message(), e.outsideFrom(), e.outsideLength()};
    } catch (const std::exception &e) {
        return {fromUtf8(e.what())};
    } catch (...) {
        return {u"Unknown failure"};
    }
}

// Lower case for the letters a program name is made of: ASCII and the Latin
// letters of Central European names.
char16_t toLower(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c + (u'a' - u'A');
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    const bool pairedEvenUpper = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool pairedOddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((pairedEvenUpper && c % 2 == 0) || (pairedOddUpper && c % 2 == 1))
        return c + 1;
    return c;
}

} // namespace

void Application::dispatch(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void Application::reportException(std::exception_ptr failure)
{
    const Failure reported = failureOf(failure);
    const String message = boxMessage(reported.message);
    if (reporter())
        reporter()(title(), message);
    else
        showErrorBox(title(), message, reported.outsideFrom, reported.outsideLength);
}

void Application::setReporter(Reporter r)
{
    reporter() = std::move(r);
}

String Application::title()
{
    return titleFromPath(programPath());
}

String Application::titleFromPath(const String &programPath)
{
    const std::size_t slash = programPath.find_last_of(u"/\\");
    String name = slash == String::npos ? programPath : programPath.substr(slash + 1);
    const std::size_t dot = name.find(u'.');
    if (dot != String::npos)
        name.resize(dot);
    for (std::size_t n = 1; n < name.size(); ++n)
        name[n] = toLower(name[n]);
    return name;
}

String Application::boxMessage(const String &message)
{
    if (!message.empty() && message.back() > u'.')
        return message + u'.';
    return message;
}

} // namespace plat
