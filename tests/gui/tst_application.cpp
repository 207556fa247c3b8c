// The application's own rules on Qt: the title from the program's path, the
// full stop, the dispatch point, the window icons, the system code page and
// the generator.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/qt/errorbox.h"
#include "platform/random.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QStringDecoder>
#include <QtTest>

using testing::q;
using testing::widget;
using namespace Qt::StringLiterals;

using plat::qt::fromQ;
using plat::qt::toQ;

// Two groups of tests share this class: tables of text in and text out for the title and the full
// stop, and single checks of dispatch, icons, code page and generator. Text crosses between
// QString and the platform's strings through fromQ and toQ, so the platform functions are called
// with their own type. The reporter and the random generator are shared by the whole program: the
// dispatch test resets the reporter it sets, and the generator test seeds before it draws.
class TestApplication : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void titleFromProgramPath_data();
    void titleFromProgramPath();
    void fullStopRule_data();
    void fullStopRule();
    void dispatchReportsAndCarriesOn();
    void windowsCarryTheProgramIcon();
    void windows1250TableMatchesQt();
    void randomIsUniformAndSeedable();
};

// The rows follow one path through the rule: take what follows the last slash, cut at the first
// dot, keep the first letter and lower the rest. "/opt/x/StPole.v2.exe" gives "StPole" and then
// "Stpole"; cutting at the last dot would leave ".v2" in the title.
void TestApplication::titleFromProgramPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/stpole"
                           << "stpole";
    QTest::newRow("cut at the first dot") << "/opt/x/StPole.v2.exe"
                                          << "Stpole";
    QTest::newRow("first letter kept, rest lowered") << "C:/Apps/PROJECT1.EXE"
                                                     << "Project1";
    QTest::newRow("single letter") << "/bin/X"
                                   << "X";
}

void TestApplication::titleFromProgramPath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(toQ(plat::Application::titleFromPath(fromQ(path))), title);
}

// A stop is added when the last character's code is above that of the stop itself, 0x2E. Space
// (0x20), "!" (0x21) and the apostrophe (0x27) lie below and get none; the digit 2 (0x32) and the
// accented letter lie above. An equal code, a stop already there, gets none either.
void TestApplication::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a stop") << "No such file"
                                        << "No such file.";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("already a stop") << "Done."
                                    << "Done.";
    QTest::newRow("exclamation is below the stop") << "Stop!"
                                                   << "Stop!";
    QTest::newRow("trailing space is below the stop") << "x "
                                                      << "x ";
    QTest::newRow("apostrophe is below the stop") << "''a''"
                                                  << "''a''";
    QTest::newRow("digit is above the stop") << "code 2"
                                             << "code 2.";
    QTest::newRow("accented letter") << "Chyba ž"
                                     << "Chyba ž.";
}

void TestApplication::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(toQ(plat::Application::boxMessage(fromQ(message))), shown);
}

void TestApplication::dispatchReportsAndCarriesOn()
{
    QStringList shown;
    QStringList steps;
    // The lambda refers to local lists, so it must not stay installed after this function returns.
    plat::Application::setReporter(
        [&](const plat::String &, const plat::String &m) { shown << toQ(m); });
    plat::Application::dispatch([&] {
        steps << QStringLiteral("first handler");
        throw plat::ConvertError(u"''x'' is not a valid integer value");
    });
    // An exception from the standard library, not one of the platform's own types, has to be
    // reported the same way, full stop included.
    plat::Application::dispatch([] { throw std::runtime_error("out of memory"); });
    plat::Application::dispatch([&] { steps << QStringLiteral("next handler"); });
    // Comes before the comparisons because a failing QCOMPARE returns at once and would leave the
    // reporter pointing at dead locals.
    plat::Application::setReporter({});
    QCOMPARE(steps, QStringList({QStringLiteral("first handler"), QStringLiteral("next handler")}));
    QCOMPARE(shown, QStringList({QStringLiteral("''x'' is not a valid integer value."),
                                 QStringLiteral("out of memory.")}));
}

void TestApplication::windowsCarryTheProgramIcon()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
    QVERIFY(icon.availableSizes().contains(QSize(128, 128)));
    // The drawing itself, pixel for pixel the pictures made from the SVG.
    for (int side : {64, 128}) {
        const QImage picture(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../packaging/icons/stpole-%1.png").arg(side));
        // A picture that can't be loaded has size 0 by 0 and fails here, before any pixels are
        // compared.
        QCOMPARE(picture.size(), QSize(side, side));
        // Both sides pass through a pixmap and end in the same format, so a difference in storage
        // format doesn't count as a difference in the drawing.
        QCOMPARE(icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32),
                 QPixmap::fromImage(picture).toImage().convertToFormat(QImage::Format_ARGB32));
    }
    plat::Form control;
    plat::qt::ErrorBox box(QStringLiteral("stpole"), QStringLiteral("x"), widget(&control));
    // Equal cache keys mean the windows share the application's icon itself, not just one that
    // looks alike. Neither window was given an icon here.
    QCOMPARE(widget(&control)->windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(box.windowIcon().cacheKey(), icon.cacheKey());
}

// The program's own Windows-1250 table against Qt's decoder (ICU), byte by
// byte, where this Qt has one.
void TestApplication::windows1250TableMatchesQt()
{
    // This decoder only tells whether the encoding is available; the loop makes its own.
    QStringDecoder icu("windows-1250");
    if (!icu.isValid())
        QSKIP("this Qt has no Windows-1250 decoder");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString ours = q(plat::decodeWindows1250(std::string_view(&c, 1)));
        // A fresh decoder for each byte keeps state left by one byte from affecting the next.
        QStringDecoder one("windows-1250");
        const QString theirs = one.decode(QByteArrayView(&c, 1));
        QVERIFY2(ours == theirs,
                 qPrintable(u"byte 0x%1: ours U+%2, Qt's U+%3"_s.arg(byte, 2, 16)
                                .arg(ours.at(0).unicode(), 4, 16)
                                .arg(theirs.isEmpty() ? 0 : theirs.at(0).unicode(), 4, 16)));
    }
}

void TestApplication::randomIsUniformAndSeedable()
{
    plat::Random &r = plat::Random::instance();
    r.seed(99);
    QList<int> first;
    for (int n = 0; n < 20; ++n)
        first << r.next(100);
    // The same seed must restart the same sequence, so the next 20 draws are compared with the
    // first 20 one by one.
    r.seed(99);
    for (int n = 0; n < 20; ++n)
        QCOMPARE(r.next(100), first[n]);

    QList<int> counts(256, 0);
    // 51200 draws over 256 values average 200 per value, with a spread of about 14. The limits of
    // 100 and 320 are many spreads away, so they catch a lopsided generator and not ordinary
    // chance.
    for (int n = 0; n < 256 * 200; ++n) {
        const int v = r.next(256);
        // Checked before the value is used as an index into the 256 counters.
        QVERIFY(v >= 0 && v < 256);
        ++counts[v];
    }
    for (int c : counts)
        QVERIFY2(c > 100 && c < 320, qPrintable(QString::number(c)));
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
