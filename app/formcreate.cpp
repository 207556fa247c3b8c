// FormCreate turns the design layout into the window the learner sees. The
// order of its steps matters: relative places are computed from the other
// control at that moment, and setting the upper track bar runs the range
// refresh in the middle of it.
#include "app/unit1.h"

#include "platform/random.h"

void TForm1::FormCreate(plat::Component *)
{
    setOuterSize(800, 600);
    Image1->resize(178, 156);
    Edit15->setText(u"0");
    // The first drawing creates the chart's bitmap at 178 x 156.
    Image1->canvas().rectangle(0, 0, Image1->width(), Image1->height());
    setCaption(u"Statické pole proměnných");
    // Drawn before the window is shown, so it is never seen.
    canvas().moveTo(400, 500);
    canvas().lineTo(500, 250);
    // The instructions; a missing file ends FormCreate here, and the rest of
    // the window keeps its design layout.
    Memo2->setColor(plat::rgb(225, 255, 255));
    Memo2->loadFromFile(Unit1::InstructionsFile);

    // The range captions.
    Label1->move(50, 10);
    Label1->setCaption(u"Dimenzování statického pole:");
    Label4->move(300, 10);
    Label4->setCaption(Unit1::FragmentHeading);
    // Word wrap goes on while the labels still have their design width, so
    // each two-word caption breaks into two lines.
    Label2->move(Label2->left(), Label1->top() + 25);
    Label2->move(16, Label2->top());
    Label2->setWordWrap(true);
    Label2->setCaption(u"Počátek index");
    Label2->setShowHint(true);
    Label2->setHint(u"Index prvního prvku pole.");
    Label3->move(16, Label3->top());
    Label3->setWordWrap(true);
    Label3->setCaption(u"Konec index");
    Label3->setShowHint(true);
    Label3->setHint(u"Index posledního prvku pole.");
    Label3->move(Label3->left(), Label2->top() + 30);

    // The track bars beside their captions; the upper one starts at the top
    // of the range.
    TrackBar1->setBounds({Label2->left() + 40, Label2->top(), 150, 33});
    TrackBar1->setMin(0);
    TrackBar1->setMax(10);
    TrackBar1->setPosition(0);
    TrackBar2->setBounds(
        {Label3->left() + 40, Label3->top(), TrackBar1->width(), TrackBar1->height()});
    TrackBar2->setMin(Unit1::lowerIndex());
    TrackBar2->setMax(10);
    TrackBar2->setPosition(10); // runs TrackBar2Change now

    Button1->setCaption(u"Nápověda");
    Edit1->setText(plat::toString(Unit1::lowerIndex()));
    Edit2->setText(plat::toString(Unit1::upperIndex()));
    Memo1->setBounds({Label4->left(), Label4->top() + 25, 490, Memo1->height()});

    // The five columns in a row, placed from the value column.
    GroupBox1->move(450, 260);
    GroupBox2->move(GroupBox1->left() - 100, GroupBox1->top());
    GroupBox3->move(GroupBox1->left() + 100, GroupBox1->top());
    GroupBox4->move(GroupBox1->left() - 248, GroupBox1->top());
    GroupBox5->move(GroupBox1->left() + 250, GroupBox1->top());

    Edit14->setText(plat::toString(plat::random(100)));

    GroupBox1->setCaption(u"Obsah pole");
    GroupBox2->setCaption(u"Zápis do pole");
    GroupBox3->setCaption(u"Čtení z pole");
    GroupBox4->setCaption(u"Vstupní data");
    GroupBox5->setCaption(u"Výstupní data");

    // The range operations, stacked level with the columns' top.
    Button24->setCaption(u"Vynulování pole");
    Button24->setBounds({Button24->left(), GroupBox1->top() + 5, 180, Button24->height()});
    Button25->setCaption(u"Naplnění náhodnými čísly (0-99)");
    Button25->setBounds({Button25->left(), GroupBox1->top() + 5 + 40, 180, Button25->height()});
    Button26->setCaption(u"Převracení pořadí");
    Button26->setBounds({Button26->left(), GroupBox1->top() + 5 + 80, 180, Button26->height()});

    UpdateValueColumn();
    UpdateWriteButtons();
    UpdateReadButtons();

    TrackBar1->setShowHint(true);
    TrackBar1->setHint(u"Tažením nastavte index začátku pole");
    TrackBar2->setShowHint(true);
    TrackBar2->setHint(u"Tažením nastavte index konce pole");
    Button24->setShowHint(true);
    Button24->setHint(u"Kliknutím se vynuluje obsah pole");
}
