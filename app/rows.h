#pragma once

// The three cell columns as tables of members, so that row k of each column
// can be reached by its index while the controls keep their design names.
#include "app/unit1.h"

namespace rows {

using ButtonMember = plat::Button *TForm1::*;
using EditMember = plat::Edit *TForm1::*;

inline constexpr std::array<ButtonMember, model::CellCount> WriteButtons{
    &TForm1::Button2, &TForm1::Button3, &TForm1::Button4, &TForm1::Button5,
    &TForm1::Button6, &TForm1::Button7, &TForm1::Button8, &TForm1::Button9,
    &TForm1::Button10, &TForm1::Button11, &TForm1::Button12};
inline constexpr std::array<ButtonMember, model::CellCount> ReadButtons{
    &TForm1::Button13, &TForm1::Button14, &TForm1::Button15, &TForm1::Button16,
    &TForm1::Button17, &TForm1::Button18, &TForm1::Button19, &TForm1::Button20,
    &TForm1::Button21, &TForm1::Button22, &TForm1::Button23};
inline constexpr std::array<EditMember, model::CellCount> ValueBoxes{
    &TForm1::Edit3, &TForm1::Edit4, &TForm1::Edit5, &TForm1::Edit6, &TForm1::Edit7,
    &TForm1::Edit8, &TForm1::Edit9, &TForm1::Edit10, &TForm1::Edit11, &TForm1::Edit12,
    &TForm1::Edit13};

} // namespace rows
