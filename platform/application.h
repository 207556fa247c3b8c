#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace plat {

// The one place where failures that escape an event handler are caught and
// reported; the program then carries on with its message loop.
class Application {
public:
    using Reporter = std::function<void(const QString &title, const QString &message)>;

    // Runs a handler; a failure that escapes it is reported, never rethrown.
    static void dispatch(const std::function<void()> &handler);

    // Reports a failure now (in the error box, or the reporter a test set).
    static void reportException(std::exception_ptr failure);

    // Replaces the error box, for tests; an empty reporter restores the box.
    static void setReporter(Reporter reporter);

    // The program's file name without folder, cut before its first ".", with
    // everything after the first character in lower case.
    static QString title();
    static QString titleFromPath(const QString &programPath);

    // Sets up the running QApplication once: the window font (with a
    // Tahoma-compatible face where needed), hint timing, and no quitting when
    // a window other than the main one closes (the main window quits itself).
    static void initialize();

    // Around the construction of the QApplication: when the platform cannot
    // open the display, the program says so in one line on standard error
    // (with the platform's reason) and ends with exit code 1, instead of
    // aborting. Messages given meanwhile are passed on once it has opened.
    static void beginOpeningDisplay(const char *programPath);
    static void displayOpened();

    // The box adds a full stop unless the message is empty or already ends
    // in a character at or below "." (like "." itself, "!" or a space).
    static QString boxMessage(const QString &message);
};

} // namespace plat
