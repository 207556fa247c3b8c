#pragma once

#include "platform/types.h"

#include <exception>
#include <functional>
#include <memory>

namespace plat {

// The program's toolkit application, and the one place where failures that
// escape an event handler are caught and reported; the program then carries
// on with its message loop.
class Application {
public:
    using Reporter = std::function<void(const String &title, const String &message)>;

    // Creates the toolkit's application and sets it up (initialize()). When
    // the platform cannot open the display, the program says so in one line
    // on standard error, with the platform's reason, and ends with exit code
    // 1 instead of aborting.
    Application(int &argc, char **argv);
    ~Application();
    // Runs the message loop until the main window closes; the exit code.
    int run();

    // Sets up a running toolkit application once: the window style and font
    // (with a Tahoma-compatible face where needed), hint timing, and no
    // quitting when a window other than the main one closes.
    static void initialize();

    // Runs a handler; a failure that escapes it is reported, never rethrown.
    static void dispatch(const std::function<void()> &handler);

    // Reports a failure now (in the error box, or the reporter a test set).
    static void reportException(std::exception_ptr failure);

    // Replaces the error box, for tests; an empty reporter restores the box.
    static void setReporter(Reporter reporter);

    // The modal error box: stop icon, one OK button, the text as given, never
    // read as markup. The part of the message that came from outside the
    // program (`outsideFrom`, `outsideLength`; npos for none) is set apart on
    // screen, and shortened when long. Ctrl+C copies the title and the message
    // exactly the way the classic Windows message box does.
    static void showErrorBox(const String &title, const String &message,
                             std::size_t outsideFrom = String::npos, std::size_t outsideLength = 0);

    // The program's file name without folder, cut before its first ".", with
    // everything after the first character in lower case.
    static String title();
    static String titleFromPath(const String &programPath);
    // The running program's full path, from the platform.
    static String programPath();

    // The box adds a full stop unless the message is empty or already ends
    // in a character at or below "." (like "." itself, "!" or a space).
    static String boxMessage(const String &message);

    // What the error box shows of a message, on every port. The outside part
    // (`outsideFrom`, `outsideLength`; npos for none) lies between a
    // first-strong isolate and a pop-directional isolate when it holds a
    // right-to-left letter or a direction mark, so that nothing typed in it
    // can turn the program's own words around;
    // its control characters and line ends show as their pictures, so that
    // it stays one paragraph; and a long part is cut to its start and end.
    // Without an outside part the whole message is cut that way. For
    // display only: Ctrl+C copies the message as built.
    static String boxShownText(const String &message, std::size_t outsideFrom = String::npos,
                               std::size_t outsideLength = 0);
    // What Ctrl+C on the error box copies, the way the classic Windows
    // message box does: the title, the message and the button between rules
    // of dashes, each line ended by lineEnd (the platform's own).
    static String boxCopiedText(const String &title, const String &message, const String &lineEnd);
    // The most characters of a part (or of a message) that the box shows.
    static constexpr std::size_t ShownOutsideChars = 400;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
