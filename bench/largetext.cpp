// Loading and showing large data files: the help click with a help file of
// each shape at the 8 MiB limit, against the same click with a 4 KB file in
// the same run (the shapes interleaved, five rounds, medians). "shown" is the
// click and the repaint of the whole window that follows it; "to the end" is
// moving the caret to the very end of the memo and repainting (the whole
// text laid out up to there), and "middle" scrolling to the middle. The same
// text is loaded into Memo2 (the start-up path) as well. Offscreen.
#include "benchwindow.h"

#include "platform/files.h"
#include "platform/qt/access.h"
#include "platform/qt/convert.h"
#include "platform/qt/form.h"
#include "platform/qt/memo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using plat::qt::widget;

constexpr auto Limit = qsizetype(plat::MaxTextFileSize);

struct Shape {
    const char *name;
    QByteArray bytes;
};

QByteArray repeatTo(const QByteArray &piece, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + piece.size() <= size)
        bytes += piece;
    return bytes;
}

std::vector<Shape> shapes()
{
    const QByteArray mark("\xEF\xBB\xBF");
    const QByteArray czechLine = QStringLiteral(
                                     "Pole je řada proměnných stejného typu se společným jménem, "
                                     "prvky rozlišujeme podle indexu.\r\n")
                                     .toUtf8();
    QByteArray mix = mark;
    while (mix.size() < Limit - 100000) {
        mix += repeatTo(czechLine, 20000);
        mix += QByteArray(30000, 'x');
        mix += repeatTo("\r\n", 2000);
        mix += repeatTo("slovo ", 20000);
        mix += "\r\n";
    }
    return {
        {"4 KB help text", mark + repeatTo(czechLine, 4096 - 3)},
        {"one line, no spaces", QByteArray(Limit, 'x')},
        {"one line with spaces", repeatTo("slovo ", Limit)},
        {"short lines (CR LF)", mark + repeatTo(czechLine, Limit - 3)},
        {"empty lines (LF)", QByteArray(Limit, '\n')},
        {"empty lines (CR LF)", repeatTo("\r\n", Limit)},
        {"a mix of all", mix},
    };
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures {
    std::vector<double> shown, end, middle, memo2;
};

} // namespace

int main(int argc, char **argv)
{
    bench::preferOffscreen();
    QApplication app(argc, argv);
    bench::BenchWindow w;
    TForm1 *form = w.form();
    const std::vector<Shape> all = shapes();
    std::vector<Figures> figures(all.size());
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            QFile file(plat::qt::toQ(Unit1::HelpFile));
            if (!file.open(QIODevice::WriteOnly) || file.write(all[k].bytes) != all[k].bytes.size())
                qFatal("cannot write the help file");
            file.close();
            // Start from the listing a range change leaves.
            form->TrackBar2->setPosition(9);
            form->TrackBar2->setPosition(10);
            bench::BenchWindow::flushPostedEvents();

            QElapsedTimer clock;
            clock.start();
            form->Button1Click(nullptr);
            bench::BenchWindow::flushPostedEvents();
            widget(form)->repaint();
            figures[k].shown.push_back(msSince(clock));

            clock.restart();
            widget(form->Memo1)->moveCursor(QTextCursor::End);
            bench::BenchWindow::flushPostedEvents();
            widget(form->Memo1)->repaint();
            figures[k].end.push_back(msSince(clock));

            clock.restart();
            QScrollBar *bar = widget(form->Memo1)->verticalScrollBar();
            bar->setValue(bar->maximum() / 2);
            bench::BenchWindow::flushPostedEvents();
            widget(form->Memo1)->repaint();
            figures[k].middle.push_back(msSince(clock));

            clock.restart();
            form->Memo2->loadFromFile(Unit1::HelpFile);
            bench::BenchWindow::flushPostedEvents();
            widget(form)->repaint();
            figures[k].memo2.push_back(msSince(clock));
        }
    }
    if (w.reportedErrors() != 0)
        qFatal("a load failed");

    const double reference = median(figures[0].shown);
    std::printf("%-24s %10s %8s %12s %10s %12s\n", "help file", "shown ms", "x 4 KB", "to end ms",
                "middle ms", "Memo2 ms");
    for (std::size_t k = 0; k < all.size(); ++k) {
        const double shown = median(figures[k].shown);
        std::printf("%-24s %10.1f %8.1f %12.1f %10.1f %12.1f\n", all[k].name, shown,
                    shown / reference, median(figures[k].end), median(figures[k].middle),
                    median(figures[k].memo2));
    }
    std::printf("(%d rounds, medians; peak RSS %ld KiB)\n", rounds, bench::peakResidentKiB());
    return 0;
}
