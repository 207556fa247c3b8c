// The two track bars choose the index range L..U. L and U are never stored:
// everything reads the track bars' positions when it needs them.
#include "app/unit1.h"

#include "listing/listings.h"

void TForm1::TrackBar1Change(QObject *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    // The upper bar's minimum follows the lower index; if U was below it, the
    // clamp moves U up and TrackBar2Change runs right here, nested.
    TrackBar2->setMin(TrackBar1->Position());
    Edit1->setText(QString::number(TrackBar1->Position()));
    rangeRefresh();
}

void TForm1::TrackBar2Change(QObject *)
{
    Label4->setCaption(Unit1::FragmentHeading);
    rangeRefresh();
}

void TForm1::rangeRefresh()
{
    Edit2->setText(QString::number(TrackBar2->Position()));
    ShowListing(listing::declaration(TrackBar1->Position(), TrackBar2->Position()));
    UpdateValueColumn();
    UpdateWriteButtons();
    UpdateReadButtons();
    DrawBarChart();
}
