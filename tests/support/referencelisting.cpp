/*
 * Produces the Pascal text expected for one fragment: patternOf() picks the lines, with
 * placeholders in braces, and listing() puts the numbers in. Each pattern starts with the same two
 * declaration lines. Trailing spaces and the lines holding a single space are part of the text, so
 * tidying them changes what a comparison expects.
 */
#include "referencelisting.h"

namespace reference {

namespace {

QStringList patternOf(Fragment fragment)
{
    QStringList head{"var", "  Pole:array[{L}..{U}] of integer;"};
    switch (fragment) {
    case Fragment::Declaration:
        return head;
    case Fragment::Write:
        // Write handlers are numbered from k + 1 and read handlers from k + 12: cell 2 is written
        // by Button3Click and read by Button14Click.
        return head
               + QStringList{" ", "Procedure TForm1.Button{k+1}Click(Sender: TObject);", "begin",
                             "  Pole[{k}] := StrToInt(Form1.Edit1.Text);", "end;"};
    case Fragment::Read:
        return head
               + QStringList{" ", "Procedure TForm1.Button{k+12}Click(Sender: TObject);", "begin",
                             "  Form1.Edit2.Text := IntToStr(Pole[{k}]);", "end;"};
    case Fragment::ZeroFill:
        return head
               + QStringList{"  i:integer; ",
                             " ",
                             "Procedure TForm1.Button24Click(Sender: TObject);",
                             "begin",
                             "  for i := {L} to {U} do",
                             "    Pole[i] := 0;",
                             "end;"};
    case Fragment::RandomFill:
        return head
               + QStringList{"  i:integer; ",
                             " ",
                             "Procedure TForm1.Button24Click(Sender: TObject);",
                             "begin",
                             "  for i := {L} to {U} do",
                             "    Pole[i] := Random(100);",
                             "end;"};
    case Fragment::Reverse:
        // The bounds go in as numbers but the formulas stay unevaluated: for L = 3 and U = 5 the
        // loop line reads "for i := 3 to (5-3) div 2 + 3 do".
        return head
               + QStringList{"  i,pomocna:integer; ",
                             " ",
                             "Procedure TForm1.Button24Click(Sender: TObject);",
                             "begin",
                             "  for i := {L} to ({U}-{L}) div 2 + {L} do",
                             "    pomocna := Pole[{U}-i+{L}];",
                             "    Pole[{U}-i+{L}] := Pole[i];",
                             "    Pole[i] := pomocna;",
                             "end;"};
    }
    return {};
}

} // namespace

QStringList listing(Fragment fragment, int L, int U, int k)
{
    QStringList lines = patternOf(fragment);
    for (QString &line : lines) {
        line.replace(QLatin1String("{L}"), QString::number(L));
        line.replace(QLatin1String("{U}"), QString::number(U));
        // The closing brace is part of the match, so {k+1} cannot hit the start of {k+12} and
        // these replacements may run in any order.
        line.replace(QLatin1String("{k+1}"), QString::number(k + 1));
        line.replace(QLatin1String("{k+12}"), QString::number(k + 12));
        line.replace(QLatin1String("{k}"), QString::number(k));
    }
    return lines;
}

} // namespace reference
