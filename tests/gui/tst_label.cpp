// The label on Qt: its size follows its caption.
#include "support/guifixture.h"

#include <QtTest>

using testing::widget;

class TestLabel : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void labelAutoSize();
};

void TestLabel::labelAutoSize()
{
    plat::Label label(nullptr);
    label.setCaption(u"Label2");
    const int designWidth = label.width();
    QVERIFY(designWidth > 20 && designWidth < 40);
    QCOMPARE(label.height(), 13);

    // A caption set with word wrap on keeps the width unless a word is wider.
    label.setWordWrap(true);
    label.setCaption(u"a b c");
    QCOMPARE(label.width(), designWidth);
    QCOMPARE(widget(&label)->lines(), QStringList{QStringLiteral("a b c")});
    label.setCaption(u"Dimenzování statického pole:");
    QCOMPARE(label.lines().size(), 3);
    QVERIFY(label.width() > designWidth);
    QCOMPARE(label.height(), 3 * 13);

    label.setWordWrap(false);
    QCOMPARE(label.lines().size(), 1);
    QCOMPARE(label.height(), 13);
}

QTEST_MAIN(TestLabel)
#include "tst_label.moc"
