/*
 * Checks the Pascal listings line by line against text written out by hand. A table row names a
 * kind of listing and its bounds, produce turns that into a call to the matching listing function,
 * and the test compares the returned lines with the row's expected ones. Because the comparison is
 * exact, separator lines holding one space and the trailing space after the loop variable's
 * declaration are part of what is checked. Rows share no state, so they can be added or reordered
 * freely.
 */
#include "listing/listings.h"

#include "support/doctest_text.h"

#include <string>

// The Pascal fragments shown in the memo. Expected lines are spelled out in
// full so that a missing or extra space fails the comparison.

namespace {

// Maps the kind string of a row to one listing function, so that one loop can run the whole table.
// The k argument reaches only the write and read listings; the other kinds ignore it, and their
// rows pass -1. The row "read cell 3 of 2..7" becomes readCell(2, 7, 3).
plat::StringList produce(const std::string &kind, int L, int U, int k)
{
    if (kind == "declaration")
        return listing::declaration(L, U);
    // The expected button number is k + 1, whatever the bounds: cell 0 belongs to Button1Click,
    // cell 5 to Button6Click and cell 10 to Button11Click.
    if (kind == "write")
        return listing::writeCell(L, U, k);
    // Read buttons follow on from the write buttons, so the expected number is k + 12: cell 0
    // gives Button12Click, cell 3 gives Button15Click and cell 10 gives Button22Click.
    if (kind == "read")
        return listing::readCell(L, U, k);
    // Zero, random and reverse listings are all expected under Button24Click, so the handler name
    // does not tell them apart; the loop lines do.
    if (kind == "zero")
        return listing::zeroFill(L, U);
    if (kind == "random")
        return listing::randomFill(L, U);
    // The bounds are expected as written-out arithmetic, not as a computed result. For 2..7 the
    // loop line reads "(7-2) div 2 + 2", not 4, and the mirror index reads "7-i+2", not 9-i.
    if (kind == "reverse")
        return listing::reverse(L, U);
    // A mistyped kind in the table ends the test case here, since FAIL throws. The return below
    // only gives the function a value on every path.
    FAIL("unknown listing kind");
    return {};
}

// Rows are filled by position, so the order of these fields must match the initialisers in the
// table. L, U and k have the same type, and swapping two of them would still compile.
struct Row {
    const char *name;
    const char *kind;
    int L, U, k;
    plat::StringList expected;
};

} // namespace

// To cover a new kind, add its branch to produce as well as its rows here. The 5..5 rows pin the
// case of a single cell, where the declaration still spells out both bounds and the loops still
// run from 5 to 5. The write and read rows include cells at the edge of the range, such as 10 in
// 3..10.
TEST_CASE("listing")
{
    // Each listing is laid out as the memo shows it.
    // clang-format off
    const Row rows[] = {
        {"declaration 0..10", "declaration", 0, 10, -1, {u"var",
                               u"  Pole:array[0..10] of integer;"}},
        {"declaration 5..5", "declaration", 5, 5, -1, {u"var",
                               u"  Pole:array[5..5] of integer;"}},

        {"write cell 0 of 0..10", "write", 0, 10, 0, {u"var",
                               u"  Pole:array[0..10] of integer;",
                           u" ",
                           u"Procedure TForm1.Button1Click(Sender: TObject);",
                           u"begin",
                           u"  Pole[0] := StrToInt(Form1.Edit1.Text);",
                           u"end;"}},
        {"write cell 10 of 3..10", "write", 3, 10, 10, {u"var",
                               u"  Pole:array[3..10] of integer;",
                           u" ",
                           u"Procedure TForm1.Button11Click(Sender: TObject);",
                           u"begin",
                           u"  Pole[10] := StrToInt(Form1.Edit1.Text);",
                           u"end;"}},
        {"write cell 5 of 5..5", "write", 5, 5, 5, {u"var",
                               u"  Pole:array[5..5] of integer;",
                           u" ",
                           u"Procedure TForm1.Button6Click(Sender: TObject);",
                           u"begin",
                           u"  Pole[5] := StrToInt(Form1.Edit1.Text);",
                           u"end;"}},

        {"read cell 0 of 0..10", "read", 0, 10, 0, {u"var",
                               u"  Pole:array[0..10] of integer;",
                           u" ",
                           u"Procedure TForm1.Button12Click(Sender: TObject);",
                           u"begin",
                           u"  Form1.Edit2.Text := IntToStr(Pole[0]);",
                           u"end;"}},
        {"read cell 10 of 0..10", "read", 0, 10, 10, {u"var",
                               u"  Pole:array[0..10] of integer;",
                           u" ",
                           u"Procedure TForm1.Button22Click(Sender: TObject);",
                           u"begin",
                           u"  Form1.Edit2.Text := IntToStr(Pole[10]);",
                           u"end;"}},
        {"read cell 3 of 2..7", "read", 2, 7, 3, {u"var",
                               u"  Pole:array[2..7] of integer;",
                           u" ",
                           u"Procedure TForm1.Button15Click(Sender: TObject);",
                           u"begin",
                           u"  Form1.Edit2.Text := IntToStr(Pole[3]);",
                           u"end;"}},

        {"zero fill 0..10", "zero", 0, 10, -1, {u"var",
                               u"  Pole:array[0..10] of integer;",
                           u"  i:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 0 to 10 do",
                           u"    Pole[i] := 0;",
                           u"end;"}},
        {"zero fill 5..5", "zero", 5, 5, -1, {u"var",
                               u"  Pole:array[5..5] of integer;",
                           u"  i:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 5 to 5 do",
                           u"    Pole[i] := 0;",
                           u"end;"}},

        {"random fill 3..7", "random", 3, 7, -1, {u"var",
                               u"  Pole:array[3..7] of integer;",
                           u"  i:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 3 to 7 do",
                           u"    Pole[i] := Random(100);",
                           u"end;"}},
        {"random fill 5..5", "random", 5, 5, -1, {u"var",
                               u"  Pole:array[5..5] of integer;",
                           u"  i:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 5 to 5 do",
                           u"    Pole[i] := Random(100);",
                           u"end;"}},

        // L and U take distinct places in the loop and mirror lines; 2..7 tells
        // a swapped pair apart.
        {"reverse 2..7", "reverse", 2, 7, -1, {u"var",
                               u"  Pole:array[2..7] of integer;",
                           u"  i,pomocna:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 2 to (7-2) div 2 + 2 do",
                           u"    pomocna := Pole[7-i+2];",
                           u"    Pole[7-i+2] := Pole[i];",
                           u"    Pole[i] := pomocna;",
                           u"end;"}},
        {"reverse 5..5", "reverse", 5, 5, -1, {u"var",
                               u"  Pole:array[5..5] of integer;",
                           u"  i,pomocna:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 5 to (5-5) div 2 + 5 do",
                           u"    pomocna := Pole[5-i+5];",
                           u"    Pole[5-i+5] := Pole[i];",
                           u"    Pole[i] := pomocna;",
                           u"end;"}},
        {"reverse 0..10", "reverse", 0, 10, -1, {u"var",
                               u"  Pole:array[0..10] of integer;",
                           u"  i,pomocna:integer; ",
                           u" ",
                           u"Procedure TForm1.Button24Click(Sender: TObject);",
                           u"begin",
                           u"  for i := 0 to (10-0) div 2 + 0 do",
                           u"    pomocna := Pole[10-i+0];",
                           u"    Pole[10-i+0] := Pole[i];",
                           u"    Pole[i] := pomocna;",
                           u"end;"}},
    };
    // clang-format on
    for (const Row &row : rows) {
        // The row's name is printed with a failure inside this pass, because all rows run through
        // the same CHECK lines.
        CAPTURE(row.name);
        const plat::StringList actual = produce(row.kind, row.L, row.U, row.k);
        // Stops at the shorter of the two lists, so a listing with missing or surplus lines is
        // never indexed past its end. With 7 lines expected and 5 returned, the first 5 are still
        // compared.
        for (std::size_t n = 0; n < std::min(actual.size(), row.expected.size()); ++n) {
            // Reported counting from 1, so that the number matches the line's place in the
            // listing.
            CAPTURE(n + 1);
            // Brackets make leading and trailing spaces visible in a failure.
            CHECK(u'[' + actual[n] + u']' == u'[' + row.expected[n] + u']');
        }
        // The loop above passes over surplus or missing lines, and an empty result would skip it
        // altogether; this check is what catches them. It comes last so that differing lines are
        // reported too.
        CHECK(actual.size() == row.expected.size());
    }
}
