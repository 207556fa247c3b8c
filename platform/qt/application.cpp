// The Qt half of Application: the QApplication, its set-up, the error box and
// the program's path.
#include "platform/application.h"

#include "platform/qt/convert.h"
#include "platform/qt/errorbox.h"
#include "platform/qt/fonts.h"
#include "platform/qt/hints.h"
#include "platform/qt/iconpixels/iconpixels.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace plat {

namespace {

// The program's icon, rendered from its SVG at the sizes task bars use.
QIcon programIcon()
{
    QIcon icon;
    for (int k = 0; k < qt::programIconPictures; ++k) {
        const qt::IconPixels &picture = qt::programIconPixels[k];
        const QImage image(reinterpret_cast<const uchar *>(picture.argb), picture.side,
                           picture.side, qsizetype(picture.side) * 4,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// Messages given while the display is being opened, and the program's name.
struct DisplayOpening {
    QByteArray program;
    QtMessageHandler previous = nullptr;
    QList<HeldMessage> held;
};

DisplayOpening *opening = nullptr;

// The platform plugin names its reason in a warning of its own category
// ("qt.qpa.xcb: could not connect to display") before Qt gives up.
QString platformReason(const QList<HeldMessage> &held)
{
    for (const HeldMessage &m : held) {
        if (m.category.startsWith(QLatin1String("qt.qpa."))
            && m.category != QLatin1String("qt.qpa.plugin"))
            return m.category.mid(7) + QLatin1String(": ") + m.text.trimmed();
    }
    for (const HeldMessage &m : held) {
        if (m.category.startsWith(QLatin1String("qt.qpa.")))
            return m.text.trimmed();
    }
    return {};
}

// Qt ends a program whose display cannot be opened with a fatal message and
// an abort (a core dump); the program says so in one line and exits with 1.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (type != QtFatalMsg) {
        opening->held.append({type, category, text});
        return;
    }
    QString reason = platformReason(opening->held);
    if (reason.isEmpty())
        reason = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QByteArray line = opening->program + ": cannot open the display: " + reason.toLocal8Bit()
                            + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void beginOpeningDisplay(const char *programPath)
{
    opening = new DisplayOpening;
    opening->program = QByteArray(programPath ? programPath : "stpole");
    const qsizetype slash = opening->program.lastIndexOf('/');
    if (slash >= 0)
        opening->program = opening->program.mid(slash + 1);
    opening->previous = qInstallMessageHandler(holdMessage);
}

// The display is open: the messages held meanwhile are passed on.
void displayOpened()
{
    qInstallMessageHandler(opening->previous);
    const std::unique_ptr<DisplayOpening> done(std::exchange(opening, nullptr));
    for (const HeldMessage &m : done->held) {
        const QByteArray category = m.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         category.isEmpty() ? nullptr : category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

// Constructed first in Impl: watches the QApplication's construction.
struct DisplayGuard {
    DisplayGuard(int argc, char **argv) { beginOpeningDisplay(argc > 0 ? argv[0] : nullptr); }
};

} // namespace

struct Application::Impl {
    Impl(int &argc, char **argv) : guard(argc, argv), app(argc, argv) { displayOpened(); }
    DisplayGuard guard;
    QApplication app;
};

Application::Application(int &argc, char **argv) : impl_(std::make_unique<Impl>(argc, argv))
{
    initialize();
}

Application::~Application() = default;

int Application::run()
{
    return QApplication::exec();
}

void Application::initialize()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // The window is the program: closing it quits, also while an error box
    // shown before the window (a missing instructions file) is the only one.
    QApplication::setQuitOnLastWindowClosed(false);
    qt::installFonts();
    // One look on every desktop, whatever style the system prefers.
    QApplication::setStyle(QStringLiteral("Fusion"));
    qt::installHintTiming(*qApp);
    QApplication::setFont(qt::qWindowFont());
    // Every window carries it, the error box too.
    QApplication::setWindowIcon(programIcon());
}

void Application::showErrorBox(const String &title, const String &message, std::size_t outsideFrom,
                               std::size_t outsideLength)
{
    const bool outside = outsideFrom != String::npos;
    qt::ErrorBox::showModal(qt::toQ(title), qt::toQ(message), outside ? qsizetype(outsideFrom) : -1,
                            outside ? qsizetype(outsideLength) : 0);
}

String Application::programPath()
{
    return qt::fromQ(QCoreApplication::applicationFilePath());
}

} // namespace plat
