// The toolkit-free half of Application: the dispatch point and the rules for
// the error box's title and text. The port supplies the rest.
#include "platform/application.h"

#include "platform/errors.h"

#include <utility>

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
        std::rethrow_exception(std::move(failure));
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

constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;
constexpr char16_t Ellipsis = 0x2026;

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool opensIsolate(char16_t c)
{
    return c >= 0x2066 && c <= 0x2068;
}

// Keeps the start and the end of a long text, cut between whole characters.
String shortened(const String &text)
{
    constexpr std::size_t Limit = Application::ShownOutsideChars;
    if (text.size() <= Limit)
        return text;
    std::size_t head = Limit * 3 / 4;
    std::size_t tail = Limit - head - 1;
    if (isLowSurrogate(text[head]))
        --head;
    if (isLowSurrogate(text[text.size() - tail]))
        --tail;
    return text.substr(0, head) + Ellipsis + text.substr(text.size() - tail);
}

bool isBidiControl(char16_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

// Hebrew, Arabic and the other right-to-left scripts of the basic plane and
// their presentation forms, less the digits and marks that take their
// direction from what stands beside them; beyond the basic plane, the
// right-to-left blocks 10800-10FFF and 1E800-1EFFF, told by the high
// surrogate.
bool isStrongRightToLeft(char16_t c)
{
    if (c >= 0x0590 && c <= 0x08FF)
        return !(c >= 0x0660 && c <= 0x0669) && !(c >= 0x06F0 && c <= 0x06F9)
               && !(c >= 0x0591 && c <= 0x05BD) && !(c >= 0x064B && c <= 0x065F);
    return (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE)
           || (c >= 0xD802 && c <= 0xD803) || (c >= 0xD83A && c <= 0xD83B);
}

// Only a part that could turn the words around it needs the isolation; Wine
// draws the two marks as boxes, so plain Czech, digits and paths go without.
bool needsIsolation(const String &part)
{
    for (const char16_t c : part)
        if (isBidiControl(c) || isStrongRightToLeft(c))
            return true;
    return false;
}

// Control characters and line ends as their pictures; isolates balanced, so
// that a pop-directional isolate typed in the part cannot close the one the
// box puts around it, nor one typed there leave it open.
String setApart(const String &part)
{
    String shown;
    shown.reserve(part.size() + 2);
    const bool isolate = needsIsolation(part);
    if (isolate)
        shown += FirstStrongIsolate;
    std::size_t open = 0;
    for (char16_t c : part) {
        if (c < 0x20)
            c = char16_t(0x2400 + c);
        else if (c == 0x7F)
            c = 0x2421;
        else if (c == 0x2028 || c == 0x2029 || c == 0x85)
            c = 0x2424;
        if (opensIsolate(c)) {
            ++open;
        } else if (c == PopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        shown += c;
    }
    shown.append(open + (isolate ? 1 : 0), PopDirectionalIsolate);
    return shown;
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
    const Failure reported = failureOf(std::move(failure));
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

String Application::boxShownText(const String &message, std::size_t outsideFrom,
                                 std::size_t outsideLength)
{
    if (outsideFrom > message.size() || outsideLength > message.size() - outsideFrom)
        return shortened(message);
    return message.substr(0, outsideFrom)
           + setApart(shortened(message.substr(outsideFrom, outsideLength)))
           + message.substr(outsideFrom + outsideLength);
}

String Application::boxMessage(const String &message)
{
    if (!message.empty() && message.back() > u'.')
        return message + u'.';
    return message;
}

String Application::boxCopiedText(const String &title, const String &message, const String &lineEnd)
{
    const String rule = u"---------------------------" + lineEnd;
    return rule + title + lineEnd + rule + message + lineEnd + rule + u"OK   " + lineEnd + rule;
}

} // namespace plat
