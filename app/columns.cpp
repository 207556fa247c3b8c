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
const QColor ValueBoxColor(255, 255, 205);

QString cellCaption(int k)
{
    return QStringLiteral("Pole[") + QString::number(k) + QLatin1Char(']');
}

// Step 3 of every column routine: the rows of the range are visible.
template <typename RowOf>
void showRangeRows(RowOf rowOf)
{
    const int L = Form1->TrackBar1->Position();
    const int U = Form1->TrackBar2->Position();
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
        b->setText(cellCaption(i));
        b->setGeometry(ButtonLeft, top, ButtonWidth, ButtonHeight);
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
        // Setting an unchanged text would still repaint the box; a new text
        // shows from its first character, as a long number is cut on the right.
        const QString text = QString::number(Unit1::vars.Pole[i]);
        if (box->text() != text) {
            box->setText(text);
            box->setCursorPosition(0);
        }
        box->setGeometry(BoxLeft, top, BoxWidth, box->height());
        box->setColor(ValueBoxColor);
        top += RowStep;
    }
    showRangeRows([](int k) { return Form1->valueBox(k); });
}
