// FormCreate turns the design layout into the window the learner sees. The
// order of its steps matters: relative places are computed from the other
// control at that moment, and setting the upper track bar runs the range
// refresh in the middle of it.
#include "app/unit1.h"

#include "platform/hints.h"
#include "platform/random.h"

void TForm1::FormCreate(QObject *)
{
    setOuterSize(800, 600);                                           // 1
    Image1->resize(178, 156);                                         // 2
    Edit15->setText(QStringLiteral("0"));                             // 3
    // The first drawing creates the chart's bitmap at 178 x 156.
    Image1->canvas().rectangle(0, 0, Image1->width(), Image1->height()); // 4
    setCaption(QStringLiteral("Statické pole proměnných"));           // 5
    // Drawn before the window is shown, so it is never seen.
    canvas().moveTo(400, 500);                                        // 6
    canvas().lineTo(500, 250);
    Memo2->setColor(QColor(225, 255, 255));                           // 7
    Memo2->loadFromFile(Unit1::InstructionsFile);                     // 8

    Label1->move(50, 10);                                             // 9
    Label1->setCaption(QStringLiteral("Dimenzování statického pole:"));
    Label4->move(300, 10);                                            // 10
    Label4->setCaption(Unit1::FragmentHeading);
    // Word wrap goes on while the labels still have their design width, so
    // each two-word caption breaks into two lines.
    Label2->move(Label2->x(), Label1->y() + 25);                      // 11
    Label2->move(16, Label2->y());
    Label2->setWordWrap(true);
    Label2->setCaption(QStringLiteral("Počátek index"));
    plat::setShowHint(Label2, true);
    plat::setHint(Label2, QStringLiteral("Index prvního prvku pole."));
    Label3->move(16, Label3->y());                                    // 12
    Label3->setWordWrap(true);
    Label3->setCaption(QStringLiteral("Konec index"));
    plat::setShowHint(Label3, true);
    plat::setHint(Label3, QStringLiteral("Index posledního prvku pole."));
    Label3->move(Label3->x(), Label2->y() + 30);

    TrackBar1->setGeometry(Label2->x() + 40, Label2->y(), 150, 33);   // 13
    TrackBar1->setMin(0);
    TrackBar1->setMax(10);
    TrackBar1->setPosition(0);
    TrackBar2->setGeometry(Label3->x() + 40, Label3->y(), TrackBar1->width(),
                           TrackBar1->height());                      // 14
    TrackBar2->setMin(TrackBar1->Position());
    TrackBar2->setMax(10);
    TrackBar2->setPosition(10); // runs TrackBar2Change now

    Button1->setText(QStringLiteral("Nápověda"));                     // 15
    Edit1->setText(QString::number(TrackBar1->Position()));           // 16
    Edit2->setText(QString::number(TrackBar2->Position()));
    Memo1->setGeometry(Label4->x(), Label4->y() + 25, 490, Memo1->height()); // 17

    GroupBox1->move(450, 260);                                        // 18
    GroupBox2->move(GroupBox1->x() - 100, GroupBox1->y());
    GroupBox3->move(GroupBox1->x() + 100, GroupBox1->y());
    GroupBox4->move(GroupBox1->x() - 248, GroupBox1->y());
    GroupBox5->move(GroupBox1->x() + 250, GroupBox1->y());

    Edit14->setText(QString::number(plat::random(100)));              // 19

    GroupBox1->setTitle(QStringLiteral("Obsah pole"));                // 20
    GroupBox2->setTitle(QStringLiteral("Zápis do pole"));
    GroupBox3->setTitle(QStringLiteral("Čtení z pole"));
    GroupBox4->setTitle(QStringLiteral("Vstupní data"));
    GroupBox5->setTitle(QStringLiteral("Výstupní data"));

    Button24->setText(QStringLiteral("Vynulování pole"));             // 21
    Button24->setGeometry(Button24->x(), GroupBox1->y() + 5, 180, Button24->height());
    Button25->setText(QStringLiteral("Naplnění náhodnými čísly (0-99)")); // 22
    Button25->setGeometry(Button25->x(), GroupBox1->y() + 5 + 40, 180, Button25->height());
    Button26->setText(QStringLiteral("Převracení pořadí"));           // 23
    Button26->setGeometry(Button26->x(), GroupBox1->y() + 5 + 80, 180, Button26->height());

    UpdateValueColumn();                                              // 24
    UpdateWriteButtons();
    UpdateReadButtons();

    plat::setShowHint(TrackBar1, true);                               // 25
    plat::setHint(TrackBar1, QStringLiteral("Tažením nastavte index začátku pole"));
    plat::setShowHint(TrackBar2, true);
    plat::setHint(TrackBar2, QStringLiteral("Tažením nastavte index konce pole"));
    plat::setShowHint(Button24, true);
    plat::setHint(Button24, QStringLiteral("Kliknutím se vynuluje obsah pole"));
}
