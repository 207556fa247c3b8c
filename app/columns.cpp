// The three cell columns: row k stands for cell k and is shown only while
// L <= k <= U. Every call recomputes every property from the cells and the
// track bars, so the columns hold no state of their own.
#include "app/unit1.h"

namespace {

constexpr int ButtonLeft = 6;
constexpr int ButtonWidth = 69;
constexpr int ButtonHeight = 19;
constexpr int ButtonTop0 = 25;
constexpr int BoxLeft = 16;
constexpr int BoxWidth = 49;
constexpr int BoxTop0 = 24;
constexpr int RowStep = 24;
constexpr plat::Color ValueBoxColor = plat::rgb(255, 255, 205);

plat::String cellCaption(int k)
{
    return u"Pole[" + plat::toString(k) + u"]";
}

// Shows the rows of the range and hides the others; every column routine
// ends with it, leaving the shared cursor i at the last index.
template <typename RowOf>
void showRangeRows(RowOf rowOf)
{
    const int L = Unit1::lowerIndex();
    const int U = Unit1::upperIndex();
    auto &i = Unit1::vars.i;
    for (i = 0; i <= model::HighestIndex; ++i)
        rowOf(i)->setVisible(L <= i && i <= U);
    i = model::HighestIndex;
}

template <typename RowOf>
void layOutButtons(RowOf rowOf)
{
    auto &i = Unit1::vars.i;
    int top = ButtonTop0;
    for (i = 0; i <= model::HighestIndex; ++i) {
        plat::Button *b = rowOf(i);
        b->setCaption(cellCaption(i));
        b->setBounds({ButtonLeft, top, ButtonWidth, ButtonHeight});
        top += RowStep;
    }
    showRangeRows(rowOf);
}

} // namespace

void UpdateWriteButtons()
{
    layOutButtons([](int k) { return Form1->writeButton(k); });
}

void UpdateReadButtons()
{
    layOutButtons([](int k) { return Form1->readButton(k); });
}

void UpdateValueColumn()
{
    auto &i = Unit1::vars.i;
    int top = BoxTop0;
    for (i = 0; i <= model::HighestIndex; ++i) {
        plat::Edit *box = Form1->valueBox(i);
        box->setText(plat::toString(Unit1::vars.Pole[i]));
        box->setBounds({BoxLeft, top, BoxWidth, box->height()});
        box->setColor(ValueBoxColor);
        top += RowStep;
    }
    showRangeRows([](int k) { return Form1->valueBox(k); });
}
