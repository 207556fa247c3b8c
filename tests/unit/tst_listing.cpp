#include "listing/listings.h"

#include <QtTest>

// The Pascal fragments shown in the memo. Expected lines are spelled out in
// full so that a missing or extra space fails the comparison.
class TestListing : public QObject {
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
};

static QStringList produce(const QString &kind, int L, int U, int k)
{
    if (kind == u"declaration")
        return listing::declaration(L, U);
    if (kind == u"write")
        return listing::writeCell(L, U, k);
    if (kind == u"read")
        return listing::readCell(L, U, k);
    if (kind == u"zero")
        return listing::zeroFill(L, U);
    if (kind == u"random")
        return listing::randomFill(L, U);
    if (kind == u"reverse")
        return listing::reverse(L, U);
    qFatal("unknown listing kind");
}

void TestListing::listing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::addColumn<int>("k");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("declaration 0..10") << "declaration" << 0 << 10 << -1
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;"};
    QTest::newRow("declaration 5..5") << "declaration" << 5 << 5 << -1
        << QStringList{"var",
                       "  Pole:array[5..5] of integer;"};

    QTest::newRow("write cell 0 of 0..10") << "write" << 0 << 10 << 0
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;",
                       " ",
                       "Procedure TForm1.Button1Click(Sender: TObject);",
                       "begin",
                       "  Pole[0] := StrToInt(Form1.Edit1.Text);",
                       "end;"};
    QTest::newRow("write cell 10 of 3..10") << "write" << 3 << 10 << 10
        << QStringList{"var",
                       "  Pole:array[3..10] of integer;",
                       " ",
                       "Procedure TForm1.Button11Click(Sender: TObject);",
                       "begin",
                       "  Pole[10] := StrToInt(Form1.Edit1.Text);",
                       "end;"};
    QTest::newRow("write cell 5 of 5..5") << "write" << 5 << 5 << 5
        << QStringList{"var",
                       "  Pole:array[5..5] of integer;",
                       " ",
                       "Procedure TForm1.Button6Click(Sender: TObject);",
                       "begin",
                       "  Pole[5] := StrToInt(Form1.Edit1.Text);",
                       "end;"};

    QTest::newRow("read cell 0 of 0..10") << "read" << 0 << 10 << 0
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;",
                       " ",
                       "Procedure TForm1.Button12Click(Sender: TObject);",
                       "begin",
                       "  Form1.Edit2.Text := IntToStr(Pole[0]);",
                       "end;"};
    QTest::newRow("read cell 10 of 0..10") << "read" << 0 << 10 << 10
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;",
                       " ",
                       "Procedure TForm1.Button22Click(Sender: TObject);",
                       "begin",
                       "  Form1.Edit2.Text := IntToStr(Pole[10]);",
                       "end;"};
    QTest::newRow("read cell 3 of 2..7") << "read" << 2 << 7 << 3
        << QStringList{"var",
                       "  Pole:array[2..7] of integer;",
                       " ",
                       "Procedure TForm1.Button15Click(Sender: TObject);",
                       "begin",
                       "  Form1.Edit2.Text := IntToStr(Pole[3]);",
                       "end;"};

    QTest::newRow("zero fill 0..10") << "zero" << 0 << 10 << -1
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;",
                       "  i:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 0 to 10 do",
                       "    Pole[i] := 0;",
                       "end;"};
    QTest::newRow("zero fill 5..5") << "zero" << 5 << 5 << -1
        << QStringList{"var",
                       "  Pole:array[5..5] of integer;",
                       "  i:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 5 to 5 do",
                       "    Pole[i] := 0;",
                       "end;"};

    QTest::newRow("random fill 3..7") << "random" << 3 << 7 << -1
        << QStringList{"var",
                       "  Pole:array[3..7] of integer;",
                       "  i:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 3 to 7 do",
                       "    Pole[i] := Random(100);",
                       "end;"};
    QTest::newRow("random fill 5..5") << "random" << 5 << 5 << -1
        << QStringList{"var",
                       "  Pole:array[5..5] of integer;",
                       "  i:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 5 to 5 do",
                       "    Pole[i] := Random(100);",
                       "end;"};

    // L and U take distinct places in the loop and mirror lines; 2..7 tells
    // a swapped pair apart.
    QTest::newRow("reverse 2..7") << "reverse" << 2 << 7 << -1
        << QStringList{"var",
                       "  Pole:array[2..7] of integer;",
                       "  i,pomocna:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 2 to (7-2) div 2 + 2 do",
                       "    pomocna := Pole[7-i+2];",
                       "    Pole[7-i+2] := Pole[i];",
                       "    Pole[i] := pomocna;",
                       "end;"};
    QTest::newRow("reverse 5..5") << "reverse" << 5 << 5 << -1
        << QStringList{"var",
                       "  Pole:array[5..5] of integer;",
                       "  i,pomocna:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 5 to (5-5) div 2 + 5 do",
                       "    pomocna := Pole[5-i+5];",
                       "    Pole[5-i+5] := Pole[i];",
                       "    Pole[i] := pomocna;",
                       "end;"};
    QTest::newRow("reverse 0..10") << "reverse" << 0 << 10 << -1
        << QStringList{"var",
                       "  Pole:array[0..10] of integer;",
                       "  i,pomocna:integer; ",
                       " ",
                       "Procedure TForm1.Button24Click(Sender: TObject);",
                       "begin",
                       "  for i := 0 to (10-0) div 2 + 0 do",
                       "    pomocna := Pole[10-i+0];",
                       "    Pole[10-i+0] := Pole[i];",
                       "    Pole[i] := pomocna;",
                       "end;"};
}

void TestListing::listing()
{
    QFETCH(QString, kind);
    QFETCH(int, L);
    QFETCH(int, U);
    QFETCH(int, k);
    QFETCH(QStringList, expected);

    const QStringList actual = produce(kind, L, U, k);
    for (qsizetype n = 0; n < qMin(actual.size(), expected.size()); ++n) {
        // Brackets make leading and trailing spaces visible in a failure.
        const QString got = u'[' + actual.at(n) + u']';
        const QString want = u'[' + expected.at(n) + u']';
        if (got != want)
            QFAIL(qPrintable(QStringLiteral("line %1: got %2, want %3").arg(n + 1).arg(got, want)));
    }
    QCOMPARE(actual.size(), expected.size());
}

QTEST_APPLESS_MAIN(TestListing)
#include "tst_listing.moc"
