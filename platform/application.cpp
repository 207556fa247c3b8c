#include "platform/application.h"

#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "platform/hints.h"

#include <QApplication>
#include <QFileInfo>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {

Application::Reporter &reporter()
{
    static Application::Reporter r;
    return r;
}

struct Failure {
    QString message;
    qsizetype outsideFrom = -1;
    qsizetype outsideLength = 0;
};

Failure failureOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error &e) {
        return {e.message(), e.outsideFrom(), e.outsideLength()};
    } catch (const std::exception &e) {
        return {QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {QStringLiteral("Unknown failure")};
    }
}

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

struct DisplayOpening {
    QByteArray program;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};

DisplayOpening *&displayOpening()
{
    static DisplayOpening *opening = nullptr;
    return opening;
}

// The platform plugin names its reason in a warning of its own category
// ("qt.qpa.xcb: could not connect to display") before Qt gives up.
QString platformReason(const QList<HeldMessage> &held)
{
    for (const HeldMessage &m : held) {
        if (m.category.startsWith(QLatin1String("qt.qpa.")) && m.category != QLatin1String("qt.qpa.plugin"))
            return m.category.mid(7) + QLatin1String(": ") + m.text.trimmed();
    }
    for (const HeldMessage &m : held) {
        if (m.category.startsWith(QLatin1String("qt.qpa.")))
            return m.text.trimmed();
    }
    return {};
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    DisplayOpening *opening = displayOpening();
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (type != QtFatalMsg) {
        opening->held.append({type, category, text});
        return;
    }
    QString reason = platformReason(opening->held);
    if (reason.isEmpty())
        reason = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QByteArray line = opening->program + ": cannot open the display: " + reason.toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

void Application::beginOpeningDisplay(const char *programPath)
{
    auto *opening = new DisplayOpening;
    opening->program = QByteArray(programPath ? programPath : "stpole");
    const qsizetype slash = opening->program.lastIndexOf('/');
    if (slash >= 0)
        opening->program = opening->program.mid(slash + 1);
    displayOpening() = opening;
    opening->previous = qInstallMessageHandler(holdMessage);
}

void Application::displayOpened()
{
    DisplayOpening *opening = displayOpening();
    if (!opening)
        return;
    qInstallMessageHandler(opening->previous);
    displayOpening() = nullptr;
    for (const HeldMessage &m : opening->held) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
    delete opening;
}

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
    const Failure reported = failureOf(failure);
    const QString message = boxMessage(reported.message);
    if (reporter())
        reporter()(title(), message);
    else
        ErrorBox::showModal(title(), message, reported.outsideFrom, reported.outsideLength);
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
