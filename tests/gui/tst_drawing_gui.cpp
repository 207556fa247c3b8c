#include "support/guifixture.h"

#include "drawing/banner.h"
#include "drawing/barchart.h"
#include "platform/qt/canvas.h"
#include "platform/random.h"
#include "platform/textfile.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QScrollBar>
#include <QtTest>

using testing::q;
using testing::u;
using testing::widget;

// The chart, the data-flow figure, the help button and the banner on the
// real window: what the handlers draw, where it shows and when it goes.
namespace {

const QColor ChartBackground(255, 255, 225);
const QColor BarFill(155, 0, 0);
const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);

// Pixels of blue text in the title's band of the chart.
int titleInk(const QImage &chart)
{
    int n = 0;
    for (int y = 3; y < 18; ++y)
        for (int x = 12; x < chart.width() - 1; ++x) {
            const QColor c = chart.pixelColor(x, y);
            n += c.blue() == 255 && c.red() == c.green() && c.red() < 255;
        }
    return n;
}

// Colours in the label box of cell k other than the chart's background.
QSet<QRgb> labelInk(const QImage &chart, int k)
{
    QSet<QRgb> ink;
    for (int y = 141; y < 153; ++y)
        for (int x = 14 * k + 12; x < 14 * k + 25; ++x)
            if (chart.pixelColor(x, y) != ChartBackground)
                ink.insert(chart.pixel(x, y));
    return ink;
}

// Whether the ink has the green of a test's own text colour, antialiased
// onto the pale background or not.
bool greenInk(const QSet<QRgb> &ink)
{
    for (QRgb c : ink)
        if (qGreen(c) > qRed(c) + 40)
            return true;
    return false;
}

bool isBlue(QColor c)
{
    return c == Blue;
}

QImage screen(TForm1 *form)
{
    return widget(form)->grab().toImage();
}

bool layerIsEmpty(TForm1 *form)
{
    const QImage layer = widget(form)->canvasLayer();
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                return false;
    return true;
}

void click(plat::Button *control)
{
    QWidget *button = widget(control);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A bitmap of the chart's size, to draw the expected chart on apart from
// the window.
class ChartBitmap : public plat::qt::CanvasSurface {
public:
    QImage image{178, 156, QImage::Format_RGB32};
    QImage *acquireSurface() override { return &image; }
    void surfaceChanged(const QRect &) override {}
};

} // namespace

class TestDrawingGui : public QObject {
    Q_OBJECT
private slots:
    void chartShowsAWrittenValue_data();
    void chartShowsAWrittenValue();
    void titleTickTurnsLabelsBlack();
    void chartFollowsTheTrackBars();
    void unchangedChartIsNotRedrawn_data();
    void unchangedChartIsNotRedrawn();

    void figureShowsOnlyBetweenControls();
    void helpDrawsWithThePenOfTheMoment();
    void figureIsErased_data();
    void figureIsErased();
    void timer1IsOneShotAndAWriteArmsIt();

    void help_data();
    void help();

    void bannerTypesAlongTheBottom();
    void bannerRepaintsOnlyItsCharacter();
    void timersDriveTheDrawings();
};

// ---------------------------------------------------------------- chart

void TestDrawingGui::chartShowsAWrittenValue_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("lastRow");

    QTest::newRow("50 into cell 3") << "50" << 3 << 91 << 138;
    QTest::newRow("-5 into cell 0") << "-5" << 0 << 141 << 143;
    QTest::newRow("1000 into cell 10") << "1000" << 10 << 0 << 138;
    QTest::newRow("smallest 32-bit into cell 7") << "-2147483648" << 7 << 141 << 155;
    QTest::newRow("largest 32-bit into cell 1") << "2147483647" << 1 << 0 << 138;
}

void TestDrawingGui::chartShowsAWrittenValue()
{
    QFETCH(QString, input);
    QFETCH(int, k);
    QFETCH(int, firstRow); // the filled rows of the bar, outline excluded
    QFETCH(int, lastRow);

    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->Timer2Timer(form);
    QVERIFY(titleInk(widget(form->Image1)->bitmap()) > 0);

    widget(form->Edit14)->setText(input);
    click(form->writeButton(k));
    QVERIFY(fx.errors.isEmpty());
    QCOMPARE(QString::number(Unit1::vars.Pole[k]), input);

    // Redrawn at once, without the title.
    QImage chart = widget(form->Image1)->bitmap();
    QCOMPARE(chart.size(), QSize(178, 156));
    QCOMPARE(titleInk(chart), 0);
    const int mid = 14 * k + 16;
    for (int y = firstRow; y <= lastRow; ++y)
        QCOMPARE(chart.pixelColor(mid, y), BarFill);
    QCOMPARE(chart.pixelColor(14 * k + 14, (firstRow + lastRow) / 2), Black);
    QCOMPARE(chart.pixelColor(14 * k + 19, (firstRow + lastRow) / 2), ChartBackground);
    if (firstRow > 1)
        QCOMPARE(chart.pixelColor(mid, firstRow - 2), ChartBackground);
    QCOMPARE(chart.pixelColor(14 * k + 2, 100), ChartBackground); // left of the bar

    // The next tick brings the title back over the same chart.
    form->Timer2Timer(form);
    chart = widget(form->Image1)->bitmap();
    QVERIFY(titleInk(chart) > 0);
    QCOMPARE(chart.pixelColor(mid, lastRow), BarFill);
}

void TestDrawingGui::titleTickTurnsLabelsBlack()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    // Before the first tick the labels take the canvas's own text colour;
    // a green one stands for a system whose window text is not black.
    form->Image1->canvas().font.color = plat::qt::fromQ(QColor(0, 160, 0));
    DrawBarChart();
    QVERIFY(greenInk(labelInk(widget(form->Image1)->bitmap(), 4)));

    // The tick's own chart still has the old colour; the title leaves the
    // font black for every chart after it.
    form->Timer2Timer(form);
    QCOMPARE(q(form->Image1->canvas().font.color), Black);
    QVERIFY(greenInk(labelInk(widget(form->Image1)->bitmap(), 4)));
    DrawBarChart();
    const QSet<QRgb> ink = labelInk(widget(form->Image1)->bitmap(), 4);
    QVERIFY(!ink.isEmpty());
    QVERIFY(!greenInk(ink));
    for (QRgb c : ink)
        QCOMPARE(qRed(c), qGreen(c)); // black blended onto the pale yellow
    QCOMPARE(Unit1::vars.i, 11);
}

void TestDrawingGui::chartFollowsTheTrackBars()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    Unit1::vars.Pole.fill(30);
    testing::dragThumb(form->TrackBar1, 3);
    testing::dragThumb(form->TrackBar2, 5);
    QCOMPARE(form->TrackBar1->Position(), 3);
    QCOMPARE(form->TrackBar2->Position(), 5);

    const QImage chart = widget(form->Image1)->bitmap();
    for (int k = 0; k <= 10; ++k) {
        const bool inside = k >= 3 && k <= 5;
        QCOMPARE(!labelInk(chart, k).isEmpty(), inside);
        QCOMPARE(chart.pixelColor(14 * k + 16, 125), inside ? BarFill : ChartBackground);
    }
    QCOMPARE(Unit1::vars.i, 6);
}

void TestDrawingGui::unchangedChartIsNotRedrawn_data()
{
    // What happens between two ticks of Timer2 on the range 0..8.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("nothing") << 0 << false;
    QTest::newRow("a cell in the range") << 1 << true;
    QTest::newRow("a cell outside the range") << 2 << false;
    QTest::newRow("a chart without title") << 3 << true;
    QTest::newRow("the font colour") << 4 << true;
}

void TestDrawingGui::unchangedChartIsNotRedrawn()
{
    QFETCH(int, change);
    QFETCH(bool, redrawn);
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->TrackBar2->setPosition(8);
    Unit1::vars.Pole[3] = 40;
    form->Timer2Timer(form);
    QCoreApplication::sendPostedEvents();

    switch (change) {
    case 1:
        Unit1::vars.Pole[5] = 77;
        break;
    case 2:
        Unit1::vars.Pole[10] = 50;
        break;
    case 3:
        DrawBarChart();
        break;
    case 4:
        form->Image1->canvas().font.color = plat::rgb(0, 160, 0);
        break;
    }
    QCoreApplication::sendPostedEvents();
    plat::Canvas &canvas = form->Image1->canvas();

    // The chart a drawing from scratch gives, and the canvas it leaves.
    ChartBitmap expected;
    plat::qt::ImageCanvas oracle(&expected);
    oracle.font = canvas.font;
    oracle.pen = canvas.pen;
    std::int32_t oracleI = 0;
    drawing::drawBarChart(oracle, plat::Size{178, 156}, 0, 8, Unit1::vars.Pole, oracleI);
    drawing::drawChartTitle(oracle);

    PaintCounter counter;
    widget(form->Image1)->installEventFilter(&counter);
    Unit1::vars.i = 99;
    form->Timer2Timer(form);
    QCoreApplication::sendPostedEvents();
    widget(form->Image1)->removeEventFilter(&counter);

    QCOMPARE(counter.paints > 0, redrawn);
    QCOMPARE(widget(form->Image1)->bitmap(), expected.image);
    QCOMPARE(Unit1::vars.i, oracleI);
    QVERIFY(canvas.penPos() == oracle.penPos());
    QVERIFY(canvas.brush.color == oracle.brush.color);
    QVERIFY(canvas.font == oracle.font);
}

// ---------------------------------------------------------------- figure

void TestDrawingGui::figureShowsOnlyBetweenControls()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    QCOMPARE(widget(form->GroupBox4)->geometry(), QRect(202, 260, 81, 297));
    QCOMPARE(widget(form->GroupBox2)->x(), 350);

    plat::Random::instance().seed(4242);
    const int nextInput = plat::random(100);
    plat::Random::instance().seed(4242);
    form->Timer1Timer(form);
    QCOMPARE(widget(form->Edit14)->text(), QString::number(nextInput));
    QVERIFY(!form->Timer1->enabled());
    QCOMPARE(Unit1::vars.i, 11);

    const QImage shot = screen(form);
    const QImage layer = widget(form)->canvasLayer();
    // The risers, 3 pixels wide, in the gaps between the groups.
    for (int y : {300, 330, 500}) {
        for (int x : {309, 310, 311, 669, 670, 671})
            QVERIFY2(isBlue(shot.pixelColor(x, y)),
                     qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        for (int x : {308, 312, 668, 672})
            QVERIFY(!isBlue(shot.pixelColor(x, y)));
    }
    // Base line and rungs show between the groups.
    QVERIFY(isBlue(shot.pixelColor(330, 414)));
    QVERIFY(isBlue(shot.pixelColor(440, 294)));
    QVERIFY(isBlue(shot.pixelColor(540, 534)));
    QVERIFY(isBlue(shot.pixelColor(690, 414)));
    // Under a group they are drawn but hidden.
    for (QPoint p : {QPoint(470, 414), QPoint(390, 318), QPoint(590, 462), QPoint(240, 414)}) {
        QVERIFY(isBlue(layer.pixelColor(p)));
        QVERIFY(!isBlue(shot.pixelColor(p)));
    }
    // Nothing right of the right riser but the base line.
    QVERIFY(!isBlue(layer.pixelColor(690, 318)));
}

void TestDrawingGui::helpDrawsWithThePenOfTheMoment()
{
    testing::GuiFixture::Options opt;
    opt.show = false;
    testing::GuiFixture fx(opt);
    TForm1 *form = fx.form();
    // Held back, Timer1 has not ticked yet: the pen is the thin black one.
    form->Timer1->setEnabled(false);
    widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget(form)));

    click(form->Button1);
    QImage shot = screen(form);
    QCOMPARE(shot.pixelColor(310, 300), Black);
    QVERIFY(shot.pixelColor(309, 300) != Black);
    QVERIFY(shot.pixelColor(311, 300) != Black);

    // From the first tick on the pen is blue and 3 wide, for the help too.
    form->Timer1Timer(form);
    widget(form)->hide();
    widget(form)->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget(form)));
    QVERIFY(layerIsEmpty(form));
    click(form->Button1);
    shot = screen(form);
    for (int x : {309, 310, 311})
        QVERIFY(isBlue(shot.pixelColor(x, 300)));
}

void TestDrawingGui::figureIsErased_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("hidden and shown") << "hide";
    QTest::newRow("minimised and restored") << "minimise";
    QTest::newRow("drawn while hidden") << "draw hidden";
}

void TestDrawingGui::figureIsErased()
{
    QFETCH(QString, how);
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->Timer3->setEnabled(false);

    if (how == QLatin1String("draw hidden")) {
        widget(form)->hide();
        form->Timer1Timer(form);
        form->Timer3Timer(form);
        widget(form)->show();
    } else {
        form->Timer1Timer(form);
        form->Timer3Timer(form);
        QVERIFY(isBlue(screen(form).pixelColor(310, 300)));
        if (how == QLatin1String("hide")) {
            widget(form)->hide();
            widget(form)->show();
        } else {
            widget(form)->showMinimized();
            QTRY_VERIFY(widget(form)->isMinimized());
            widget(form)->showNormal();
            QTRY_VERIFY(!widget(form)->isMinimized());
        }
    }
    QVERIFY(QTest::qWaitForWindowExposed(widget(form)));
    // Figure and banner are gone, and nothing draws them again.
    QVERIFY(layerIsEmpty(form));
    QVERIFY(!isBlue(screen(form).pixelColor(310, 300)));
    QCOMPARE(form->canvas().pen.width, 3); // the pen itself stays
}

void TestDrawingGui::timer1IsOneShotAndAWriteArmsIt()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->Timer1Timer(form);
    QVERIFY(!form->Timer1->enabled());
    QVERIFY(!plat::qt::timer(form->Timer1)->isCounting());

    // Reads, fills and range changes do not arm it.
    click(form->readButton(2));
    click(form->Button25);
    testing::dragThumb(form->TrackBar1, 2);
    QVERIFY(!form->Timer1->enabled());

    widget(form->Edit14)->setText(QStringLiteral("55"));
    click(form->writeButton(3));
    QVERIFY(form->Timer1->enabled());
    QVERIFY(plat::qt::timer(form->Timer1)->isCounting());
    const int first = plat::qt::timer(form->Timer1)->remainingMs();
    QVERIFY(first > 0 && first <= 1000);

    // A second write goes on with the same countdown.
    QTest::qSleep(40);
    click(form->writeButton(4));
    QCOMPARE(Unit1::vars.Pole[4], 55);
    QVERIFY(plat::qt::timer(form->Timer1)->isCounting());
    QVERIFY(plat::qt::timer(form->Timer1)->remainingMs() < first);

    form->Timer1Timer(form);
    QVERIFY(!form->Timer1->enabled());
    QVERIFY(!plat::qt::timer(form->Timer1)->isCounting());
}

// ---------------------------------------------------------------- help

void TestDrawingGui::help_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("help file present") << true;
    QTest::newRow("help file missing") << false;
}

void TestDrawingGui::help()
{
    QFETCH(bool, present);
    testing::GuiFixture::Options opt;
    opt.help = present;
    testing::GuiFixture fx(opt);
    TForm1 *form = fx.form();
    form->Timer1->setEnabled(false);
    const QString before = widget(form->Memo1)->toPlainText();
    QVERIFY(!before.isEmpty());

    click(form->Button1);
    QCOMPARE(widget(form->Label4)->caption(), QStringLiteral("Nápověda k tématu pole proměnných:"));
    QVERIFY(qAlpha(widget(form)->canvasLayer().pixel(310, 300)) != 0); // the figure comes first

    const QString path = QFileInfo(fx.workDir()).canonicalFilePath()
                         + QStringLiteral("/StPoleNapoveda1.txt");
    if (present) {
        QVERIFY(fx.errors.isEmpty());
        const QStringList expected = q(plat::loadTextFileLines(u(path)));
        QVERIFY(expected.size() > 3);
        QCOMPARE(widget(form->Memo1)->lines(), expected);
        // Long help is scrolled with the bar.
        QVERIFY(widget(form->Memo1)->verticalScrollBar()->isVisible());
        QVERIFY(widget(form->Memo1)->verticalScrollBar()->maximum() > 0);
        // Each click reads the file again.
        widget(form->Memo1)->replaceText(QStringLiteral("changed"));
        click(form->Button1);
        QCOMPARE(widget(form->Memo1)->lines(), expected);
    } else {
        QCOMPARE(fx.errors.size(), 1);
        QCOMPARE(fx.errors.first().message,
                 QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
        QCOMPARE(widget(form->Memo1)->toPlainText(), before);
    }

    // A range change takes the heading and the memo back.
    testing::dragThumb(form->TrackBar1, 1);
    QCOMPARE(widget(form->Label4)->caption(), QStringLiteral("Aktuální fragment programu:"));
    QCOMPARE(widget(form->Memo1)->lines().first(), QStringLiteral("var"));
}

// ---------------------------------------------------------------- banner

void TestDrawingGui::bannerTypesAlongTheBottom()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->Timer3->setEnabled(false);
    Unit1::banner = drawing::BannerState{};
    const QColor face = widget(form)->color();
    const QColor textColour = q(form->canvas().font.color);

    const int top = form->outerHeight() - 51;
    for (int tick = 1; tick <= 20; ++tick) {
        form->Timer3Timer(form);
        QCOMPARE(Unit1::banner.BannerPos, tick);
        QCOMPARE(widget(form)->canvasLayer().pixelColor(tick * 8, top), face);
        QCOMPARE(qAlpha(widget(form)->canvasLayer().pixel(tick * 8, top - 1)), 0);
    }
    QCOMPARE(q(Unit1::banner.BannerText), q(drawing::CreditText));
    QCOMPARE(q(form->canvas().font.color), textColour);
    QCOMPARE(QFontInfo(plat::qt::toQFont(form->canvas().font)).family(),
             QStringLiteral("Liberation Mono"));
    QCOMPARE(form->canvas().font.pixelSize, widget(form)->font().pixelSize());

    // It shows on the window's surface, and the first letter is inked.
    const QImage shot = screen(form);
    bool inked = false;
    for (int y = top; y < top + 11; ++y)
        for (int x = 8; x < 15; ++x)
            inked = inked || shot.pixelColor(x, y).lightness() < 100;
    QVERIFY(inked);

    // Tick 21 starts over in a shade drawn from the program's generator.
    quint64 seed = 1;
    int shade = 0;
    for (;; ++seed) {
        plat::Random::instance().seed(seed);
        shade = plat::random(256);
        if (shade >= 160)
            break;
    }
    plat::Random::instance().seed(seed);
    form->Timer3Timer(form);
    QCOMPARE(Unit1::banner.BannerPos, 1);
    QCOMPARE(q(form->canvas().font.color), QColor(shade, 0, 0));
    const QImage layer = widget(form)->canvasLayer();
    bool red = false;
    for (int y = top; y < top + 11; ++y)
        for (int x = 8; x < 15; ++x) {
            const QColor c = layer.pixelColor(x, y);
            red = red || (c.red() > c.green() + 40 && c.green() == c.blue());
        }
    QVERIFY(red);

    // The height is read at every tick.
    form->setOuterSize(800, 500);
    QTRY_COMPARE(form->outerHeight(), 500);
    form->Timer3Timer(form);
    QCOMPARE(widget(form)->canvasLayer().pixelColor(16, 449), face);
}

// Each tick repaints the box of its own character and nothing around it, so
// that consecutive ticks never touch the same pixels.
class PaintAreas : public QObject {
public:
    QList<QRect> areas;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }
};

void TestDrawingGui::bannerRepaintsOnlyItsCharacter()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    form->Timer3->setEnabled(false);
    QCoreApplication::sendPostedEvents();
    QFont face = widget(form)->font();
    face.setFamilies({QStringLiteral("Courier New")});
    const QFontMetrics fm(face);
    const int top = form->outerHeight() - 51;

    QRect previous;
    for (int tick = 1; tick <= 20; ++tick) {
        PaintAreas painted;
        widget(form)->installEventFilter(&painted);
        form->Timer3Timer(form);
        QCoreApplication::sendPostedEvents();
        widget(form)->removeEventFilter(&painted);
        QCOMPARE(painted.areas.size(), 1);
        const QRect area = painted.areas.first();
        const QRect box(tick * 8, top,
                        fm.horizontalAdvance(QChar(drawing::CreditText.at(tick - 1))), fm.height());
        QVERIFY2(area.contains(box), qPrintable(QStringLiteral("tick %1").arg(tick)));
        // No margin beyond the glyphs of this fixed-pitch face.
        QVERIFY(area.width() <= box.width() + 1);
        QVERIFY(area.height() <= box.height() + 1);
        QVERIFY(!area.intersects(previous));
        previous = area;
    }
}

void TestDrawingGui::timersDriveTheDrawings()
{
    testing::GuiFixture fx;
    TForm1 *form = fx.form();
    // About a second after start-up: figure, new input, title, banner.
    QTRY_VERIFY(!form->Timer1->enabled());
    QTRY_VERIFY(titleInk(widget(form->Image1)->bitmap()) > 0);
    QVERIFY(isBlue(widget(form)->canvasLayer().pixelColor(310, 300)));
    QVERIFY(Unit1::banner.BannerPos > 0);
    QVERIFY(fx.errors.isEmpty());
}

QTEST_MAIN(TestDrawingGui)
#include "tst_drawing_gui.moc"
