/*
 * Builds the window, holds the program-wide state and routes events. The constructor publishes
 * Form1, creates the controls, binds their handlers and then runs FormCreate, an order the
 * handlers depend on. Handlers and free functions meet through Form1, vars and banner, while the
 * index range is read from the track bars on demand.
 */
#include "app/unit1.h"

#include "app/rows.h"

#include "platform/application.h"

TForm1 *Form1 = nullptr;

namespace Unit1 {

model::ArrayState vars;
drawing::BannerState banner;

const plat::String FragmentHeading = u"Aktuální fragment programu:";
const plat::String HelpHeading = u"Nápověda k tématu pole proměnných:";
const plat::String InstructionsFile = u"StPoleInstr.txt";
const plat::String HelpFile = u"StPoleNapoveda1.txt";

void resetProgramState()
{
    vars = model::ArrayState{};
    banner = drawing::BannerState{};
}

int lowerIndex()
{
    return Form1->TrackBar1->Position();
}

int upperIndex()
{
    return Form1->TrackBar2->Position();
}

} // namespace Unit1

using namespace rows;

TForm1::TForm1(const std::function<void(TForm1 &)> &beforeCreate)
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
    // A second window takes over Form1 when it is built. Destroying the first one afterwards must
    // leave that reference alone.
    if (Form1 == this)
        Form1 = nullptr;
}

plat::Button *TForm1::writeButton(int k) const
{
    // at() throws std::out_of_range for an index outside 0..10 instead of reading past the table.
    return this->*Rows.at(k).write;
}

plat::Edit *TForm1::valueBox(int k) const
{
    return this->*Rows.at(k).value;
}

plat::Button *TForm1::readButton(int k) const
{
    return this->*Rows.at(k).read;
}

// 16 single components, 3 * 11 from the table and 9 more give 58. The table is walked once per
// column because the declared order keeps each column together.
std::vector<plat::Component *> TForm1::components() const
{
    std::vector<plat::Component *> list{
        Label1, Button1,   TrackBar1, TrackBar2, Label2,    Label3,    Edit1,  Edit2,
        Memo1,  GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5, Timer1, Timer2};
    for (const Row &row : Rows)
        list.push_back(this->*row.write);
    for (const Row &row : Rows)
        list.push_back(this->*row.read);
    for (const Row &row : Rows)
        list.push_back(this->*row.value);
    list.insert(list.end(),
                {Edit14, Edit15, Memo2, Image1, Button24, Button25, Button26, Label4, Timer3});
    return list;
}

void TForm1::bindHandlers()
{
    TrackBar1->onChange = [](plat::Component *s) { Form1->TrackBar1Change(s); };
    TrackBar2->onChange = [](plat::Component *s) { Form1->TrackBar2Change(s); };
    for (int k = 0; k < model::CellCount; ++k) {
        // k is captured by value, since the loop variable is gone by the time a click arrives.
        writeButton(k)->onClick = [k](plat::Component *) { Form1->WriteCellClick(k); };
        readButton(k)->onClick = [k](plat::Component *) { Form1->ReadCellClick(k); };
    }
    Button1->onClick = [](plat::Component *s) { Form1->Button1Click(s); };
    Button24->onClick = [](plat::Component *s) { Form1->Button24Click(s); };
    Button25->onClick = [](plat::Component *s) { Form1->Button25Click(s); };
    Button26->onClick = [](plat::Component *s) { Form1->Button26Click(s); };
    // Binding a handler starts a timer's countdown.
    Timer1->setOnTimer([](plat::Component *s) { Form1->Timer1Timer(s); });
    Timer2->setOnTimer([](plat::Component *s) { Form1->Timer2Timer(s); });
    Timer3->setOnTimer([](plat::Component *s) { Form1->Timer3Timer(s); });
}
