// The chart on Image1, the data-flow figure and the credit banner on the
// window's surface. The geometry is read off the controls at the moment of
// drawing; nothing is cached.
#include "app/unit1.h"

#include "drawing/barchart.h"
#include "drawing/dataflow.h"
#include "platform/random.h"

void DrawBarChart()
{
    const int L = Form1->TrackBar1->Position();
    const int U = Form1->TrackBar2->Position();
    drawing::drawBarChart(Form1->Image1->canvas(), Form1->Image1->size(), L, U,
                          Unit1::vars.Pole, Unit1::vars.i);
    Form1->Image1->setDescription(drawing::describeBarChart(L, U, Unit1::vars.Pole));
}

void TForm1::Timer2Timer(QObject *)
{
    DrawBarChart();
    drawing::drawChartTitle(Image1->canvas());
}

void DrawDataFlowFigure()
{
    drawing::FigureGeometry g;
    g.groupBox1Top = Form1->GroupBox1->y();
    g.button2Height = Form1->Button2->height();
    g.groupBox2Left = Form1->GroupBox2->x();
    g.groupBox4Left = Form1->GroupBox4->x();
    g.groupBox5Left = Form1->GroupBox5->x();
    drawing::drawDataFlowFigure(Form1->canvas(), g, Unit1::vars.i);
}

void TForm1::Timer1Timer(QObject *)
{
    canvas().pen.width = 3;
    canvas().pen.color = QColor(0, 0, 255);
    DrawDataFlowFigure();
    Edit14->setText(QString::number(plat::random(100)));
    Timer1->setEnabled(false);
}

void TForm1::Button1Click(QObject *)
{
    Label4->setCaption(Unit1::HelpHeading);
    DrawDataFlowFigure();
    Memo1->loadFromFile(Unit1::HelpFile);
}

void TForm1::Timer3Timer(QObject *)
{
    BannerTick();
}

void BannerTick()
{
    drawing::bannerTick(Form1->canvas(), Unit1::banner, Form1->Height(), plat::random);
}
