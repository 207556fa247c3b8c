// The chart on Image1, the data-flow figure and the credit banner on the
// window's surface. The geometry is read off the controls at the moment of
// drawing; nothing is cached.
#include "app/unit1.h"

#include "drawing/barchart.h"
#include "drawing/dataflow.h"
#include "platform/random.h"

void DrawBarChart()
{
    const plat::Image &image = *Form1->Image1;
    drawing::drawBarChart(Form1->Image1->canvas(), {image.width(), image.height()},
                          Unit1::lowerIndex(), Unit1::upperIndex(), Unit1::vars.Pole,
                          Unit1::vars.i);
}

void TForm1::Timer2Timer(plat::Component *)
{
    DrawBarChart();
    drawing::drawChartTitle(Image1->canvas());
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
