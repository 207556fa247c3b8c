#include "model/arraystate.h"

namespace model {

void zeroFill(ArrayState &s, int L, int U)
{
    for (s.i = L; s.i <= U; ++s.i)
        s.Pole[s.i] = 0;
}

void randomFill(ArrayState &s, int L, int U, const std::function<int(int)> &draw)
{
    for (s.i = L; s.i <= U; ++s.i)
        s.Pole[s.i] = draw(100);
}

void reverse(ArrayState &s, int L, int U)
{
    // The bounds are fixed before the first pass, as in the Pascal loop.
    const int first = L;
    const int last = (U - L) / 2 + L;
    for (s.i = first; s.i <= last; ++s.i) {
        s.pomocna = s.Pole[U + L - s.i];
        s.Pole[U + L - s.i] = s.Pole[s.i];
        s.Pole[s.i] = s.pomocna;
    }
}

} // namespace model
