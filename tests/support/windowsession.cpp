/*
 * Runs one TForm1 inside a temporary working directory, and on destruction drops the reporter and
 * returns to the previous directory.
 */
#include "windowsession.h"

#include "platform/random.h"
#include "platform/qt/convert.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace testing {

QString WindowSession::projectDataDir()
{
    return QStringLiteral(STPOLE_SOURCE_DATA);
}

bool WindowSession::installDataFile(const QString &name)
{
    // QFile::copy() does not overwrite, so an earlier copy has to go first; having none to remove
    // is no error.
    QFile::remove(dir_.filePath(name));
    return QFile::copy(projectDataDir() + QLatin1Char('/') + name, dir_.filePath(name));
}

WindowSession::WindowSession(const Options &options, plat::Application::Reporter reporter)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary directory");
    plat::Application::initialize();
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    for (const auto &[wanted, name] : {std::pair{options.instructions, Unit1::InstructionsFile},
                                       std::pair{options.help, Unit1::HelpFile}}) {
        if (wanted && !installDataFile(plat::qt::toQ(name)))
            throw std::runtime_error("cannot copy " + plat::toUtf8(name));
    }
    plat::Application::setReporter(std::move(reporter));
    plat::Random::instance().seed(options.seed);
    Unit1::resetProgramState();
    // Comes last, so that the window's construction finds the files, reporter, seed and reset
    // variables in place.
    form_ = std::make_unique<TForm1>(options.beforeCreate);
}

WindowSession::~WindowSession()
{
    // The window goes while its directory and reporter still stand; dir_ is destroyed after this
    // body, when it is no longer the current directory.
    form_.reset();
    plat::Application::setReporter({});
    QDir::setCurrent(oldDir_);
}

} // namespace testing
