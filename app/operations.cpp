// The five operations on the cells. Each restores the heading, changes or
// reads cells, rewrites the value column and shows its Pascal listing; those
// that change cells redraw the chart.
#include "app/unit1.h"

#include "listing/listings.h"
#include "platform/random.h"
#include "platform/strtoint.h"

using Unit1::lowerIndex;
using Unit1::upperIndex;

void TForm1::WriteCellClick(int k)
{
    Label4->setCaption(Unit1::FragmentHeading);
    // A text that is not an integer ends the write here; the error box
    // reports it and nothing else changes.
    Unit1::vars.Pole[k] = plat::strToInt(Edit14->text());
    UpdateValueColumn();
    ListWriteCell(k);
    // A running countdown is not restarted by a second write.
    Timer1->setEnabled(true);
    DrawBarChart();
}

void TForm1::ReadCellClick(int k)
{
    Label4->setCaption(Unit1::FragmentHeading);
    Edit15->setText(plat::toString(Unit1::vars.Pole[k]));
    UpdateValueColumn();
    ListReadCell(k);
}

void TForm1::Button24Click(plat::Component *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    model::zeroFill(Unit1::vars, lowerIndex(), upperIndex());
    UpdateValueColumn();
    ListZeroFill();
    DrawBarChart();
}

void TForm1::Button25Click(plat::Component *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    model::randomFill(Unit1::vars, lowerIndex(), upperIndex(), plat::random);
    UpdateValueColumn();
    ListRandomFill();
    DrawBarChart();
}

void TForm1::Button26Click(plat::Component *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    model::reverse(Unit1::vars, lowerIndex(), upperIndex());
    UpdateValueColumn();
    ListReverse();
    DrawBarChart();
}

void ShowListing(const plat::StringList &lines)
{
    // First "var" replaces whatever Memo1 held, then each line is appended.
    Form1->Memo1->setLines({lines.empty() ? plat::String() : lines.front()});
    for (std::size_t n = 1; n < lines.size(); ++n)
        Form1->Memo1->addLine(lines[n]);
}

void ListWriteCell(int k)
{
    ShowListing(listing::writeCell(lowerIndex(), upperIndex(), k));
}

void ListReadCell(int k)
{
    ShowListing(listing::readCell(lowerIndex(), upperIndex(), k));
}

void ListZeroFill()
{
    ShowListing(listing::zeroFill(lowerIndex(), upperIndex()));
}

void ListRandomFill()
{
    ShowListing(listing::randomFill(lowerIndex(), upperIndex()));
}

void ListReverse()
{
    ShowListing(listing::reverse(lowerIndex(), upperIndex()));
}
