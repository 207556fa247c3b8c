// The error box on Qt: what it shows, what Ctrl+C copies, whose it is and
// where it opens.
#include "support/guifixture.h"

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/form.h"
#include "platform/qt/errorbox.h"
#include "platform/strtoint.h"
#include "platform/textfile.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using testing::q;
using testing::u;
using testing::widget;

class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    // These tests build controls without the fixture; the window font and
    // the hint timing still come from the application's set-up.
    void initTestCase() { testing::initGuiTests(); }

    void errorBoxCopiesWithCtrlC();
    void errorBoxBelongsToTheShownWindow();
    void errorBoxShowsPlainText_data();
    void errorBoxShowsPlainText();
    void errorBoxStaysOnScreen();
    void fileErrorBoxShowsFolderAsText();
};

void TestErrorBox::errorBoxCopiesWithCtrlC()
{
    plat::qt::ErrorBox box(QStringLiteral("stpole"),
                           QStringLiteral("''abc'' is not a valid integer value."));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.icon(), QMessageBox::Critical);
    QCOMPARE(box.buttons().size(), 1);
    QApplication::clipboard()->clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("\nstpole\n")));
    QVERIFY(copied.contains(QStringLiteral("\n''abc'' is not a valid integer value.\n")));
    QVERIFY(box.isVisible());
}

void TestErrorBox::errorBoxBelongsToTheShownWindow()
{
    plat::Form control;
    QWidget *form = widget(&control);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // No window active, as under a compositor that never activates ours.
    QApplication::setActiveWindow(nullptr);
    QWidget *owner = nullptr;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        owner = box->parentWidget();
        box->close();
    });
    plat::Application::showErrorBox(u"stpole", u"x");
    QCOMPARE(owner, form);
}

namespace {

using namespace Qt::StringLiterals;

// What the box shows around a part from outside that holds a right-to-left
// letter or a direction mark: first-strong isolate before it,
// pop-directional isolate after it.
QString isolated(const QString &outside)
{
    return u'\u2068' + outside + u'\u2069';
}

QString shownLabel(const QMessageBox &box)
{
    const auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    return label ? label->text() : QString();
}

// The box a rejected text gives, built as the dispatch point builds it.
std::unique_ptr<plat::qt::ErrorBox> convertErrorBox(const QString &typed)
{
    try {
        plat::strToInt(u(typed));
    } catch (const plat::ConvertError &e) {
        return std::make_unique<plat::qt::ErrorBox>(
            u"stpole"_s, q(plat::Application::boxMessage(e.message())), nullptr,
            qsizetype(e.outsideFrom()), qsizetype(e.outsideLength()));
    }
    return nullptr;
}

QString copiedFrom(QWidget *box)
{
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

QString copyFrame(const QString &message)
{
    const QString rule = u"---------------------------\n"_s;
    return rule + u"stpole\n"_s + rule + message + u'\n' + rule + u"OK   \n"_s + rule;
}

} // namespace

// Texts that Qt would take as markup show as typed, and do nothing: an image
// of /dev/zero or of a FIFO is never opened, nested tables are never laid out.
void TestErrorBox::errorBoxShowsPlainText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("setApart");
    QTest::newRow("image of /dev/zero")
        << u"<img src=/dev/zero>"_s << u"<img src=/dev/zero>"_s << false;
    QTest::newRow("image of a FIFO") << u"<img src=FIFO>"_s << u"<img src=FIFO>"_s << false;
    QTest::newRow("sixteen nested tables")
        << u"<table><tr><td>"_s.repeated(16) << u"<table><tr><td>"_s.repeated(16) << false;
    QTest::newRow("bold") << u"<b>5</b>"_s << u"<b>5</b>"_s << false;
    QTest::newRow("entity") << u"1&lt;2"_s << u"1&lt;2"_s << false;
    QTest::newRow("line break tag") << u"<br>7"_s << u"<br>7"_s << false;
    QTest::newRow("plain Czech") << u"dvanáct"_s << u"dvanáct"_s << false;
    QTest::newRow("right-to-left override") << u"\u202E12"_s << u"\u202E12"_s << true;
    QTest::newRow("Hebrew") << u"\u05E9\u05DC\u05D5\u05DD 12"_s << u"\u05E9\u05DC\u05D5\u05DD 12"_s
                            << true;
    // A typed pop-directional isolate would end the box's isolate early.
    QTest::newRow("isolate closed, then override") << u"\u2069\u202E12"_s << u"\u202E12"_s << true;
    QTest::newRow("isolate left open") << u"\u2067\u202E12"_s << u"\u2067\u202E12\u2069"_s << true;
    QTest::newRow("tab and line end") << u"1\t2\r\n3"_s << u"1\u24092\u240D\u240A3"_s << false;
}

void TestErrorBox::errorBoxShowsPlainText()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, setApart);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QCOMPARE(::mkfifo("FIFO", 0644), 0);
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });

    const auto box = convertErrorBox(typed);
    QVERIFY(box);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(shownLabel(*box), u"''"_s + (setApart ? isolated(shown) : shown)
                                   + u"'' is not a valid integer value."_s);
    // The copy carries the message as built, without the isolating marks.
    QCOMPARE(copiedFrom(box.get()),
             copyFrame(u"''"_s + typed + u"'' is not a valid integer value."_s));
}

// A 10 MB text: the box keeps its OK button on the screen, shows the start
// and the end of the text, and Ctrl+C still copies all of it.
void TestErrorBox::errorBoxStaysOnScreen()
{
    QString typed = u"začátek "_s;
    while (typed.size() < 10'000'000)
        typed += u"slovo1 slovo2\nslovo3 "_s;
    typed += u" konec"_s;
    const auto box = convertErrorBox(typed);
    QVERIFY(box);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
             qPrintable(u"%1 x %2"_s.arg(box->width()).arg(box->height())));
    const QPushButton *ok = box->findChild<QPushButton *>();
    QVERIFY(ok && ok->isVisible());
    QVERIFY(QRect(QPoint(0, 0), box->size()).contains(ok->geometry()));
    const QString shown = shownLabel(*box);
    QVERIFY(shown.startsWith(u"''začátek slovo1"_s));
    QVERIFY(shown.endsWith(u" konec'' is not a valid integer value."_s));
    QVERIFY(std::size_t(shown.size()) <= plat::Application::ShownOutsideChars + 40);
    QCOMPARE(copiedFrom(box.get()),
             copyFrame(u"''"_s + typed + u"'' is not a valid integer value."_s));
}

// A folder's name is text from outside too.
void TestErrorBox::fileErrorBoxShowsFolderAsText()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/<b>x&amp;y"_s;
    QVERIFY(QDir().mkdir(folder));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    const QString path = QDir(folder).canonicalPath() + u"/StPoleInstr.txt"_s;
    try {
        plat::loadTextFile(u"StPoleInstr.txt");
        QFAIL("no error");
    } catch (const plat::FileOpenError &e) {
        plat::qt::ErrorBox box(u"stpole"_s, q(plat::Application::boxMessage(e.message())), nullptr,
                               qsizetype(e.outsideFrom()), qsizetype(e.outsideLength()));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A path of plain letters and markup needs no isolation.
        QCOMPARE(shownLabel(box),
                 u"Cannot open file \""_s + path + u"\". No such file or directory."_s);
        QCOMPARE(copiedFrom(&box),
                 copyFrame(u"Cannot open file \""_s + path + u"\". No such file or directory."_s));
    }
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
