// The idle reference: an empty 800 x 600 Qt window and one 100 ms timer whose
// tick does nothing but count. The idle script runs it beside stpole and
// compares the CPU time both used.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Idle timer"));
    window.resize(800, 600);
    window.show();
    long ticks = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    return QApplication::exec();
}
