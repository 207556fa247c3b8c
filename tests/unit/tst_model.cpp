#include "model/arraystate.h"

#include <QtTest>

// The range operations on the cells, independent of any window.
class TestModel : public QObject {
    Q_OBJECT
private slots:
    void fillsTouchOnlyTheRange_data();
    void fillsTouchOnlyTheRange();
    void reverse_data();
    void reverse();
    void reverseTwiceRestores();
    void randomFillDrawsInAscendingOrder();
};

static model::Cells numbered()
{
    model::Cells c{};
    for (int k = 0; k < model::CellCount; ++k)
        c[k] = 100 + k;
    return c;
}

void TestModel::fillsTouchOnlyTheRange_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::newRow("3..5") << 3 << 5;
    QTest::newRow("single cell 0") << 0 << 0;
    QTest::newRow("single cell 10") << 10 << 10;
    QTest::newRow("whole array") << 0 << 10;
}

void TestModel::fillsTouchOnlyTheRange()
{
    QFETCH(int, L);
    QFETCH(int, U);
    model::ArrayState zero;
    zero.Pole = numbered();
    model::zeroFill(zero, L, U);
    QCOMPARE(zero.i, U + 1);

    model::ArrayState rnd;
    rnd.Pole = numbered();
    model::randomFill(rnd, L, U, [](int n) { return n - 1; });
    QCOMPARE(rnd.i, U + 1);

    for (int k = 0; k < model::CellCount; ++k) {
        const bool inside = k >= L && k <= U;
        QCOMPARE(zero.Pole[k], inside ? 0 : 100 + k);
        QCOMPARE(rnd.Pole[k], inside ? 99 : 100 + k);
    }
}

void TestModel::reverse_data()
{
    QTest::addColumn<int>("L");
    QTest::addColumn<int>("U");
    QTest::addColumn<int>("cursorAfter");
    // U - L even: the middle cell is swapped with itself on the last pass.
    QTest::newRow("2..6 (three passes)") << 2 << 6 << 5;
    QTest::newRow("L = U (one pass)") << 4 << 4 << 5;
    QTest::newRow("adjacent pair") << 7 << 8 << 8;
    QTest::newRow("3..6 (odd span)") << 3 << 6 << 5;
    QTest::newRow("whole array (six passes)") << 0 << 10 << 6;
}

void TestModel::reverse()
{
    QFETCH(int, L);
    QFETCH(int, U);
    QFETCH(int, cursorAfter);
    model::ArrayState s;
    s.Pole = numbered();
    model::reverse(s, L, U);
    QCOMPARE(s.i, cursorAfter);
    for (int k = 0; k < model::CellCount; ++k) {
        const int expected = (k >= L && k <= U) ? 100 + (U + L - k) : 100 + k;
        QCOMPARE(s.Pole[k], expected);
    }
}

void TestModel::reverseTwiceRestores()
{
    model::ArrayState s;
    s.Pole = {5, -3, 7, 2147483647, -2147483647 - 1, 0, 1, 2, 3, 4, 9};
    const model::Cells before = s.Pole;
    model::reverse(s, 1, 9);
    QVERIFY(s.Pole != before);
    model::reverse(s, 1, 9);
    QCOMPARE(s.Pole, before);
}

void TestModel::randomFillDrawsInAscendingOrder()
{
    model::ArrayState s;
    int next = 0;
    QList<int> limits;
    model::randomFill(s, 2, 6, [&](int n) { limits << n; return next++; });
    QCOMPARE(limits, QList<int>({100, 100, 100, 100, 100}));
    QCOMPARE(s.Pole[2], 0);
    QCOMPARE(s.Pole[6], 4);
    QCOMPARE(s.Pole[1], 0);
}

QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
