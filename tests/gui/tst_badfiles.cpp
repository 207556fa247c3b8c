// The two data files in every bad shape a working directory can hold them:
// missing, a folder, unreadable, a dangling link or a link loop, a FIFO, a
// device, larger than 8 MiB, empty, only a byte-order mark, invalid UTF-8
// after the mark (each bad byte shows as U+FFFD, a deliberate mending), a
// NUL, mixed line ends, and a large file; and a working folder whose name is
// not valid UTF-8 or that was deleted.
// The instructions file is read at start-up into Memo2, the help file by the
// help button into Memo1. Each case gives its error box
// ("Cannot open file "<full path>". <reason>.") or a sound display, and the
// program goes on: an operation afterwards works as always.
#include "support/guifixture.h"

#include "listing/listings.h"
#include "platform/files.h"

#include <QDir>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using testing::q;
using testing::widget;

using testing::GuiFixture;

namespace {

enum class Shape {
    Missing,
    Folder,
    Unreadable,
    DanglingLink,
    LinkLoop,
    Bytes,
    Fifo,
    Device,
    Sparse,
    NonUtf8Folder,
    DeletedFolder
};

// A working folder named in Windows-1250 bytes ("příklady"), as an old Czech
// archive unpacks it.
const QByteArray NonUtf8FolderName("p\xF8\xEDklady");

// The folder the error box names, as the test made it.
QString shownFolder;

struct BadFile {
    Shape shape;
    QByteArray bytes;
};

// Makes the file named `name` in the current directory take the shape.
bool makeFile(const QString &name, const BadFile &file)
{
    shownFolder = QDir::currentPath();
    const QByteArray encodedName = QFile::encodeName(name);
    switch (file.shape) {
    case Shape::Fifo:
        return ::mkfifo(encodedName.constData(), 0644) == 0;
    case Shape::Device:
        return QFile::link(QStringLiteral("/dev/zero"), name);
    case Shape::Sparse: {
        // Three gigabytes that take no room on the disk.
        QFile f(name);
        return f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30);
    }
    case Shape::NonUtf8Folder:
        // The file is there; only the folder's name is no UTF-8.
        return ::mkdir(NonUtf8FolderName.constData(), 0755) == 0
               && ::chdir(NonUtf8FolderName.constData()) == 0
               && makeFile(name, BadFile{Shape::Bytes, file.bytes});
    case Shape::DeletedFolder: {
        // The file was there until its folder was removed under the program.
        const QString parent = QDir::currentPath();
        if (!QDir().mkdir(QStringLiteral("smazana")) || !QDir::setCurrent(QStringLiteral("smazana"))
            || !makeFile(name, BadFile{Shape::Bytes, file.bytes}) || !QFile::remove(name)
            || ::rmdir((QFile::encodeName(parent) + "/smazana").constData()) != 0)
            return false;
        shownFolder = parent + QStringLiteral("/smazana (deleted)");
        return true;
    }
    case Shape::Missing:
        return !QFile::exists(name);
    case Shape::Folder:
        return QDir().mkdir(name);
    case Shape::DanglingLink:
        return QFile::link(QStringLiteral("nowhere.txt"), name);
    case Shape::LinkLoop:
        return QFile::link(name, name);
    case Shape::Unreadable:
    case Shape::Bytes: {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(file.bytes) != file.bytes.size())
            return false;
        f.close();
        if (file.shape == Shape::Unreadable)
            return QFile::setPermissions(name, QFileDevice::WriteOwner);
        return true;
    }
    }
    return false;
}

// Root reads every file whatever its permissions. To meet a file it cannot
// read, the test takes the identity of an ordinary user (nobody) around the
// open and gives its own back afterwards (the real user id stays root).
class ActAsOrdinaryUser {
public:
    explicit ActAsOrdinaryUser(bool needed)
    {
        if (!needed || geteuid() != 0)
            return;
        // The folder must stay passable for that user; the file itself not.
        ::chmod(".", 0755);
        active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~ActAsOrdinaryUser()
    {
        if (geteuid() != 0 && ::seteuid(0) != 0)
            qFatal("cannot take back the root identity");
        if (getegid() != 0 && ::setegid(0) != 0)
            qFatal("cannot take back the root group");
    }
    ActAsOrdinaryUser(const ActAsOrdinaryUser &) = delete;
    ActAsOrdinaryUser &operator=(const ActAsOrdinaryUser &) = delete;

    // Whether an unreadable file really is unreadable now.
    bool unreadableWorks() const { return geteuid() != 0; }

private:
    bool active_ = false; // acting as nobody now
};

QString expectedLargeLine(int n)
{
    QByteArray text = QStringLiteral("Řádek %1 ").arg(n, 8, 10, QLatin1Char('0')).toUtf8();
    text += QByteArray(100 - 2 - text.size(), 'x');
    return QString::fromUtf8(text);
}

QByteArray largeText(qsizetype size, int *lineCount)
{
    // Lines of 98 bytes and CR LF: Czech letters in UTF-8 with the mark.
    QByteArray bytes("\xEF\xBB\xBF");
    bytes.reserve(size);
    int n = 0;
    while (bytes.size() + 100 <= size) {
        bytes += expectedLargeLine(n).toUtf8();
        bytes += "\r\n";
        ++n;
    }
    *lineCount = n;
    return bytes;
}

QString fullPath(const QString &name)
{
    return shownFolder + QLatin1Char('/') + name;
}

// Back to a folder that exists, and the folder named in bytes removed: Qt
// cannot name it to remove it.
void leaveMadeFolders(const QString &fixtureDir)
{
    QDir::setCurrent(fixtureDir);
    const QByteArray folder = QFile::encodeName(fixtureDir) + '/' + NonUtf8FolderName;
    for (const QString &name : {q(Unit1::InstructionsFile), q(Unit1::HelpFile)})
        (void)::unlink((folder + '/' + QFile::encodeName(name)).constData());
    (void)::rmdir(folder.constData());
}

// As large as a data file may be, unless STPOLE_LARGE_FILE_MB asks for less.
qsizetype largeFileSize()
{
    bool ok = false;
    const int mb = qEnvironmentVariableIntValue("STPOLE_LARGE_FILE_MB", &ok);
    const auto limit = qsizetype(plat::MaxTextFileSize);
    return ok && mb > 0 ? std::min(limit, qsizetype(mb) * 1024 * 1024) : limit;
}

const QString Replacement = QString(QChar(QChar::ReplacementCharacter));

} // namespace

Q_DECLARE_METATYPE(BadFile)

class TestBadFiles : public QObject {
    Q_OBJECT
private slots:

    void instructionsFile_data() { addRows(); }
    void instructionsFile();
    void helpFile_data() { addRows(); }
    void helpFile();
    void largeFiles();
    void finalLineEnd_data();
    void finalLineEnd();

private:
    static void addRows();
};

void TestBadFiles::addRows()
{
    QTest::addColumn<BadFile>("file");
    // Either the reason in the error box, or the lines the memo shows.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("lines");

    const QByteArray mark("\xEF\xBB\xBF");
    auto fails = [](const char *name, Shape shape, const char *reason) {
        QTest::newRow(name) << BadFile{shape, "text"} << QString::fromLatin1(reason)
                            << QStringList();
    };
    auto shows = [](const char *name, const QByteArray &bytes, const QStringList &lines) {
        QTest::newRow(name) << BadFile{Shape::Bytes, bytes} << QString() << lines;
    };
    fails("missing", Shape::Missing, "No such file or directory");
    fails("a folder", Shape::Folder, "Is a directory");
    fails("unreadable", Shape::Unreadable, "Permission denied");
    fails("dangling link", Shape::DanglingLink, "No such file or directory");
    fails("link loop", Shape::LinkLoop, "Too many levels of symbolic links");
    fails("FIFO", Shape::Fifo, "No such device or address");
    fails("link to a device", Shape::Device, "No such device");
    fails("3 GB sparse file", Shape::Sparse, "File too large");
    fails("deleted working folder", Shape::DeletedFolder, "No such file or directory");
    QTest::newRow("non-UTF-8 working folder")
        << BadFile{Shape::NonUtf8Folder, "Pole\r\nje"} << QString()
        << QStringList{QStringLiteral("Pole"), QStringLiteral("je")};
    shows("empty", QByteArray(), {});
    shows("UTF-8 mark only", mark, {});
    shows("UTF-16 LE mark only", QByteArray("\xFF\xFE"), {});
    shows("UTF-16 BE mark only", QByteArray("\xFE\xFF"), {});
    shows("invalid UTF-8 after the mark", mark + "Pole \xFF\xFE je\r\nkonec \xC5",
          {QStringLiteral("Pole ") + Replacement + Replacement + QStringLiteral(" je"),
           QStringLiteral("konec ") + Replacement});
    shows("a NUL ends the text",
          QByteArray("prvn\xC3\xAD\r\ndruh\xC3\xBD\0skryt\xC3\xBD\r\nkonec", 30),
          {QStringLiteral("první"), QStringLiteral("druhý")});
    shows("mixed line ends", QByteArray("a\r\nb\nc\rd\n\re"),
          {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
           QString(), QStringLiteral("e")});
    shows("only line ends", QByteArray("\r\n\n\r"), {QString(), QString(), QString(), QString()});
    shows("UTF-16 LE text", QByteArray("\xFF\xFE\x59\x01\x0D\x00\x0A\x00\x3D\x00", 10),
          {QStringLiteral("ř"), QStringLiteral("=")});
}

void TestBadFiles::instructionsFile()
{
    QFETCH(BadFile, file);
    QFETCH(QString, reason);
    QFETCH(QStringList, lines);

    GuiFixture::Options options;
    options.instructions = false;
    bool made = false;
    std::unique_ptr<ActAsOrdinaryUser> user;
    options.beforeCreate = [&](TForm1 &) {
        made = makeFile(q(Unit1::InstructionsFile), file);
        user = std::make_unique<ActAsOrdinaryUser>(file.shape == Shape::Unreadable);
    };
    GuiFixture f(options);
    const auto leave = qScopeGuard([&] { leaveMadeFolders(f.workDir()); });
    const bool unreadableWorks = user && user->unreadableWorks();
    user.reset();
    QVERIFY(made);
    if (file.shape == Shape::Unreadable && !unreadableWorks)
        QSKIP("running as root and cannot act as an ordinary user");
    TForm1 *form = f.form();
    QVERIFY(widget(form)->isVisible());

    if (reason.isEmpty()) {
        QCOMPARE(f.errors.size(), 0);
        QCOMPARE(widget(form->Memo2)->lines(), lines);
        // Start-up went on to the end: the full range and its listing.
        QCOMPARE(form->TrackBar2->Position(), 10);
    } else {
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.errors[0].message, QStringLiteral("Cannot open file \"%1\". %2.")
                                          .arg(fullPath(q(Unit1::InstructionsFile)), reason));
        QCOMPARE(widget(form->Memo2)->toPlainText(), QStringLiteral("Memo2"));
        QCOMPARE(form->TrackBar2->Position(), 0);
    }

    // The program goes on: a zero fill runs on whatever range there is.
    QTest::mouseClick(widget(form->Button24), Qt::LeftButton);
    QCOMPARE(widget(form->Memo1)->lines(),
             q(listing::zeroFill(form->TrackBar1->Position(), form->TrackBar2->Position())));
    QCOMPARE(f.errors.size(), reason.isEmpty() ? 0 : 1);
}

void TestBadFiles::helpFile()
{
    QFETCH(BadFile, file);
    QFETCH(QString, reason);
    QFETCH(QStringList, lines);

    GuiFixture::Options options;
    options.help = false;
    GuiFixture f(options);
    const auto leave = qScopeGuard([&] { leaveMadeFolders(f.workDir()); });
    TForm1 *form = f.form();
    QVERIFY(makeFile(q(Unit1::HelpFile), file));
    const QStringList before = widget(form->Memo1)->lines();

    bool unreadableWorks = false;
    {
        ActAsOrdinaryUser user(file.shape == Shape::Unreadable);
        unreadableWorks = user.unreadableWorks();
        QTest::mouseClick(widget(form->Button1), Qt::LeftButton);
    }
    if (file.shape == Shape::Unreadable && !unreadableWorks)
        QSKIP("running as root and cannot act as an ordinary user");

    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::HelpHeading));
    if (reason.isEmpty()) {
        QCOMPARE(f.errors.size(), 0);
        QCOMPARE(widget(form->Memo1)->lines(), lines);
    } else {
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.errors[0].message, QStringLiteral("Cannot open file \"%1\". %2.")
                                          .arg(fullPath(q(Unit1::HelpFile)), reason));
        QCOMPARE(widget(form->Memo1)->lines(), before);
    }

    // The program goes on: a read shows its listing and the normal heading.
    QTest::mouseClick(widget(form->readButton(2)), Qt::LeftButton);
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::readCell(0, 10, 2)));
    QCOMPARE(widget(form->Label4)->caption(), q(Unit1::FragmentHeading));
}

// A large file in both places (up to the 8 MiB limit unless
// STPOLE_LARGE_FILE_MB says less): every line arrives, and the window still
// works afterwards.
// The load time is printed, not judged.
void TestBadFiles::largeFiles()
{
    int lineCount = 0;
    const QByteArray bytes = largeText(largeFileSize(), &lineCount);
    auto checkLines = [&](const QStringList &shown) {
        // The final CR LF leaves an empty last line.
        QCOMPARE(shown.size(), lineCount + 1);
        QCOMPARE(shown.back(), QString());
        for (int n : {0, 1, lineCount / 2, lineCount - 1})
            QCOMPARE(shown.at(n), expectedLargeLine(n));
    };

    GuiFixture::Options options;
    options.instructions = false;
    options.help = false;
    QElapsedTimer clock;
    options.beforeCreate = [&](TForm1 &) {
        QVERIFY(makeFile(q(Unit1::InstructionsFile), BadFile{Shape::Bytes, bytes}));
        clock.start();
    };
    GuiFixture f(options);
    qInfo("%lld bytes, %d lines: start-up with them as instructions %lld ms",
          static_cast<long long>(bytes.size()), lineCount, static_cast<long long>(clock.elapsed()));
    TForm1 *form = f.form();
    QVERIFY(makeFile(q(Unit1::HelpFile), BadFile{Shape::Bytes, bytes}));
    clock.restart();
    QTest::mouseClick(widget(form->Button1), Qt::LeftButton);
    qInfo("help click with them %lld ms", static_cast<long long>(clock.elapsed()));

    QVERIFY(f.errors.isEmpty());
    checkLines(widget(form->Memo2)->lines());
    checkLines(widget(form->Memo1)->lines());
    QTest::mouseClick(widget(form->Button24), Qt::LeftButton);
    QCOMPARE(widget(form->Memo1)->lines(), q(listing::zeroFill(0, 10)));
}

// The file's final line end belongs to the text: the memo shows an empty
// last line where the caret can go, and Ctrl+A Ctrl+C copies the line end.
void TestBadFiles::finalLineEnd_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<bool>("emptyLastLine");
    QTest::newRow("CR LF at the end")
        << QByteArray("a\r\nb\r\n") << QStringLiteral("a\nb\n") << true;
    QTest::newRow("no line end at the end")
        << QByteArray("a\r\nb") << QStringLiteral("a\nb") << false;
    QTest::newRow("LF at the end") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n") << true;
}

void TestBadFiles::finalLineEnd()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, copied);
    QFETCH(bool, emptyLastLine);

    GuiFixture::Options options;
    options.help = false;
    GuiFixture f(options);
    TForm1 *form = f.form();
    QVERIFY(makeFile(q(Unit1::HelpFile), BadFile{Shape::Bytes, bytes}));
    QTest::mouseClick(widget(form->Button1), Qt::LeftButton);
    QVERIFY(f.errors.isEmpty());

    auto *memo = widget(form->Memo1);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);

    // Ctrl+End puts the caret below "b" only when a line end follows it.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    const int endTop = memo->cursorRect().top();
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Down);
    const int secondTop = memo->cursorRect().top();
    QCOMPARE(endTop > secondTop, emptyLastLine);
}

QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
