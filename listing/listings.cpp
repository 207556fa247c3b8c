#include "listing/listings.h"

namespace listing {

namespace {

// Every fragment opens with the declaration, so the memo always shows which
// bounds the procedure below it works with.
QStringList header(int L, int U)
{
    return {QStringLiteral("var"),
            QStringLiteral("  Pole:array[%1..%2] of integer;").arg(L).arg(U)};
}

QString procedureLine(int number)
{
    return QStringLiteral("Procedure TForm1.Button%1Click(Sender: TObject);").arg(number);
}

// Zero fill and random fill differ only in what the loop body assigns.
QStringList fillLoop(int L, int U, const QString &body)
{
    QStringList lines = header(L, U);
    lines << QStringLiteral("  i:integer; ")
          << QStringLiteral(" ")
          // All three range operations show the handler of the first of them.
          << procedureLine(24)
          << QStringLiteral("begin")
          << QStringLiteral("  for i := %1 to %2 do").arg(L).arg(U)
          << body
          << QStringLiteral("end;");
    return lines;
}

} // namespace

QStringList declaration(int L, int U)
{
    return header(L, U);
}

QStringList writeCell(int L, int U, int k)
{
    // A textbook fragment: its button number and Edit1 belong to the example
    // form in the lesson, not to the controls of this window.
    QStringList lines = header(L, U);
    lines << QStringLiteral(" ")
          << procedureLine(k + 1)
          << QStringLiteral("begin")
          << QStringLiteral("  Pole[%1] := StrToInt(Form1.Edit1.Text);").arg(k)
          << QStringLiteral("end;");
    return lines;
}

QStringList readCell(int L, int U, int k)
{
    QStringList lines = header(L, U);
    lines << QStringLiteral(" ")
          << procedureLine(k + 12)
          << QStringLiteral("begin")
          << QStringLiteral("  Form1.Edit2.Text := IntToStr(Pole[%1]);").arg(k)
          << QStringLiteral("end;");
    return lines;
}

QStringList zeroFill(int L, int U)
{
    return fillLoop(L, U, QStringLiteral("    Pole[i] := 0;"));
}

QStringList randomFill(int L, int U)
{
    return fillLoop(L, U, QStringLiteral("    Pole[i] := Random(100);"));
}

QStringList reverse(int L, int U)
{
    QStringList lines = header(L, U);
    lines << QStringLiteral("  i,pomocna:integer; ")
          << QStringLiteral(" ")
          << procedureLine(24)
          << QStringLiteral("begin")
          << QStringLiteral("  for i := %1 to (%2-%1) div 2 + %1 do").arg(L).arg(U)
          << QStringLiteral("    pomocna := Pole[%1-i+%2];").arg(U).arg(L)
          << QStringLiteral("    Pole[%1-i+%2] := Pole[i];").arg(U).arg(L)
          << QStringLiteral("    Pole[i] := pomocna;")
          << QStringLiteral("end;");
    return lines;
}

} // namespace listing
