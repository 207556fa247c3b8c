#pragma once

#include "drawing/banner.h"
#include "drawing/barchart.h"
#include "model/arraystate.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/groupbox.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/timer.h"
#include "platform/trackbar.h"

#include <functional>
#include <vector>

// The lesson's one window. It holds the controls under their design names;
// every behaviour is one of its event handlers, which delegate the real work
// to the model, the listings and the drawings.
class TForm1 : public plat::Form {
public:
    // Builds the design layout, binds the handlers (the timers start
    // counting) and runs FormCreate. A failure in FormCreate is reported
    // before the window is shown; the rest of FormCreate is then skipped.
    // beforeCreate runs after the handlers are bound and before FormCreate,
    // so that an observer can watch start-up itself.
    explicit TForm1(const std::function<void(TForm1 &)> &beforeCreate = {});
    ~TForm1() override;

    // The components, in their declared order.
    plat::Label *Label1;
    plat::Button *Button1;
    plat::TrackBar *TrackBar1;
    plat::TrackBar *TrackBar2;
    plat::Label *Label2;
    plat::Label *Label3;
    plat::Edit *Edit1;
    plat::Edit *Edit2;
    plat::Memo *Memo1;
    plat::GroupBox *GroupBox1;
    plat::GroupBox *GroupBox2;
    plat::GroupBox *GroupBox3;
    plat::GroupBox *GroupBox4;
    plat::GroupBox *GroupBox5;
    plat::Timer *Timer1;
    plat::Timer *Timer2;
    plat::Button *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9,
        *Button10, *Button11, *Button12;
    plat::Button *Button13, *Button14, *Button15, *Button16, *Button17, *Button18, *Button19,
        *Button20, *Button21, *Button22, *Button23;
    plat::Edit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13;
    plat::Edit *Edit14;
    plat::Edit *Edit15;
    plat::Memo *Memo2;
    plat::Image *Image1;
    plat::Button *Button24;
    plat::Button *Button25;
    plat::Button *Button26;
    plat::Label *Label4;
    plat::Timer *Timer3;

    // The three controls of cell row k (0..10).
    plat::Button *writeButton(int k) const;
    plat::Edit *valueBox(int k) const;
    plat::Button *readButton(int k) const;

    // All 58 components in declared order, with their design names.
    std::vector<plat::Component *> components() const;

    // Event handlers.
    void FormCreate(plat::Component *Sender);
    void TrackBar1Change(plat::Component *Sender);
    void TrackBar2Change(plat::Component *Sender);
    // Button2Click .. Button12Click: the eleven write buttons share this one
    // handler, which is bound with the cell index k of its button.
    void WriteCellClick(int k);
    // Button13Click .. Button23Click: the eleven read buttons, likewise.
    void ReadCellClick(int k);
    void Timer2Timer(plat::Component *Sender);
    void Button1Click(plat::Component *Sender);
    void Timer1Timer(plat::Component *Sender);
    void Button24Click(plat::Component *Sender);
    void Button25Click(plat::Component *Sender);
    void Button26Click(plat::Component *Sender);
    void Timer3Timer(plat::Component *Sender);

    // What Image1 shows of the chart, so that an unchanged chart is not
    // drawn again.
    drawing::ChartMemory &chartMemory() { return chartMemory_; }

private:
    void createComponents();
    void setDesignTabOrder();
    void setAccessibleNames();
    void bindHandlers();
    void rangeRefresh();

    drawing::ChartMemory chartMemory_;
};

// The program-wide reference to the window, valid from the start of its
// construction (so FormCreate and the handlers it triggers can use it).
extern TForm1 *Form1;

namespace Unit1 {

// The cells Pole, the shared cursor i and the swap temporary pomocna.
extern model::ArrayState vars;
// BannerText and BannerPos of the credit banner.
extern drawing::BannerState banner;

// Back to the state of a fresh start (for tests that build several windows).
void resetProgramState();

// The heading every range and operation handler restores.
extern const plat::String FragmentHeading;
// The heading the help button sets.
extern const plat::String HelpHeading;
extern const plat::String InstructionsFile;
extern const plat::String HelpFile;

// The index range L..U. It is never stored: these read the track bars'
// positions, and everything that needs L or U asks them.
int lowerIndex();
int upperIndex();

} // namespace Unit1

// Routines of the window's unit. They reach the controls through Form1 and
// read the index range through Unit1::lowerIndex() and upperIndex().
void UpdateValueColumn();
void UpdateWriteButtons();
void UpdateReadButtons();

void ListWriteCell(int k);
void ListReadCell(int k);
void ListZeroFill();
void ListRandomFill();
void ListReverse();
// Fills Memo1 in the two steps every listing uses: "var", then line by line.
void ShowListing(const plat::StringList &lines);

void DrawBarChart();
void DrawDataFlowFigure();
void BannerTick();
