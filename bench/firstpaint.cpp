// A hook loaded with LD_PRELOAD into an unchanged Qt program: when the first
// paint event reaches a top-level window, the program quits as soon as that
// paint is done (the queued quit runs after the whole window is painted and
// flushed). The start-up script preloads it into stpole and into the empty
// reference window alike, so both are timed from process start to the end of
// their first painted frame, plus the same normal exit.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstPaintQuit : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            seen_ = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

void installFirstPaintQuit()
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *hook = new FirstPaintQuit;
    hook->setParent(app);
    app->installEventFilter(hook);
    // Never hang a measurement: a program that paints nothing within ten
    // seconds ends with exit code 3.
    QTimer::singleShot(10000, app, [] {
        std::fputs("firstpaint: no paint within 10 s\n", stderr);
        QCoreApplication::exit(3);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintQuit)
