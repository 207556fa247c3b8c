#include "platform/application.h"

#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/hints.h"

#include <QApplication>
#include <QFileInfo>

namespace plat {

namespace {

Application::Reporter &reporter()
{
    static Application::Reporter r;
    return r;
}

QString messageOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

} // namespace

void Application::initialize()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setQuitOnLastWindowClosed(false);
    installFonts();
    installHintTiming(*qApp);
    QApplication::setFont(windowFont());
    QApplication::setWindowIcon(icon());
}

QIcon Application::icon()
{
    QIcon icon;
    for (int size : {64, 128})
        icon.addFile(QStringLiteral(":/stpole/stpole-%1.png").arg(size), QSize(size, size));
    return icon;
}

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
    const QString message = boxMessage(messageOf(failure));
    if (reporter())
        reporter()(title(), message);
    else
        ErrorBox::showModal(title(), message);
}

void Application::setReporter(Reporter r)
{
    reporter() = std::move(r);
}

QString Application::title()
{
    return titleFromPath(QCoreApplication::applicationFilePath());
}

QString Application::titleFromPath(const QString &programPath)
{
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString Application::boxMessage(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

} // namespace plat
