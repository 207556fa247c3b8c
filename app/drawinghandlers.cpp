// The chart on Image1, the data-flow figure and the credit banner on the
// window's surface. The geometry is read off the controls at the moment of
// drawing; only the chart remembers what it drew last.
#include "app/unit1.h"

#include "drawing/barchart.h"
#include "drawing/dataflow.h"
#include "platform/random.h"

namespace {

plat::Size chartSize()
{
    return {Form1->Image1->width(), Form1->Image1->height()};
}

// The chart, titled or not, through the memory of what Image1 shows: a
// chart that has not changed since it was drawn costs no drawing.
void showChart(bool titled, const std::function<void()> &draw)
{
    Form1->chartMemory().show(Form1->Image1->canvas(), chartSize(), Unit1::lowerIndex(),
                              Unit1::upperIndex(), Unit1::vars.Pole, Unit1::vars.i, titled, draw);
}

} // namespace

void DrawBarChart()
{
    showChart(false, [] {
        plat::Image &image = *Form1->Image1;
        const int L = Unit1::lowerIndex();
        const int U = Unit1::upperIndex();
        drawing::drawBarChart(image.canvas(), chartSize(), L, U, Unit1::vars.Pole, Unit1::vars.i);
        // A skipped drawing shows the same cells, so the description stands.
        image.setDescription(drawing::describeBarChart(L, U, Unit1::vars.Pole));
    });
}

void TForm1::Timer2Timer(plat::Component *)
{
    showChart(true, [this] {
        DrawBarChart();
        drawing::drawChartTitle(Image1->canvas());
    });
}

void DrawDataFlowFigure()
{
    drawing::FigureGeometry g;
    g.groupBox1Top = Form1->GroupBox1->top();
    g.button2Height = Form1->Button2->height();
    g.groupBox2Left = Form1->GroupBox2->left();
    g.groupBox4Left = Form1->GroupBox4->left();
    g.groupBox5Left = Form1->GroupBox5->left();
    drawing::drawDataFlowFigure(Form1->canvas(), g, Unit1::vars.i);
}

void TForm1::Timer1Timer(plat::Component *)
{
    canvas().pen.width = 3;
    canvas().pen.color = plat::rgb(0, 0, 255);
    DrawDataFlowFigure();
    Edit14->setText(plat::toString(plat::random(100)));
    Timer1->setEnabled(false);
}

void TForm1::Button1Click(plat::Component *)
{
    Label4->setCaption(Unit1::HelpHeading);
    DrawDataFlowFigure();
    Memo1->loadFromFile(Unit1::HelpFile);
}

void TForm1::Timer3Timer(plat::Component *)
{
    BannerTick();
}

void BannerTick()
{
    drawing::bannerTick(Form1->canvas(), Unit1::banner, Form1->outerHeight(), plat::random);
}
