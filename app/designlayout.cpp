// The window as the designer left it: the places, sizes and texts every
// control has before FormCreate runs. If FormCreate stops early, this is
// what the learner sees.
#include "app/unit1.h"

#include "app/rows.h"

namespace {

struct RowPlace {
    int writeLeft, writeTop, valueLeft, valueTop, readLeft, readTop;
};

// The cell columns were placed by hand; FormCreate lines them up.
constexpr std::array<RowPlace, model::CellCount> DesignRows{{
    {8, 24, 3, 21, 3, 19},
    {8, 55, 3, 45, 3, 50},
    {3, 80, 3, 72, 3, 80},
    {3, 111, 3, 99, 3, 111},
    {8, 142, 3, 126, 3, 142},
    {3, 173, 3, 153, 3, 166},
    {8, 204, 3, 180, 3, 197},
    {8, 235, 3, 207, 3, 228},
    {3, 266, 3, 234, 3, 259},
    {3, 297, 3, 261, 3, 290},
    {3, 328, 3, 288, 3, 321},
}};

constexpr const char *ValueNames[] = {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                       "Edit9", "Edit10", "Edit11", "Edit12", "Edit13"};
constexpr const char *WriteNames[] = {"Button2", "Button3", "Button4", "Button5",
                                      "Button6", "Button7", "Button8", "Button9",
                                      "Button10", "Button11", "Button12"};
constexpr const char *ReadNames[] = {"Button13", "Button14", "Button15", "Button16",
                                     "Button17", "Button18", "Button19", "Button20",
                                     "Button21", "Button22", "Button23"};

template <typename T>
T *make(QWidget *parent, const char *name)
{
    auto *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

plat::Label *makeLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = make<plat::Label>(parent, name);
    label->move(left, top);
    label->setCaption(QString::fromLatin1(name));
    return label;
}

plat::Button *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    auto *button = make<plat::Button>(parent, name);
    button->setGeometry(place);
    button->setText(caption);
    return button;
}

plat::Edit *makeEdit(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *edit = make<plat::Edit>(parent, name);
    edit->setGeometry(place);
    edit->setText(text);
    return edit;
}

plat::GroupBox *makeGroup(QWidget *parent, const char *name, QRect place)
{
    auto *group = make<plat::GroupBox>(parent, name);
    group->setGeometry(place);
    group->setTitle(QString::fromLatin1(name));
    return group;
}

plat::Timer *makeTimer(QObject *parent, const char *name, int interval)
{
    auto *timer = new plat::Timer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    return timer;
}

plat::TrackBar *makeTrackBar(QWidget *parent, const char *name, QRect place)
{
    auto *bar = make<plat::TrackBar>(parent, name);
    bar->setGeometry(place);
    return bar;
}

} // namespace

void TForm1::createComponents()
{
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Form1"));
    setClientSize(893, 591);

    // Creation order is stacking order: labels and the image lie lowest.
    Label1 = makeLabel(this, "Label1", 48, 40);
    Label2 = makeLabel(this, "Label2", 56, 112);
    Label3 = makeLabel(this, "Label3", 56, 136);
    Image1 = make<plat::Image>(this, "Image1");
    Image1->setGeometry(9, 390, 145, 137);
    Label4 = makeLabel(this, "Label4", 56, 160);
    Button1 = makeButton(this, "Button1", QStringLiteral("Button1"), {715, 8, 75, 25});
    TrackBar1 = makeTrackBar(this, "TrackBar1", {144, 32, 150, 45});
    TrackBar2 = makeTrackBar(this, "TrackBar2", {160, 96, 150, 45});
    Edit1 = makeEdit(this, "Edit1", QStringLiteral("Edit1"), {221, 37, 37, 21});
    Edit2 = makeEdit(this, "Edit2", QStringLiteral("Edit2"), {221, 64, 37, 21});
    Memo1 = make<plat::Memo>(this, "Memo1");
    Memo1->setGeometry(160, 376, 185, 209);
    Memo1->setVerticalScrollBar(true);
    Memo1->setText(QStringLiteral("Memo1"));

    GroupBox1 = makeGroup(this, "GroupBox1", {448, 88, 81, 297});
    for (int k = 0; k < model::CellCount; ++k) {
        const RowPlace &r = DesignRows[k];
        this->*rows::ValueBoxes[k] = makeEdit(GroupBox1, ValueNames[k], QStringLiteral("Edit3"),
                                              {r.valueLeft, r.valueTop, 62, 21});
    }
    GroupBox2 = makeGroup(this, "GroupBox2", {361, 88, 81, 297});
    for (int k = 0; k < model::CellCount; ++k) {
        const RowPlace &r = DesignRows[k];
        this->*rows::WriteButtons[k] = makeButton(GroupBox2, WriteNames[k], QStringLiteral("Button2"),
                                                  {r.writeLeft, r.writeTop, 70, 25});
    }
    GroupBox3 = makeGroup(this, "GroupBox3", {535, 88, 81, 297});
    for (int k = 0; k < model::CellCount; ++k) {
        const RowPlace &r = DesignRows[k];
        this->*rows::ReadButtons[k] = makeButton(GroupBox3, ReadNames[k], QStringLiteral("Button13"),
                                                 {r.readLeft, r.readTop, 62, 25});
    }
    GroupBox4 = makeGroup(this, "GroupBox4", {256, 91, 81, 297});
    Edit14 = makeEdit(GroupBox4, "Edit14", QStringLiteral("Edit14"), {8, 143, 62, 21});
    GroupBox5 = makeGroup(this, "GroupBox5", {633, 91, 81, 297});
    Edit15 = makeEdit(GroupBox5, "Edit15", QStringLiteral("Edit15"), {6, 143, 62, 21});
    Edit15->setReadOnly(true);

    Memo2 = make<plat::Memo>(this, "Memo2");
    Memo2->setGeometry(8, 109, 281, 132);
    Memo2->setText(QStringLiteral("Memo2"));
    Button24 = makeButton(this, "Button24", QStringLiteral("Button24"), {8, 297, 153, 25});
    Button25 = makeButton(this, "Button25", QStringLiteral("Button25"), {8, 328, 153, 25});
    Button26 = makeButton(this, "Button26", QStringLiteral("Button26"), {8, 359, 153, 25});

    Timer1 = makeTimer(this, "Timer1", 1000);
    Timer2 = makeTimer(this, "Timer2", 1000);
    Timer3 = makeTimer(this, "Timer3", 100);

    setDesignTabOrder();
    setAccessibleNames();
}

// Names a screen reader announces. Buttons speak their captions; the boxes
// are named after what they hold, since their own text is only a number.
void TForm1::setAccessibleNames()
{
    TrackBar1->setAccessibleName(QStringLiteral("Počátek index"));
    TrackBar2->setAccessibleName(QStringLiteral("Konec index"));
    Edit1->setAccessibleName(QStringLiteral("Počátek index, hodnota"));
    Edit2->setAccessibleName(QStringLiteral("Konec index, hodnota"));
    // Memo1 holds a listing or the help text; its heading says which.
    Label4->setFocusControl(Memo1);
    Memo2->setAccessibleName(QStringLiteral("Návod"));
    Edit14->setAccessibleName(QStringLiteral("Vstupní data"));
    Edit15->setAccessibleName(QStringLiteral("Výstupní data"));
    Image1->setAccessibleName(QStringLiteral("Grafické znázornění obsahu pole"));
    for (int k = 0; k < model::CellCount; ++k) {
        const QString cell = QStringLiteral("Pole[%1]").arg(k);
        valueBox(k)->setAccessibleName(QStringLiteral("Obsah ") + cell);
        writeButton(k)->setAccessibleName(QStringLiteral("Zápis do ") + cell);
        readButton(k)->setAccessibleName(QStringLiteral("Čtení z ") + cell);
    }
}

void TForm1::setDesignTabOrder()
{
    QList<QWidget *> order{Button1, TrackBar1, TrackBar2, Edit1, Edit2, Memo1};
    for (int k = 0; k < model::CellCount; ++k)
        order << valueBox(k);
    for (int k = 0; k < model::CellCount; ++k)
        order << writeButton(k);
    for (int k = 0; k < model::CellCount; ++k)
        order << readButton(k);
    order << Edit14 << Edit15 << Memo2 << Button24 << Button25 << Button26;
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}
