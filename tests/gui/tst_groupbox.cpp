// The group box on Qt: it looks like Qt's own.
#include "support/guifixture.h"

#include "platform/qt/fonts.h"
#include "platform/qt/groupbox.h"

#include <QGroupBox>
#include <QScreen>
#include <QWindow>
#include <QtTest>

class TestGroupBox : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void groupBoxLooksLikeQtsOwn_data();
    void groupBoxLooksLikeQtsOwn();
};

void TestGroupBox::groupBoxLooksLikeQtsOwn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's groups") << QStringLiteral("Obsah pole") << QSize(81, 297);
    QTest::newRow("no title") << QString() << QSize(81, 297);
    QTest::newRow("wide") << QStringLiteral("Výstupní data") << QSize(300, 60);
    QTest::newRow("tiny") << QStringLiteral("x") << QSize(5, 5);
}

// The frame is painted once and copied; every copy must show what Qt's own
// group box paints.
void TestGroupBox::groupBoxLooksLikeQtsOwn()
{
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QWidget window;
    window.setFont(plat::qt::qWindowFont());
    window.resize(size.width() * 3 + 40, size.height() + 20);
    QGroupBox reference(title, &window);
    reference.setAutoFillBackground(true);
    plat::qt::GroupBoxWidget first(&window);
    plat::qt::GroupBoxWidget second(&window);
    reference.setGeometry(QRect(QPoint(0, 0), size));
    for (plat::qt::GroupBoxWidget *box : {&first, &second}) {
        box->setTitle(title);
        box->setGeometry(
            QRect(QPoint(box == &first ? size.width() + 10 : 2 * size.width() + 20, 7), size));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage expected = reference.grab().toImage();
    QCOMPARE(first.grab().toImage(), expected);
    QCOMPARE(second.grab().toImage(), expected);
    // And after a repaint, from the kept picture.
    second.repaint();
    QCOMPARE(second.grab().toImage(), expected);
    // A repaint of a few scattered rectangles, as rows shown inside the group
    // ask for, lands in the window exactly where Qt's own would.
    QRegion scattered;
    for (int y = 0; y < size.height(); y += 23)
        scattered += QRect(size.width() / 4, y, size.width() / 2 + 1, 9);
    second.repaint(scattered);
    const QImage shown = window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
    const QRect place = second.geometry();
    QCOMPARE(shown.copy(QRect(place.topLeft() * shown.devicePixelRatio(),
                              place.size() * shown.devicePixelRatio())),
             expected.convertToFormat(shown.format()));
}

QTEST_MAIN(TestGroupBox)
#include "tst_groupbox.moc"
