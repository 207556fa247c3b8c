// The two track bars choose the index range L..U. L and U are never stored:
// everything reads the track bars' positions when it needs them.
#include "app/unit1.h"

#include "listing/listings.h"

void TForm1::TrackBar1Change(plat::Component *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    // The upper bar's minimum follows the lower index; if U was below it, the
    // clamp moves U up and TrackBar2Change runs right here, nested.
    TrackBar2->setMin(Unit1::lowerIndex());
    Edit1->setText(plat::toString(Unit1::lowerIndex()));
    rangeRefresh();
}

void TForm1::TrackBar2Change(plat::Component *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    rangeRefresh();
}

void TForm1::rangeRefresh()
{
    Edit2->setText(plat::toString(Unit1::upperIndex()));
    ShowListing(listing::declaration(Unit1::lowerIndex(), Unit1::upperIndex()));
    UpdateValueColumn();
    UpdateWriteButtons();
    UpdateReadButtons();
    DrawBarChart();
}
