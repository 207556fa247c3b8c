// The window as the designer left it: the places, sizes and texts every
// control has before FormCreate runs. If FormCreate stops early, this is
// what the learner sees.
#include "app/unit1.h"

#include "app/rows.h"

namespace {

using plat::Rect;
using plat::String;

// The names and texts are the design's literals: each maker turns them into
// strings itself, so that the list of controls below stays a list of calls
// (it runs once, at the start, and a page compiles it then).
using Literal = const char16_t *;

template <typename T>
T *make(plat::Container *parent, Literal name)
{
    auto *control = new T(parent);
    control->setName(name);
    return control;
}

plat::Label *makeLabel(plat::Container *parent, Literal name, int left, int top)
{
    auto *label = make<plat::Label>(parent, name);
    label->move(left, top);
    label->setCaption(name);
    return label;
}

plat::Button *makeButton(plat::Container *parent, Literal name, Literal caption, const Rect &place)
{
    auto *button = make<plat::Button>(parent, name);
    button->setBounds(place);
    button->setCaption(caption);
    return button;
}

plat::Edit *makeEdit(plat::Container *parent, Literal name, Literal text, const Rect &place)
{
    auto *edit = make<plat::Edit>(parent, name);
    edit->setBounds(place);
    edit->setText(text);
    return edit;
}

plat::GroupBox *makeGroup(plat::Container *parent, Literal name, const Rect &place)
{
    auto *group = make<plat::GroupBox>(parent, name);
    group->setBounds(place);
    group->setCaption(name);
    return group;
}

plat::Timer *makeTimer(plat::Component *owner, Literal name, int interval)
{
    auto *timer = new plat::Timer(owner);
    timer->setName(name);
    timer->setInterval(interval);
    return timer;
}

plat::TrackBar *makeTrackBar(plat::Container *parent, Literal name, const Rect &place)
{
    auto *bar = make<plat::TrackBar>(parent, name);
    bar->setBounds(place);
    return bar;
}

plat::Memo *makeMemo(plat::Container *parent, Literal name, const Rect &place)
{
    auto *memo = make<plat::Memo>(parent, name);
    memo->setBounds(place);
    return memo;
}

} // namespace

void TForm1::createComponents()
{
    setName(u"Form1");
    setCaption(u"Form1");
    setClientSize(893, 591);

    // Creation order is stacking order: labels and the image lie lowest.
    Label1 = makeLabel(this, u"Label1", 48, 40);
    Label2 = makeLabel(this, u"Label2", 56, 112);
    Label3 = makeLabel(this, u"Label3", 56, 136);
    Image1 = make<plat::Image>(this, u"Image1");
    Image1->setBounds({9, 390, 145, 137});
    Label4 = makeLabel(this, u"Label4", 56, 160);
    Button1 = makeButton(this, u"Button1", u"Button1", {715, 8, 75, 25});
    TrackBar1 = makeTrackBar(this, u"TrackBar1", {144, 32, 150, 45});
    TrackBar2 = makeTrackBar(this, u"TrackBar2", {160, 96, 150, 45});
    Edit1 = makeEdit(this, u"Edit1", u"Edit1", {221, 37, 37, 21});
    Edit2 = makeEdit(this, u"Edit2", u"Edit2", {221, 64, 37, 21});
    Memo1 = makeMemo(this, u"Memo1", {160, 376, 185, 209});
    Memo1->setVerticalScrollBar(true);
    Memo1->setLines({u"Memo1"});

    // The cell columns were placed by hand; FormCreate lines them up.
    GroupBox1 = makeGroup(this, u"GroupBox1", {448, 88, 81, 297});
    for (const rows::Row &r : rows::Rows)
        this->*r.value = makeEdit(GroupBox1, r.valueName, u"Edit3",
                                  {r.valueLeft, r.valueTop, 62, 21});
    GroupBox2 = makeGroup(this, u"GroupBox2", {361, 88, 81, 297});
    for (const rows::Row &r : rows::Rows)
        this->*r.write = makeButton(GroupBox2, r.writeName, u"Button2",
                                    {r.writeLeft, r.writeTop, 70, 25});
    GroupBox3 = makeGroup(this, u"GroupBox3", {535, 88, 81, 297});
    for (const rows::Row &r : rows::Rows)
        this->*r.read = makeButton(GroupBox3, r.readName, u"Button13",
                                   {r.readLeft, r.readTop, 62, 25});
    GroupBox4 = makeGroup(this, u"GroupBox4", {256, 91, 81, 297});
    Edit14 = makeEdit(GroupBox4, u"Edit14", u"Edit14", {8, 143, 62, 21});
    GroupBox5 = makeGroup(this, u"GroupBox5", {633, 91, 81, 297});
    Edit15 = makeEdit(GroupBox5, u"Edit15", u"Edit15", {6, 143, 62, 21});
    Edit15->setReadOnly(true);

    Memo2 = makeMemo(this, u"Memo2", {8, 109, 281, 132});
    Memo2->setLines({u"Memo2"});
    Button24 = makeButton(this, u"Button24", u"Button24", {8, 297, 153, 25});
    Button25 = makeButton(this, u"Button25", u"Button25", {8, 328, 153, 25});
    Button26 = makeButton(this, u"Button26", u"Button26", {8, 359, 153, 25});

    Timer1 = makeTimer(this, u"Timer1", 1000);
    Timer2 = makeTimer(this, u"Timer2", 1000);
    Timer3 = makeTimer(this, u"Timer3", 100);

    setDesignTabOrder();
    setAccessibleNames();
}

// Names a screen reader announces. Buttons speak their captions; the boxes
// are named after what they hold, since their own text is only a number.
void TForm1::setAccessibleNames()
{
    TrackBar1->setAccessibleName(u"Počátek index");
    TrackBar2->setAccessibleName(u"Konec index");
    Edit1->setAccessibleName(u"Počátek index, hodnota");
    Edit2->setAccessibleName(u"Konec index, hodnota");
    // Memo1 holds a listing or the help text; its heading says which.
    Label4->setFocusControl(Memo1);
    Memo2->setAccessibleName(u"Návod");
    Edit14->setAccessibleName(u"Vstupní data");
    Edit15->setAccessibleName(u"Výstupní data");
    Image1->setAccessibleName(u"Grafické znázornění obsahu pole");
    // For k = 3 the names are Obsah Pole[3], Zápis do Pole[3] and Čtení z Pole[3]. The write and
    // read buttons of a cell share the caption Pole[3], so without these names they would sound
    // alike.
    for (int k = 0; k < model::CellCount; ++k) {
        const String cell = u"Pole[" + plat::toString(k) + u"]";
        valueBox(k)->setAccessibleName(u"Obsah " + cell);
        writeButton(k)->setAccessibleName(u"Zápis do " + cell);
        readButton(k)->setAccessibleName(u"Čtení z " + cell);
    }
}

// Tab runs down a whole column before it enters the next: after the box of cell 0 comes the box of
// cell 1, not its write button. The list holds 6 + 33 + 6 = 45 controls; labels, group boxes, the
// image and the timers are left out.
void TForm1::setDesignTabOrder()
{
    std::vector<plat::Control *> order{Button1, TrackBar1, TrackBar2, Edit1, Edit2, Memo1};
    for (int k = 0; k < model::CellCount; ++k)
        order.push_back(valueBox(k));
    for (int k = 0; k < model::CellCount; ++k)
        order.push_back(writeButton(k));
    for (int k = 0; k < model::CellCount; ++k)
        order.push_back(readButton(k));
    order.insert(order.end(), {Edit14, Edit15, Memo2, Button24, Button25, Button26});
    setTabOrder(order);
}
