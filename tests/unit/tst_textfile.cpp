#include "platform/errors.h"
#include "platform/safefile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// Decoding of the instructions and help files, and the failures of opening them.
class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void decodesLines_data();
    void decodesLines();
    void loadsRelativeToWorkingDirectory();
    void windows1250Table();
    void readsUpToTheLimit();
    void growingFileIsCutOff();
    void openFailures_data();
    void openFailures();
    void shippedDataFiles_data();
    void shippedDataFiles();

private:
    QString previousDir_;
    QTemporaryDir *tmp_ = nullptr;
};

static const QByteArray Utf8Mark("\xEF\xBB\xBF");
static const QByteArray Utf16LeMark("\xFF\xFE");
static const QByteArray Utf16BeMark("\xFE\xFF");
static const QString Czech1 = QStringLiteral("Příliš žluťoučký kůň");
static const QString Czech2 = QStringLiteral("úpěl ďábelské ódy");
static const QChar Replacement(QChar::ReplacementCharacter);

static QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

static QByteArray bytesOf(const char *literal, qsizetype size)
{
    return QByteArray(literal, size);
}

static void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void TestTextFile::init()
{
    previousDir_ = QDir::currentPath();
    tmp_ = new QTemporaryDir;
    QVERIFY(tmp_->isValid());
    QVERIFY(QDir::setCurrent(tmp_->path()));
}

void TestTextFile::cleanup()
{
    QDir::setCurrent(previousDir_);
    // An unreadable file must not stop the folder from being removed.
    QDir dir(tmp_->path());
    for (const QString &name : dir.entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    delete tmp_;
    tmp_ = nullptr;
}

void TestTextFile::decodesLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    const QString czech = Czech1 + u"\r\n"_s + Czech2 + u"\r\n"_s;
    // The final line end belongs to the text: an empty last line follows.
    const QStringList czechLines{Czech1, Czech2, QString()};
    QTest::newRow("UTF-8 mark") << Utf8Mark + czech.toUtf8() << czechLines;
    QTest::newRow("UTF-16 LE mark") << Utf16LeMark + encoded(QStringConverter::Utf16LE, czech)
                                    << czechLines;
    QTest::newRow("UTF-16 BE mark") << Utf16BeMark + encoded(QStringConverter::Utf16BE, czech)
                                    << czechLines;
    QTest::newRow("no mark is read as UTF-8") << czech.toUtf8() << czechLines;
    // Only the one mark is consumed; what follows it is text.
    QTest::newRow("second UTF-8 mark stays") << Utf8Mark + Utf8Mark + "a" << QStringList{u"\uFEFFa"_s};
    QTest::newRow("second UTF-16 mark stays")
        << Utf16LeMark + Utf16LeMark + bytesOf("a\0", 2) << QStringList{u"\uFEFFa"_s};

    // Every kind of line end gives the same lines; the blank line shows that
    // CR LF counts as one end and not two.
    const QStringList fourLines{u"jedna"_s, u"dva"_s, QString(), u"tři"_s};
    QTest::newRow("CR LF") << QByteArray("jedna\r\ndva\r\n\r\ntři") << fourLines;
    QTest::newRow("LF") << QByteArray("jedna\ndva\n\ntři") << fourLines;
    QTest::newRow("CR") << QByteArray("jedna\rdva\r\rtři") << fourLines;
    QTest::newRow("mixed") << QByteArray("jedna\rdva\n\r\ntři") << fourLines;
    QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("UTF-16 LE line ends")
        << Utf16LeMark + encoded(QStringConverter::Utf16LE, u"jedna\rdva\n\r\ntři"_s) << fourLines;

    const QStringList abEnded{u"a"_s, u"b"_s, QString()};
    QTest::newRow("final CR LF leaves an empty last line") << QByteArray("a\r\nb\r\n") << abEnded;
    QTest::newRow("final LF leaves an empty last line") << QByteArray("a\nb\n") << abEnded;
    QTest::newRow("final CR leaves an empty last line") << QByteArray("a\rb\r") << abEnded;
    QTest::newRow("no final line end, no empty line") << QByteArray("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("blank last line kept") << QByteArray("a\r\n\r\n") << QStringList{u"a"_s, QString(), QString()};
    QTest::newRow("line end only") << QByteArray("\r\n") << QStringList{QString(), QString()};
    QTest::newRow("spaces kept") << QByteArray("  a \r\n ") << QStringList{u"  a "_s, u" "_s};

    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("UTF-8 mark only") << Utf8Mark << QStringList();
    QTest::newRow("UTF-16 LE mark only") << Utf16LeMark << QStringList();
    QTest::newRow("UTF-16 BE mark only") << Utf16BeMark << QStringList();

    QTest::newRow("NUL ends the text") << bytesOf("a\r\nb\0c\r\nd", 9) << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("NUL first") << bytesOf("\0abc", 4) << QStringList();
    QTest::newRow("NUL right after a line end") << bytesOf("a\r\n\0b", 5) << QStringList{u"a"_s, QString()};
    QTest::newRow("NUL after UTF-8 mark") << Utf8Mark + bytesOf("ž\0x", 4) << QStringList{u"ž"_s};
    QTest::newRow("NUL in UTF-16 LE")
        << Utf16LeMark + encoded(QStringConverter::Utf16LE, u"ab"_s) + bytesOf("\0\0", 2)
               + encoded(QStringConverter::Utf16LE, u"cd"_s)
        << QStringList{u"ab"_s};
    // A zero byte inside a UTF-16 character is no NUL character.
    QTest::newRow("UTF-16 BE zero high bytes")
        << Utf16BeMark + bytesOf("\0a\0\r\0\n\0b", 8) << QStringList{u"a"_s, u"b"_s};

    // The whole text survives a bad sequence: each one becomes U+FFFD.
    QTest::newRow("invalid byte after UTF-8 mark")
        << Utf8Mark + QByteArray("Pole\xFF\r\nkonec") << QStringList{u"Pole"_s + Replacement, u"konec"_s};
    QTest::newRow("lone continuation byte after UTF-8 mark")
        << Utf8Mark + QByteArray("a\x80z") << QStringList{u"a"_s + Replacement + u"z"_s};
    QTest::newRow("cut sequence at the end after UTF-8 mark")
        << Utf8Mark + QByteArray("ab\xC5") << QStringList{u"ab"_s + Replacement};

    // Without a mark, text that is not valid UTF-8 comes from a Czech Windows
    // editor: Windows-1250 (the byte values below from that code page's chart).
    QTest::newRow("Windows-1250 without mark")
        << QByteArray("Po\xE8\xE1tek\r\nP\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1" "belsk\xE9 \xF3" "dy")
        << QStringList{u"Počátek"_s, Czech1 + u' ' + Czech2};
    QTest::newRow("Windows-1250 capitals and signs")
        << QByteArray("\x8A\x8D\x8E\xC8\xCC\xD8\xD9\xCF\xD2 \x80 \x84\x93 \x96")
        << QStringList{u"ŠŤŽČĚŘŮĎŇ € „“ –"_s};
    QTest::newRow("invalid byte without mark is Windows-1250")
        << QByteArray("a\xFF" "b") << QStringList{u"a\u02D9b"_s};
    QTest::newRow("cut UTF-8 sequence without mark is Windows-1250")
        << QByteArray("a\r\nb\xE2\x82") << QStringList{u"a"_s, u"b\u00E2\u201A"_s};
    QTest::newRow("valid UTF-8 without mark stays UTF-8")
        << QByteArray("Po\xC4\x8D\xC3\xA1tek") << QStringList{u"Počátek"_s};
    QTest::newRow("Windows-1250 before a NUL decides")
        << bytesOf("\xE8\0\xC4\x8D", 4) << QStringList{u"č"_s};

    QTest::newRow("odd UTF-16 LE") << Utf16LeMark + bytesOf("a\0b", 3) << QStringList{u"a"_s + Replacement};
    QTest::newRow("odd UTF-16 BE") << Utf16BeMark + bytesOf("\0a\0", 3) << QStringList{u"a"_s + Replacement};
    QTest::newRow("UTF-16 LE mark and one byte") << Utf16LeMark + "x" << QStringList{QString(Replacement)};
}

void TestTextFile::decodesLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(plat::decodeTextLines(bytes), lines);
}

void TestTextFile::loadsRelativeToWorkingDirectory()
{
    QVERIFY(QDir().mkdir(u"sub"_s));
    const QByteArray bytes = Utf8Mark + (Czech1 + u"\r\n"_s + Czech2 + u"\r\n"_s).toUtf8();
    writeFile(u"sub/Text.txt"_s, bytes);
    writeFile(u"Text.txt"_s, "jiný soubor");

    QCOMPARE(plat::loadTextFileLines(u"sub/Text.txt"_s), (QStringList{Czech1, Czech2, QString()}));
    QCOMPARE(plat::loadTextFileLines(tmp_->filePath(u"sub/Text.txt"_s)), (QStringList{Czech1, Czech2, QString()}));

    // The working directory decides, not where the file was first found.
    QVERIFY(QDir::setCurrent(tmp_->filePath(u"sub"_s)));
    QCOMPARE(plat::loadTextFileLines(u"Text.txt"_s), (QStringList{Czech1, Czech2, QString()}));

    // Large enough to need more than one read.
    QByteArray big = Utf8Mark;
    QStringList bigLines;
    for (int n = 0; n < 5000; ++n) {
        const QString line = u"řádek číslo "_s + QString::number(n);
        big += line.toUtf8() + "\r\n";
        bigLines << line;
    }
    bigLines << QString();
    writeFile(u"Velky.txt"_s, big);
    QCOMPARE(plat::loadTextFileLines(u"Velky.txt"_s), bigLines);

    writeFile(u"Prazdny.txt"_s, QByteArray());
    QCOMPARE(plat::loadTextFileLines(u"Prazdny.txt"_s), QStringList());
}

// The program's own table against Qt's decoder (ICU), byte by byte.
void TestTextFile::windows1250Table()
{
    QStringDecoder icu("windows-1250");
    if (!icu.isValid())
        QSKIP("this Qt has no Windows-1250 decoder");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString ours = plat::decodeWindows1250(QByteArrayView(&c, 1));
        QStringDecoder one("windows-1250");
        const QString theirs = one.decode(QByteArrayView(&c, 1));
        QVERIFY2(ours == theirs, qPrintable(u"byte 0x%1: ours U+%2, Qt's U+%3"_s.arg(byte, 2, 16)
                                                .arg(ours.at(0).unicode(), 4, 16)
                                                .arg(theirs.isEmpty() ? 0 : theirs.at(0).unicode(), 4, 16)));
    }
}

// Exactly 8 MiB is read whole; the size check never cuts a file short.
void TestTextFile::readsUpToTheLimit()
{
    QByteArray bytes(qsizetype(plat::MaxTextFileSize), 'x');
    bytes[bytes.size() - 1] = 'y';
    writeFile(u"presne.txt"_s, bytes);
    const QString text = plat::loadTextFile(u"presne.txt"_s);
    QCOMPARE(text.size(), bytes.size());
    QCOMPARE(text.back(), u'y');
}

// The size the system reports is not trusted: what is read counts. A file
// under /proc reports 0 bytes and still has text.
void TestTextFile::growingFileIsCutOff()
{
    std::string bytes;
    QCOMPARE(plat::readRegularFile("/proc/self/status", 1 << 20, bytes), 0);
    QVERIFY(bytes.find("Name:") != std::string::npos);
    QCOMPARE(plat::readRegularFile("/proc/self/status", 10, bytes), EFBIG);
    QVERIFY(bytes.empty());
}

enum class Setup { Nothing, Folder, File, UnreadableFile, Fifo, Socket, DeviceLink, OverLimit };
Q_DECLARE_METATYPE(Setup)

void TestTextFile::openFailures_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shownPath"); // relative to the working directory
    QTest::addColumn<QString>("reason");

    const QString missing = u"No such file or directory"_s;
    QTest::newRow("missing file") << Setup::Nothing << u"StPoleInstr.txt"_s << u"StPoleInstr.txt"_s << missing;
    QTest::newRow("missing folder on the way")
        << Setup::Nothing << u"chybi/StPoleNapoveda1.txt"_s << u"chybi/StPoleNapoveda1.txt"_s << missing;
    QTest::newRow("dot segments are cleaned")
        << Setup::Folder << u"./slozka/../chybi.txt"_s << u"chybi.txt"_s << missing;
    QTest::newRow("folder") << Setup::Folder << u"slozka"_s << u"slozka"_s << u"Is a directory"_s;
    QTest::newRow("folder with trailing slash")
        << Setup::Folder << u"slozka/"_s << u"slozka"_s << u"Is a directory"_s;
    QTest::newRow("file used as a folder")
        << Setup::File << u"soubor.txt/x.txt"_s << u"soubor.txt/x.txt"_s << u"Not a directory"_s;
    QTest::newRow("unreadable file")
        << Setup::UnreadableFile << u"soubor.txt"_s << u"soubor.txt"_s << u"Permission denied"_s;
    // Only regular files are read, and opening never waits.
    QTest::newRow("FIFO") << Setup::Fifo << u"soubor.txt"_s << u"soubor.txt"_s << u"No such device or address"_s;
    QTest::newRow("socket") << Setup::Socket << u"soubor.txt"_s << u"soubor.txt"_s << u"No such device or address"_s;
    QTest::newRow("link to a device") << Setup::DeviceLink << u"soubor.txt"_s << u"soubor.txt"_s << u"No such device"_s;
    QTest::newRow("one byte over 8 MiB")
        << Setup::OverLimit << u"soubor.txt"_s << u"soubor.txt"_s << u"File too large"_s;
}

void TestTextFile::openFailures()
{
    QFETCH(Setup, setup);
    QFETCH(QString, name);
    QFETCH(QString, shownPath);
    QFETCH(QString, reason);

    switch (setup) {
    case Setup::Nothing:
        break;
    case Setup::Folder:
        QVERIFY(QDir().mkdir(u"slozka"_s));
        break;
    case Setup::File:
        writeFile(u"soubor.txt"_s, "text");
        break;
    case Setup::UnreadableFile:
        if (geteuid() == 0)
            QSKIP("permission checks do not apply to root");
        writeFile(u"soubor.txt"_s, "text");
        QVERIFY(QFile::setPermissions(u"soubor.txt"_s, QFileDevice::Permissions()));
        break;
    case Setup::Fifo:
        QCOMPARE(::mkfifo("soubor.txt", 0644), 0);
        break;
    case Setup::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, "soubor.txt");
        const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
        ::close(fd);
        QCOMPARE(bound, 0);
        break;
    }
    case Setup::DeviceLink:
        QVERIFY(QFile::link(u"/dev/zero"_s, u"soubor.txt"_s));
        break;
    case Setup::OverLimit:
        writeFile(u"soubor.txt"_s, QByteArray(qsizetype(plat::MaxTextFileSize) + 1, 'a'));
        break;
    }

    const QString fullPath = QDir(tmp_->path()).canonicalPath() + u'/' + shownPath;
    const QString expected = u"Cannot open file \""_s + fullPath + u"\". "_s + reason;
    try {
        const QStringList lines = plat::loadTextFileLines(name);
        QFAIL(qPrintable(u"no error; read lines: "_s + lines.join(u'|')));
    } catch (const plat::FileOpenError &e) {
        QCOMPARE(e.message(), expected);
    }
}

void TestTextFile::shippedDataFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("instructions") << u"StPoleInstr.txt"_s;
    QTest::newRow("help") << u"StPoleNapoveda1.txt"_s;
}

// The files beside the program are kept as UTF-8 with the mark and CR LF line
// ends, so that they read the same wherever they are opened.
void TestTextFile::shippedDataFiles()
{
    QFETCH(QString, name);
    const QString dataDir = qEnvironmentVariable("STPOLE_DATA_DIR");
    if (dataDir.isEmpty())
        QSKIP("STPOLE_DATA_DIR is not set");

    QFile f(QDir(dataDir).filePath(name));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith(Utf8Mark));
    QVERIFY(!bytes.contains('\0'));
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\r')
            QVERIFY2(k + 1 < bytes.size() && bytes[k + 1] == '\n', "CR without LF");
        if (bytes[k] == '\n')
            QVERIFY2(k > 0 && bytes[k - 1] == '\r', "LF without CR");
    }

    QVERIFY(QDir::setCurrent(dataDir));
    const QStringList lines = plat::loadTextFileLines(name);
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(Replacement), qPrintable(line));
        QVERIFY2(!line.contains(QChar(0xFEFF)), qPrintable(line));
        QVERIFY2(!line.endsWith(u' ') && !line.contains(u'\t'), qPrintable(line));
    }
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
