#pragma once

// The three cell columns in one table: row k holds the write button, the
// value box and the read button of cell k, with their design names and the
// places the designer left them at (FormCreate lines them up). Row k of a
// column is reached by its index while the controls keep their design names.
#include "app/unit1.h"

#include <array>

namespace rows {

using ButtonMember = plat::Button *TForm1::*;
using EditMember = plat::Edit *TForm1::*;

struct Row {
    ButtonMember write;
    EditMember value;
    ButtonMember read;
    const char16_t *writeName;
    const char16_t *valueName;
    const char16_t *readName;
    // Design places within the group boxes.
    int writeLeft, writeTop, valueLeft, valueTop, readLeft, readTop;
};

// The design places line up in columns, one row a cell.
// clang-format off
inline constexpr std::array<Row, model::CellCount> Rows{{
    {&TForm1::Button2, &TForm1::Edit3, &TForm1::Button13, u"Button2", u"Edit3", u"Button13", 8, 24, 3, 21, 3, 19},
    {&TForm1::Button3, &TForm1::Edit4, &TForm1::Button14, u"Button3", u"Edit4", u"Button14", 8, 55, 3, 45, 3, 50},
    {&TForm1::Button4, &TForm1::Edit5, &TForm1::Button15, u"Button4", u"Edit5", u"Button15", 3, 80, 3, 72, 3, 80},
    {&TForm1::Button5, &TForm1::Edit6, &TForm1::Button16, u"Button5", u"Edit6", u"Button16", 3, 111, 3, 99, 3, 111},
    {&TForm1::Button6, &TForm1::Edit7, &TForm1::Button17, u"Button6", u"Edit7", u"Button17", 8, 142, 3, 126, 3, 142},
    {&TForm1::Button7, &TForm1::Edit8, &TForm1::Button18, u"Button7", u"Edit8", u"Button18", 3, 173, 3, 153, 3, 166},
    {&TForm1::Button8, &TForm1::Edit9, &TForm1::Button19, u"Button8", u"Edit9", u"Button19", 8, 204, 3, 180, 3, 197},
    {&TForm1::Button9, &TForm1::Edit10, &TForm1::Button20, u"Button9", u"Edit10", u"Button20", 8, 235, 3, 207, 3, 228},
    {&TForm1::Button10, &TForm1::Edit11, &TForm1::Button21, u"Button10", u"Edit11", u"Button21", 3, 266, 3, 234, 3, 259},
    {&TForm1::Button11, &TForm1::Edit12, &TForm1::Button22, u"Button11", u"Edit12", u"Button22", 3, 297, 3, 261, 3, 290},
    {&TForm1::Button12, &TForm1::Edit13, &TForm1::Button23, u"Button12", u"Edit13", u"Button23", 3, 328, 3, 288, 3, 321},
}};
// clang-format on

} // namespace rows
