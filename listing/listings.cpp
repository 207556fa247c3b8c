#include "listing/listings.h"

namespace listing {

using plat::String;
using plat::StringList;
using plat::toString;

namespace {

// Every fragment opens with the declaration, so the memo always shows which
// bounds the procedure below it works with.
StringList header(int L, int U)
{
    return {u"var", u"  Pole:array[" + toString(L) + u".." + toString(U) + u"] of integer;"};
}

String procedureLine(int number)
{
    return u"Procedure TForm1.Button" + toString(number) + u"Click(Sender: TObject);";
}

StringList &operator<<(StringList &lines, String line)
{
    lines.push_back(std::move(line));
    return lines;
}

// Zero fill and random fill differ only in what the loop body assigns.
StringList fillLoop(int L, int U, const String &body)
{
    StringList lines = header(L, U);
    lines << u"  i:integer; "
          << u" "
          // All three range operations show the handler of the first of them.
          << procedureLine(24) << u"begin"
          << u"  for i := " + toString(L) + u" to " + toString(U) + u" do" << body << u"end;";
    return lines;
}

} // namespace

StringList declaration(int L, int U)
{
    return header(L, U);
}

StringList writeCell(int L, int U, int k)
{
    // A textbook fragment: its button number and Edit1 belong to the example
    // form in the lesson, not to the controls of this window.
    StringList lines = header(L, U);
    lines << u" " << procedureLine(k + 1) << u"begin"
          << u"  Pole[" + toString(k) + u"] := StrToInt(Form1.Edit1.Text);" << u"end;";
    return lines;
}

StringList readCell(int L, int U, int k)
{
    StringList lines = header(L, U);
    lines << u" " << procedureLine(k + 12) << u"begin"
          << u"  Form1.Edit2.Text := IntToStr(Pole[" + toString(k) + u"]);" << u"end;";
    return lines;
}

StringList zeroFill(int L, int U)
{
    return fillLoop(L, U, u"    Pole[i] := 0;");
}

StringList randomFill(int L, int U)
{
    return fillLoop(L, U, u"    Pole[i] := Random(100);");
}

StringList reverse(int L, int U)
{
    const String l = toString(L);
    const String u = toString(U);
    StringList lines = header(L, U);
    lines << u"  i,pomocna:integer; " << u" " << procedureLine(24) << u"begin"
          << u"  for i := " + l + u" to (" + u + u"-" + l + u") div 2 + " + l + u" do"
          << u"    pomocna := Pole[" + u + u"-i+" + l + u"];"
          << u"    Pole[" + u + u"-i+" + l + u"] := Pole[i];" << u"    Pole[i] := pomocna;"
          << u"end;";
    return lines;
}

} // namespace listing
