#pragma once

#include <QStringList>

namespace listing {

// Each returns the lines of one Pascal fragment for the index range L..U
// (and cell k where an operation names one). Spaces are part of the text.
QStringList declaration(int L, int U);
QStringList writeCell(int L, int U, int k);
QStringList readCell(int L, int U, int k);
QStringList zeroFill(int L, int U);
QStringList randomFill(int L, int U);
QStringList reverse(int L, int U);

} // namespace listing
