// screens OUTDIR [REFDIR]
//
// Screenshots of the real window (offscreen, seeded generator, timers driven
// by hand) at fixed moments of a scripted session, written to OUTDIR as PNG.
// Each moment is taken twice: what the window's backing store holds after
// the incremental repaints (shows a dirty area that was too small) and a full
// render of the window (shows what a repaint from scratch would give).
//
// With REFDIR, every shot is compared pixel for pixel with the one of the same
// name there, taken by an earlier build; the differing pixels are counted and
// the exit code is 1 if any differ. A drawing optimisation must leave these
// pictures unchanged. Run it at other scale factors with QT_SCALE_FACTOR.
#include "benchwindow.h"

#include "platform/qt/access.h"
#include "platform/qt/form.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

struct Shots {
    QString outDir;
    QString refDir;
    TForm1 *form = nullptr;
    int differing = 0;

    static QImage normalised(const QImage &image)
    {
        return image.convertToFormat(QImage::Format_RGB32);
    }

    void take(const QString &name)
    {
        bench::BenchWindow::flushPostedEvents();
        const QImage store = backingStore();
        const QImage full = normalised(plat::qt::widget(form)->grab().toImage());
        save(name + QStringLiteral("-store"), store);
        save(name + QStringLiteral("-full"), full);
    }

    // The window's backing store in device pixels. The offscreen platform
    // hands out no more than the window's logical size of it, so at a scale
    // factor above 1 this is its top-left part.
    QImage backingStore() const
    {
        QWidget *window = plat::qt::widget(form);
        return window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
    }

    void save(const QString &name, const QImage &image)
    {
        const QString file = name + QStringLiteral(".png");
        image.save(QDir(outDir).filePath(file));
        if (refDir.isEmpty())
            return;
        const QImage ref = normalised(QImage(QDir(refDir).filePath(file)));
        long pixels = 0;
        if (ref.size() != image.size()) {
            pixels = -1;
        } else {
            for (int y = 0; y < ref.height(); ++y) {
                const auto *a = reinterpret_cast<const QRgb *>(ref.constScanLine(y));
                const auto *b = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < ref.width(); ++x)
                    pixels += a[x] != b[x];
            }
        }
        if (pixels != 0)
            ++differing;
        std::printf("%-28s %s\n", qPrintable(file),
                    pixels == 0  ? "same"
                    : pixels < 0 ? "different size"
                                 : qPrintable(QStringLiteral("%1 pixels differ").arg(pixels)));
    }
};

void ticks(int n, const std::function<void()> &tick)
{
    for (int k = 0; k < n; ++k) {
        tick();
        bench::BenchWindow::flushPostedEvents();
    }
}

} // namespace

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: screens OUTDIR [REFDIR]\n", stderr);
        return 2;
    }
    Shots shots;
    shots.outDir = QString::fromLocal8Bit(argv[1]);
    if (argc > 2)
        shots.refDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(shots.outDir);

    bench::BenchWindow w;
    TForm1 *f = w.form();
    shots.form = f;
    // Only this script ticks the timers, so every run sees the same ticks.
    f->Timer1->setEnabled(false);
    f->Timer2->setEnabled(false);
    f->Timer3->setEnabled(false);

    shots.take(QStringLiteral("01-start"));
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    ticks(7, [f] { f->Timer3Timer(nullptr); });
    shots.take(QStringLiteral("02-chart-banner"));
    ticks(1, [f] { f->Timer1Timer(nullptr); });
    ticks(16, [f] { f->Timer3Timer(nullptr); });
    shots.take(QStringLiteral("03-figure-second-pass"));
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    shots.take(QStringLiteral("04-unchanged-chart"));

    f->Button25Click(nullptr);
    shots.take(QStringLiteral("05-random-fill"));
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    f->Button26Click(nullptr);
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    shots.take(QStringLiteral("06-reverse"));

    f->TrackBar1->setPosition(3);
    f->TrackBar2->setPosition(7);
    shots.take(QStringLiteral("07-range-3-7"));
    f->Edit14->setText(u"-5");
    f->WriteCellClick(5);
    shots.take(QStringLiteral("08-write-negative"));
    f->Edit14->setText(u"1000");
    f->WriteCellClick(4);
    ticks(1, [f] { f->Timer1Timer(nullptr); });
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    ticks(30, [f] { f->Timer3Timer(nullptr); });
    shots.take(QStringLiteral("09-write-tall"));
    f->ReadCellClick(5);
    f->Button24Click(nullptr);
    shots.take(QStringLiteral("10-read-zero"));
    f->Button1Click(nullptr);
    ticks(5, [f] { f->Timer3Timer(nullptr); });
    shots.take(QStringLiteral("11-help"));
    f->TrackBar1->setPosition(7);
    ticks(1, [f] { f->Timer2Timer(nullptr); });
    shots.take(QStringLiteral("12-single-cell"));

    if (w.reportedErrors() != 0) {
        std::fprintf(stderr, "%d handler failure(s) were reported\n", w.reportedErrors());
        return 1;
    }
    if (shots.differing > 0) {
        std::printf("%d shot(s) differ from %s\n", shots.differing, qPrintable(shots.refDir));
        return 1;
    }
    return 0;
}
