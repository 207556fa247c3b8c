#include "listing/listings.h"

namespace listing {

QStringList declaration(int L, int U)
{
    return {QStringLiteral("var"), QStringLiteral("  Pole:array[%1..%2] of integer;").arg(L).arg(U)};
}

QStringList writeCell(int L, int U, int) { return declaration(L, U); }
QStringList readCell(int L, int U, int) { return declaration(L, U); }
QStringList zeroFill(int L, int U) { return declaration(L, U); }
QStringList randomFill(int L, int U) { return declaration(L, U); }
QStringList reverse(int L, int U) { return declaration(L, U); }

} // namespace listing
