#include "platform/errors.h"
#include "platform/strtoint.h"

#include <QtTest>

#include <limits>

// The text-to-integer rule that a write applies to the input box.
class TestStrToInt : public QObject {
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void errorMessage_data();
    void errorMessage();
};

static constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
static constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

void TestStrToInt::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QStringLiteral("17") << 17;
    QTest::newRow("zero") << QStringLiteral("0") << 0;
    QTest::newRow("two leading spaces") << QStringLiteral("  17") << 17;
    QTest::newRow("spaces before sign") << QStringLiteral("   -17") << -17;
    QTest::newRow("plus sign") << QStringLiteral("+17") << 17;
    QTest::newRow("leading zeros") << QStringLiteral("007") << 7;
    QTest::newRow("only zeros") << QStringLiteral("0000") << 0;
    QTest::newRow("minus zero") << QStringLiteral("-0") << 0;
    QTest::newRow("plus zero") << QStringLiteral("+0") << 0;

    // Decimal limits, reached exactly and through long runs of leading zeros
    // that would overflow a naive accumulator if zeros were not free.
    QTest::newRow("dec max") << QStringLiteral("2147483647") << Max;
    QTest::newRow("dec min") << QStringLiteral("-2147483648") << Min;
    QTest::newRow("dec -max") << QStringLiteral("-2147483647") << -Max;
    QTest::newRow("dec max, many zeros")
        << QStringLiteral("000000000000000000000000000002147483647") << Max;
    QTest::newRow("dec min, many zeros")
        << QStringLiteral("-000000000000000000000000000002147483648") << Min;
    QTest::newRow("minus, many zeros") << QStringLiteral("-000000000000000000000000000000") << 0;

    // Every hex prefix, with either letter case in the digits.
    QTest::newRow("$1F") << QStringLiteral("$1F") << 31;
    QTest::newRow("0x1F") << QStringLiteral("0x1F") << 31;
    QTest::newRow("0X1f") << QStringLiteral("0X1f") << 31;
    QTest::newRow("x1F") << QStringLiteral("x1F") << 31;
    QTest::newRow("X1F") << QStringLiteral("X1F") << 31;
    QTest::newRow("$abcdef lower case") << QStringLiteral("$abcdef") << 0xABCDEF;
    QTest::newRow("$0") << QStringLiteral("$0") << 0;
    QTest::newRow("x0") << QStringLiteral("x0") << 0;
    QTest::newRow("0x0") << QStringLiteral("0x0") << 0;
    QTest::newRow("0x00 (zero after prefix)") << QStringLiteral("0x00") << 0;
    QTest::newRow("-$10") << QStringLiteral("-$10") << -16;
    QTest::newRow("+$10") << QStringLiteral("+$10") << 16;
    QTest::newRow("spaces, sign, x prefix") << QStringLiteral("  -x10") << -16;

    // Hex is a 32-bit pattern: top bit set means negative, "-" wraps.
    QTest::newRow("$7FFFFFFF") << QStringLiteral("$7FFFFFFF") << Max;
    QTest::newRow("$80000000") << QStringLiteral("$80000000") << Min;
    QTest::newRow("0x80000000") << QStringLiteral("0x80000000") << Min;
    QTest::newRow("$FFFFFFFF") << QStringLiteral("$FFFFFFFF") << -1;
    QTest::newRow("+$FFFFFFFF") << QStringLiteral("+$FFFFFFFF") << -1;
    QTest::newRow("-$FFFFFFFF") << QStringLiteral("-$FFFFFFFF") << 1;
    QTest::newRow("-$80000000") << QStringLiteral("-$80000000") << Min;
    QTest::newRow("-$7FFFFFFF") << QStringLiteral("-$7FFFFFFF") << -Max;
    QTest::newRow("-$80000001") << QStringLiteral("-$80000001") << Max;
    QTest::newRow("hex, many leading zeros")
        << QStringLiteral("$0000000000000000000000FFFFFFFF") << -1;
    QTest::newRow("0x, many leading zeros")
        << QStringLiteral("0x000000000000000000000000000001") << 1;
}

void TestStrToInt::accepted()
{
    QFETCH(QString, text);
    QFETCH(int, expected);

    const auto value = plat::tryStrToInt(text);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);

    try {
        QCOMPARE(plat::strToInt(text), expected);
    } catch (const plat::Error &e) {
        QFAIL(qPrintable(QStringLiteral("unexpected error: ") + e.message()));
    }
}

void TestStrToInt::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("one space") << QStringLiteral(" ");
    QTest::newRow("spaces only") << QStringLiteral("    ");

    QTest::newRow("lone plus") << QStringLiteral("+");
    QTest::newRow("lone minus") << QStringLiteral("-");
    QTest::newRow("spaces and sign") << QStringLiteral("  -");
    QTest::newRow("lone $") << QStringLiteral("$");
    QTest::newRow("lone 0x") << QStringLiteral("0x");
    QTest::newRow("lone 0X") << QStringLiteral("0X");
    QTest::newRow("lone x") << QStringLiteral("x");
    QTest::newRow("lone X") << QStringLiteral("X");
    QTest::newRow("sign and $") << QStringLiteral("-$");
    QTest::newRow("sign and 0x") << QStringLiteral("+0x");

    QTest::newRow("blank between sign and number") << QStringLiteral("- 5");
    QTest::newRow("blank between plus and number") << QStringLiteral("+ 5");
    QTest::newRow("blank after prefix") << QStringLiteral("$ 1");
    QTest::newRow("blank inside 0x") << QStringLiteral("0 x1");
    QTest::newRow("blank inside digits") << QStringLiteral("1 2");
    QTest::newRow("trailing space") << QStringLiteral("17 ");
    QTest::newRow("hex, trailing space") << QStringLiteral("$1F ");
    QTest::newRow("leading tab") << QStringLiteral("\t5");
    QTest::newRow("trailing tab") << QStringLiteral("5\t");
    QTest::newRow("leading newline") << QStringLiteral("\n5");
    QTest::newRow("leading no-break space") << QStringLiteral("\u00A05");

    QTest::newRow("double minus") << QStringLiteral("--5");
    QTest::newRow("plus minus") << QStringLiteral("+-5");
    QTest::newRow("minus plus") << QStringLiteral("-+5");
    QTest::newRow("sign after prefix") << QStringLiteral("$-1");
    QTest::newRow("sign at the end") << QStringLiteral("5-");

    QTest::newRow("decimal point") << QStringLiteral("1.5");
    QTest::newRow("comma") << QStringLiteral("1,5");
    QTest::newRow("exponent") << QStringLiteral("1e3");
    QTest::newRow("letters after digits") << QStringLiteral("12abc");
    QTest::newRow("hex digit in decimal") << QStringLiteral("1F");
    QTest::newRow("letter beyond F") << QStringLiteral("$1G");
    QTest::newRow("letter beyond f after 0x") << QStringLiteral("0x1g");
    QTest::newRow("x after digits") << QStringLiteral("1x");
    QTest::newRow("prefix not right after sign") << QStringLiteral("00x1");
    QTest::newRow("$ after zero") << QStringLiteral("0$1");
    QTest::newRow("two prefixes") << QStringLiteral("$$1");
    QTest::newRow("0xx") << QStringLiteral("0xx1");
    QTest::newRow("x then $") << QStringLiteral("x$1");
    QTest::newRow("Arabic-Indic five") << QStringLiteral("\u0665");
    QTest::newRow("fullwidth five") << QStringLiteral("\uFF15");
    QTest::newRow("ASCII then Arabic-Indic") << QStringLiteral("1\u0665");
    QTest::newRow("fullwidth digit after $") << QStringLiteral("$\uFF11");
    QTest::newRow("superscript two") << QStringLiteral("\u00B2");

    QTest::newRow("dec max + 1") << QStringLiteral("2147483648");
    QTest::newRow("dec min - 1") << QStringLiteral("-2147483649");
    QTest::newRow("plus dec max + 1") << QStringLiteral("+2147483648");
    QTest::newRow("2^32") << QStringLiteral("4294967296");
    QTest::newRow("dec far too large") << QStringLiteral("99999999999999999999999999");
    QTest::newRow("dec beyond 64 bits") << QStringLiteral("18446744073709551617");
    QTest::newRow("dec too large after zeros") << QStringLiteral("000000000002147483648");
    QTest::newRow("$100000000") << QStringLiteral("$100000000");
    QTest::newRow("-$100000000") << QStringLiteral("-$100000000");
    QTest::newRow("hex too large after zeros") << QStringLiteral("0x000100000000");
    QTest::newRow("hex beyond 64 bits") << QStringLiteral("$10000000000000001");
}

void TestStrToInt::rejected()
{
    QFETCH(QString, text);

    QVERIFY(!plat::tryStrToInt(text).has_value());

    bool thrown = false;
    try {
        plat::strToInt(text);
    } catch (const plat::ConvertError &e) {
        thrown = true;
        // The message quotes the text as typed, never trimmed.
        QCOMPARE(e.message(), QStringLiteral("''") + text + QStringLiteral("'' is not a valid integer value"));
    }
    QVERIFY(thrown);
}

void TestStrToInt::errorMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QString() << QStringLiteral("'''' is not a valid integer value");
    QTest::newRow("trailing space")
        << QStringLiteral("17 ") << QStringLiteral("''17 '' is not a valid integer value");
    QTest::newRow("leading spaces kept")
        << QStringLiteral("  1.5") << QStringLiteral("''  1.5'' is not a valid integer value");
    QTest::newRow("non-ASCII text") << QStringLiteral("\u0665")
                                    << QStringLiteral("''\u0665'' is not a valid integer value");
    QTest::newRow("text with %1 in it")
        << QStringLiteral("%1") << QStringLiteral("''%1'' is not a valid integer value");
}

void TestStrToInt::errorMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, message);

    try {
        plat::strToInt(text);
        QFAIL("no error raised");
    } catch (const plat::ConvertError &e) {
        QCOMPARE(e.message(), message);
        // The error box appends the full stop, so the message has none.
        QVERIFY(!e.message().endsWith(u'.'));
    }
}

QTEST_APPLESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
