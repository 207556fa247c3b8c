#include "app/unit1.h"

#include "app/rows.h"

#include "platform/application.h"

TForm1 *Form1 = nullptr;

namespace Unit1 {

model::ArrayState vars;
drawing::BannerState banner;

const QString FragmentHeading = QStringLiteral("Aktuální fragment programu:");
const QString HelpHeading = QStringLiteral("Nápověda k tématu pole proměnných:");
const QString InstructionsFile = QStringLiteral("StPoleInstr.txt");
const QString HelpFile = QStringLiteral("StPoleNapoveda1.txt");

void resetProgramState()
{
    vars = model::ArrayState{};
    banner = drawing::BannerState{};
}

} // namespace Unit1

using namespace rows;

TForm1::TForm1(QWidget *parent, const std::function<void(TForm1 &)> &beforeCreate)
    : plat::Form(parent)
{
    Form1 = this;
    createComponents();
    bindHandlers();
    if (beforeCreate)
        beforeCreate(*this);
    plat::Application::dispatch([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

plat::Button *TForm1::writeButton(int k) const
{
    return this->*WriteButtons.at(k);
}

plat::Edit *TForm1::valueBox(int k) const
{
    return this->*ValueBoxes.at(k);
}

plat::Button *TForm1::readButton(int k) const
{
    return this->*ReadButtons.at(k);
}

QList<QObject *> TForm1::components() const
{
    QList<QObject *> list{Label1, Button1, TrackBar1, TrackBar2, Label2, Label3, Edit1, Edit2,
                          Memo1, GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5,
                          Timer1, Timer2};
    for (ButtonMember m : WriteButtons)
        list << this->*m;
    for (ButtonMember m : ReadButtons)
        list << this->*m;
    for (EditMember m : ValueBoxes)
        list << this->*m;
    list << Edit14 << Edit15 << Memo2 << Image1 << Button24 << Button25 << Button26 << Label4
         << Timer3;
    return list;
}

void TForm1::bindHandlers()
{
    TrackBar1->onChange = [](QObject *s) { Form1->TrackBar1Change(s); };
    TrackBar2->onChange = [](QObject *s) { Form1->TrackBar2Change(s); };
    for (int k = 0; k < model::CellCount; ++k) {
        writeButton(k)->onClick = [k](QObject *) { Form1->WriteCellClick(k); };
        readButton(k)->onClick = [k](QObject *) { Form1->ReadCellClick(k); };
    }
    Button1->onClick = [](QObject *s) { Form1->Button1Click(s); };
    Button24->onClick = [](QObject *s) { Form1->Button24Click(s); };
    Button25->onClick = [](QObject *s) { Form1->Button25Click(s); };
    Button26->onClick = [](QObject *s) { Form1->Button26Click(s); };
    // Binding a handler starts a timer's countdown.
    Timer1->setOnTimer([](QObject *s) { Form1->Timer1Timer(s); });
    Timer2->setOnTimer([](QObject *s) { Form1->Timer2Timer(s); });
    Timer3->setOnTimer([](QObject *s) { Form1->Timer3Timer(s); });
}
