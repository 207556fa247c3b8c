#pragma once

#include "app/unit1.h"
#include "platform/application.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testing {

// The set-up the GUI tests and the benchmarks share: the application set up
// once (window font, hint timing, no quitting when a window closes), a
// working directory of its own holding the data files (unless left out),
// the error box replaced by a reporter, the random generator seeded, the
// program's variables reset, and one fresh window. A failed step throws
// std::runtime_error.
class WindowSession {
public:
    struct Options {
        bool instructions = true;
        bool help = true;
        quint64 seed = 12345;
        // Runs inside the window's construction, just before FormCreate.
        std::function<void(TForm1 &)> beforeCreate;
    };

    WindowSession(const Options &options, plat::Application::Reporter reporter);
    ~WindowSession();

    TForm1 *form() const { return form_.get(); }
    QString workDir() const { return dir_.path(); }

    // Copies a data file of the project into the working directory.
    bool installDataFile(const QString &name);
    static QString projectDataDir();

private:
    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<TForm1> form_;
};

} // namespace testing
