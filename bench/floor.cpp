// The floor: what any Qt 6 program costs that shows stpole's window with
// Qt's plain widgets and makes the same pixel changes. The scripts in bench/
// compare stpole with it, side by side in one run.
//
// - The same window: 800 x 600, Fusion, Tahoma at 11 pixels (Wine's face
//   where the system has none), the 58 controls at stpole's places with its
//   texts (QLabel, QSlider, QLineEdit, QTextEdit, QGroupBox, QPushButton, and
//   a widget painting the chart), the instructions file read from the
//   working folder into the lower memo.
// - The same pixel changes, each painted from state in paintEvent with an
//   exact update rectangle: a banner character in Courier New every 100 ms
//   (a new shade of red every 20), the chart with its title once a second,
//   and once, after a second, the blue data-flow figure and a new number in
//   the input box.
//
//   floor                the chart is repainted every second, as stpole
//                        redrew it each second
//   floor --chart-once   the chart is painted with its title once, at the
//                        first second, and then left alone: the pixels are
//                        the same every second after that
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSlider>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>

#include <array>
#include <cstring>

namespace {

const QColor ChartBackground(255, 255, 225);

// Qt takes the first of these families it can find, so Liberation Sans applies only when Tahoma is
// still absent after installTahoma(). The size is in pixels, so the screen's DPI setting doesn't
// change it and the text keeps fitting the fixed coordinates below.
QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}

// Needs a live QApplication for the font database, and must run before text is laid out in
// windowFont(). A path that doesn't exist is skipped silently, which leaves the fallback family in
// use.
void installTahoma()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char *path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

// A file that can't be opened gives an empty string, so the memo stays blank and the program runs
// on.
QString readText(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Draws everything from its two public fields. Setting them schedules nothing, so whoever changes
// them must call update() as well, as Window::chartTick does.
class Chart : public QWidget {
public:
    using QWidget::QWidget;
    bool titled = false;
    QColor labelColour = QColor(Qt::black);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        // The black fill shows through as a one-pixel frame, because the second fill is inset by
        // one pixel on each side.
        p.fillRect(rect(), Qt::black);
        p.fillRect(rect().adjusted(1, 1, -1, -1), ChartBackground);
        const QFontMetrics fm(font());
        p.setPen(labelColour);
        // drawText takes a baseline, so adding the ascent puts the top of the digits at y = 140.
        // Labels are 14 pixels apart: 0 starts at x = 12 and 10 at x = 152.
        for (int k = 0; k <= 10; ++k)
            p.drawText(14 * k + 12, 140 + fm.ascent(), QString::number(k));
        if (titled) {
            const QString title = QStringLiteral("Grafické znázornění obsahu pole");
            p.fillRect(QRect(12, 3, fm.horizontalAdvance(title), fm.height()), Qt::white);
            p.setPen(QColor(0, 0, 255));
            p.drawText(12, 3 + fm.ascent(), title);
        }
    }
};

// Three timers change the fields, and update() then asks for a repaint that reads them back. The
// child widgets belong to the window through Qt's parent link; the timers are plain members.
class Window : public QWidget {
public:
    explicit Window(bool chartOnce);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void bannerTick();
    void chartTick();
    // Takes a position counted from 1, as bannerPos_ is; the two arrays below are indexed with pos
    // - 1.
    QRect glyphBox(int pos) const;

    bool chartOnce_;
    Chart *chart_;
    QLineEdit *input_;
    QFont bannerFont_;
    QFontMetrics bannerMetrics_;
    std::array<QColor, 20> glyphColour_{};
    // Entries are set and never cleared, so from the second pass on a tick just recolours a
    // character that is already visible.
    std::array<bool, 20> glyphShown_{};
    QColor bannerColour_;
    // 0 until the first tick, then 1 to 20.
    int bannerPos_ = 0;
    bool figure_ = false;
    QTimer bannerTimer_, chartTimer_, figureTimer_;
};

QLabel *label(QWidget *parent, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The default QColor is invalid, which means the field keeps its normal background.
QLineEdit *edit(QWidget *parent, const QString &text, QRect place, const QColor &base = QColor())
{
    auto *e = new QLineEdit(text, parent);
    e->setGeometry(place);
    if (base.isValid()) {
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, base);
        e->setPalette(pal);
    }
    return e;
}

QPushButton *button(QWidget *parent, const QString &text, QRect place)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(place);
    return b;
}

QGroupBox *group(QWidget *parent, const QString &title, int x, int y)
{
    auto *g = new QGroupBox(title, parent);
    g->setGeometry(x, y, 81, 297);
    // The window paints the blue figure beneath its children. An opaque group covers the lines
    // that pass under it, leaving them visible in the gaps between groups.
    g->setAutoFillBackground(true);
    return g;
}

QSlider *slider(QWidget *parent, QRect place, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setGeometry(place);
    s->setRange(0, 10);
    s->setValue(value);
    s->setPageStep(2);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(1);
    return s;
}

// font() already returns the application font here, so main must set that before it creates the
// window. bannerMetrics_ is built from bannerFont_ and relies on that member being declared first.
Window::Window(bool chartOnce)
    : chartOnce_(chartOnce), bannerFont_(font()), bannerMetrics_(bannerFont_)
{
    setWindowTitle(QStringLiteral("Statické pole proměnných"));
    resize(800, 600);
    bannerFont_.setFamilies({QStringLiteral("Courier New")});
    // Font metrics are a snapshot and don't follow later changes to the font, so they are taken
    // again once the family is Courier New.
    bannerMetrics_ = QFontMetrics(bannerFont_);
    bannerColour_ = palette().color(QPalette::WindowText);

    label(this, QStringLiteral("Dimenzování statického pole:"), 50, 10);
    label(this, QStringLiteral("Aktuální fragment programu:"), 300, 10);
    label(this, QStringLiteral("Počátek\nindex"), 16, 35)
        ->setToolTip(QStringLiteral("Index prvního prvku pole."));
    label(this, QStringLiteral("Konec\nindex"), 16, 65)
        ->setToolTip(QStringLiteral("Index posledního prvku pole."));
    chart_ = new Chart(this);
    chart_->setGeometry(9, 390, 178, 156);
    chart_->labelColour = palette().color(QPalette::WindowText);
    button(this, QStringLiteral("Nápověda"), {715, 8, 75, 25});
    slider(this, {56, 35, 150, 33}, 0)
        ->setToolTip(QStringLiteral("Tažením nastavte index začátku pole"));
    slider(this, {56, 65, 150, 33}, 10)
        ->setToolTip(QStringLiteral("Tažením nastavte index konce pole"));
    edit(this, QStringLiteral("0"), {221, 37, 37, 21});
    edit(this, QStringLiteral("10"), {221, 64, 37, 21});
    auto *listing = new QTextEdit(this);
    listing->setGeometry(300, 35, 490, 209);
    listing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listing->setPlainText(QStringLiteral("var\n  Pole:array[0..10] of integer;"));

    QGroupBox *values = group(this, QStringLiteral("Obsah pole"), 450, 260);
    QGroupBox *writes = group(this, QStringLiteral("Zápis do pole"), 350, 260);
    QGroupBox *reads = group(this, QStringLiteral("Čtení z pole"), 550, 260);
    // Rows are 24 pixels apart. With the groups at y = 260, the middle of row k lies at about 294
    // + 24 * k in window coordinates, which is where paintEvent draws that row's line.
    for (int k = 0; k <= 10; ++k) {
        const QString cell = QStringLiteral("Pole[%1]").arg(k);
        edit(values, QStringLiteral("0"), {16, 24 + 24 * k, 49, 21}, QColor(255, 255, 205));
        button(writes, cell, {6, 25 + 24 * k, 69, 19});
        button(reads, cell, {6, 25 + 24 * k, 69, 19});
    }
    input_ = edit(group(this, QStringLiteral("Vstupní data"), 202, 260),
                  QString::number(QRandomGenerator::global()->bounded(100)), {8, 143, 62, 21});
    edit(group(this, QStringLiteral("Výstupní data"), 700, 260), QStringLiteral("0"),
         {6, 143, 62, 21})
        ->setReadOnly(true);

    auto *instructions = new QTextEdit(this);
    instructions->setGeometry(8, 109, 281, 132);
    QPalette pal = instructions->palette();
    pal.setColor(QPalette::Base, QColor(225, 255, 255));
    instructions->setPalette(pal);
    instructions->setPlainText(readText(QStringLiteral("StPoleInstr.txt")));
    button(this, QStringLiteral("Vynulování pole"), {8, 265, 180, 25})
        ->setToolTip(QStringLiteral("Kliknutím se vynuluje obsah pole"));
    button(this, QStringLiteral("Naplnění náhodnými čísly (0-99)"), {8, 305, 180, 25});
    button(this, QStringLiteral("Převracení pořadí"), {8, 345, 180, 25});

    // Qt's default coarse timers may drift by about 5 percent to share wake-ups; precise ones aim
    // for millisecond accuracy.
    for (QTimer *t : {&bannerTimer_, &chartTimer_, &figureTimer_})
        t->setTimerType(Qt::PreciseTimer);
    connect(&bannerTimer_, &QTimer::timeout, this, &Window::bannerTick);
    connect(&chartTimer_, &QTimer::timeout, this, &Window::chartTick);
    connect(&figureTimer_, &QTimer::timeout, this, [this] {
        figure_ = true;
        // The figure spans x 202 to 700 and y 294 to 534. Two more pixels on each side make room
        // for the 3-pixel pen; a smaller rectangle would clip the outer lines.
        update(QRect(QPoint(200, 292), QPoint(702, 536)));
        input_->setText(QString::number(QRandomGenerator::global()->bounded(100)));
    });
    figureTimer_.setSingleShot(true);
    // Nothing fires before main enters the event loop, so no tick can reach a half-built window.
    bannerTimer_.start(100);
    chartTimer_.start(1000);
    figureTimer_.start(1000);
}

// Used for both the update request and the painting, so the two can't disagree. Position 1 starts
// at x = 8, and at a height of 600 the top is y = 549. One letter's width serves for all, as
// Courier New is monospaced.
QRect Window::glyphBox(int pos) const
{
    return QRect(8 * pos, height() - 51, bannerMetrics_.horizontalAdvance(QLatin1Char('S')),
                 bannerMetrics_.height());
}

void Window::bannerTick()
{
    // Ticks 1 to 20 fill positions 1 to 20 in the palette's text colour. Tick 21 wraps to position
    // 1 and picks a red from 0 to 255, which holds for the next 20 ticks.
    if (++bannerPos_ > 20) {
        bannerPos_ = 1;
        bannerColour_ = QColor(QRandomGenerator::global()->bounded(256), 0, 0);
    }
    glyphShown_[bannerPos_ - 1] = true;
    glyphColour_[bannerPos_ - 1] = bannerColour_;
    update(glyphBox(bannerPos_));
}

void Window::chartTick()
{
    // The fields are set before update(), which merely queues the repaint. Stopping the timer
    // afterwards therefore still lets this one painting happen.
    chart_->titled = true;
    chart_->labelColour = Qt::black;
    chart_->update();
    if (chartOnce_)
        chartTimer_.stop();
}

void Window::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (figure_) {
        QPen pen(QColor(0, 0, 255), 3);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(202, 414, 700, 414);
        // Each pass draws a bracket from the middle line out to row k and back: k = 0 rises to y =
        // 294 and k = 10 drops to y = 534. For k = 5, y is 414 and the bracket falls on the middle
        // line itself.
        for (int k = 0; k <= 10; ++k) {
            const int y = 294 + 24 * k;
            p.drawPolyline(
                QPolygon({QPoint(310, 414), QPoint(310, y), QPoint(670, y), QPoint(670, 414)}));
        }
    }
    // Must stay 20 UTF-16 units long, matching the arrays and the wrap in bannerTick; a shorter
    // text would make text.at() read past its end.
    static const QString text = QStringLiteral("Statické pole (2026)");
    p.setFont(bannerFont_);
    for (int pos = 1; pos <= 20; ++pos) {
        const QRect box = glyphBox(pos);
        // Skips characters not reached yet and those outside the area being repainted, so a lone
        // banner tick doesn't redraw the whole line. When updates are merged, the bounding
        // rectangle may take in more characters, which are simply redrawn from their stored
        // colours.
        if (!glyphShown_[pos - 1] || !event->rect().intersects(box))
            continue;
        p.fillRect(box, palette().color(QPalette::Window));
        p.setPen(glyphColour_[pos - 1]);
        p.drawText(box.x(), box.y() + bannerMetrics_.ascent(), QString(text.at(pos - 1)));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // QApplication has by now removed the options it recognises from argv, so --chart-once is
    // found even after a Qt option. It is looked for in the first remaining position alone.
    const bool chartOnce = argc > 1 && std::strcmp(argv[1], "--chart-once") == 0;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The order matters: load the faces, set the application font, then build the window, whose
    // labels size themselves to their text in the constructor.
    installTahoma();
    QApplication::setFont(windowFont());
    Window window(chartOnce);
    window.show();
    return QApplication::exec();
}
