#include "platform/errors.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include "support/doctest_text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// Decoding of the instructions and help files, and the failures of opening them.

namespace fs = std::filesystem;
using plat::StringList;
using namespace std::string_literals;

namespace {

const std::string Utf8Mark = "\xEF\xBB\xBF";
const std::string Utf16LeMark = "\xFF\xFE";
const std::string Utf16BeMark = "\xFE\xFF";
const std::u16string Czech1 = u"Příliš žluťoučký kůň";
const std::u16string Czech2 = u"úpěl ďábelské ódy";
const std::u16string Replacement = u"\uFFFD";

std::string utf8(const std::u16string &text)
{
    return plat::toUtf8(text);
}

// UTF-16 bytes of a text, written out unit by unit (the oracle the decoder is
// checked against).
std::string utf16(const std::u16string &text, bool bigEndian)
{
    std::string bytes;
    for (char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream f(path, std::ios::binary);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    REQUIRE(f.good());
}

// A fresh temporary working directory for one test, removed afterwards.
class WorkingDirectory {
public:
    WorkingDirectory()
    {
        previous_ = fs::current_path();
        std::random_device entropy;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate = fs::temp_directory_path()
                                       / ("tst_textfile-" + std::to_string(entropy()));
            if (fs::create_directory(candidate))
                path_ = fs::canonical(candidate);
        }
        REQUIRE(!path_.empty());
        fs::current_path(path_);
    }
    ~WorkingDirectory()
    {
        fs::current_path(previous_);
        // An unreadable file must not stop the folder from being removed.
        std::error_code ignored;
        for (const auto &entry : fs::recursive_directory_iterator(path_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path &path() const { return path_; }

private:
    fs::path previous_;
    fs::path path_;
};

std::u16string u16(const fs::path &path)
{
    return plat::fromUtf8(path.string());
}

} // namespace

TEST_CASE("text split at a separator and joined again")
{
    struct Case {
        const char *name;
        std::u16string text;
        std::u16string separator;
        plat::StringList pieces;
    };
    const Case cases[] = {
        {"empty text is one empty piece", u"", u"\r\n", {u""}},
        {"no separator", u"ab", u" ", {u"ab"}},
        {"two-character separator", u"a\r\nb\rc\nd", u"\r\n", {u"a", u"b\rc\nd"}},
        {"separators at both ends", u" a  b ", u" ", {u"", u"a", u"", u"b", u""}},
        {"only a separator", u"\r\n", u"\r\n", {u"", u""}},
    };
    for (const Case &c : cases) {
        CAPTURE(c.name);
        CHECK(plat::splitAt(c.text, c.separator) == c.pieces);
        CHECK(plat::join(c.pieces, c.separator) == c.text);
    }
    CHECK(plat::join({}, u"\n") == u"");
}

TEST_CASE("decodes lines")
{
    struct Row {
        const char *name;
        std::string bytes;
        StringList lines;
    };
    const std::u16string czech = Czech1 + u"\r\n" + Czech2 + u"\r\n";
    // The final line end belongs to the text: an empty last line follows.
    const StringList czechLines{Czech1, Czech2, u""};
    const StringList fourLines{u"jedna", u"dva", u"", u"tři"};
    const Row rows[] = {
        {"UTF-8 mark", Utf8Mark + utf8(czech), czechLines},
        {"UTF-16 LE mark", Utf16LeMark + utf16(czech, false), czechLines},
        {"UTF-16 BE mark", Utf16BeMark + utf16(czech, true), czechLines},
        {"no mark is read as UTF-8", utf8(czech), czechLines},
        // Only the one mark is consumed; what follows it is text.
        {"second UTF-8 mark stays", Utf8Mark + Utf8Mark + "a", {u"\uFEFFa"}},
        {"second UTF-16 mark stays", Utf16LeMark + Utf16LeMark + "a\0"s, {u"\uFEFFa"}},

        // Every kind of line end gives the same lines; the blank line shows that
        // CR LF counts as one end and not two.
        {"CR LF", "jedna\r\ndva\r\n\r\ntři", fourLines},
        {"LF", "jedna\ndva\n\ntři", fourLines},
        {"CR", "jedna\rdva\r\rtři", fourLines},
        {"mixed", "jedna\rdva\n\r\ntři", fourLines},
        {"LF CR is two ends", "a\n\rb", {u"a", u"", u"b"}},
        {"UTF-16 LE line ends", Utf16LeMark + utf16(u"jedna\rdva\n\r\ntři", false), fourLines},

        {"final CR LF leaves an empty last line", "a\r\nb\r\n", {u"a", u"b", u""}},
        {"final LF leaves an empty last line", "a\nb\n", {u"a", u"b", u""}},
        {"final CR leaves an empty last line", "a\rb\r", {u"a", u"b", u""}},
        {"no final line end, no empty line", "a\r\nb", {u"a", u"b"}},
        {"blank last line kept", "a\r\n\r\n", {u"a", u"", u""}},
        {"line end only", "\r\n", {u"", u""}},
        {"spaces kept", "  a \r\n ", {u"  a ", u" "}},

        {"empty file", "", {}},
        {"UTF-8 mark only", Utf8Mark, {}},
        {"UTF-16 LE mark only", Utf16LeMark, {}},
        {"UTF-16 BE mark only", Utf16BeMark, {}},

        {"NUL ends the text", "a\r\nb\0c\r\nd"s, {u"a", u"b"}},
        {"NUL first", "\0abc"s, {}},
        {"NUL right after a line end", "a\r\n\0b"s, {u"a", u""}},
        {"NUL after UTF-8 mark", Utf8Mark + "ž\0x"s, {u"ž"}},
        {"NUL in UTF-16 LE",
         Utf16LeMark + utf16(u"ab", false) + "\0\0"s + utf16(u"cd", false),
         {u"ab"}},
        // A zero byte inside a UTF-16 character is no NUL character.
        {"UTF-16 BE zero high bytes", Utf16BeMark + "\0a\0\r\0\n\0b"s, {u"a", u"b"}},

        // The whole text survives a bad sequence: each one becomes U+FFFD.
        {"invalid byte after UTF-8 mark",
         Utf8Mark + "Pole\xFF\r\nkonec",
         {u"Pole" + Replacement, u"konec"}},
        {"lone continuation byte after UTF-8 mark",
         Utf8Mark + "a\x80z",
         {u"a" + Replacement + u"z"}},
        {"cut sequence at the end after UTF-8 mark", Utf8Mark + "ab\xC5", {u"ab" + Replacement}},

        // Without a mark, text that is not valid UTF-8 comes from a Czech
        // Windows editor: Windows-1250 (the byte values from that code page's
        // chart).
        {"Windows-1250 without mark",
         "Po\xE8\xE1tek\r\nP\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
         "belsk\xE9 \xF3"
         "dy",
         {u"Počátek", Czech1 + u' ' + Czech2}},
        {"Windows-1250 capitals and signs",
         "\x8A\x8D\x8E\xC8\xCC\xD8\xD9\xCF\xD2 \x80 \x84\x93 \x96",
         {u"ŠŤŽČĚŘŮĎŇ € „“ –"}},
        {"invalid byte without mark is Windows-1250",
         "a\xFF"
         "b",
         {u"a\u02D9b"}},
        {"cut UTF-8 sequence without mark is Windows-1250",
         "a\r\nb\xE2\x82",
         {u"a", u"b\u00E2\u201A"}},
        {"valid UTF-8 without mark stays UTF-8", "Po\xC4\x8D\xC3\xA1tek", {u"Počátek"}},
        {"Windows-1250 before a NUL decides", "\xE8\0\xC4\x8D"s, {u"č"}},

        {"odd UTF-16 LE", Utf16LeMark + "a\0b"s, {u"a" + Replacement}},
        {"odd UTF-16 BE", Utf16BeMark + "\0a\0"s, {u"a" + Replacement}},
        {"UTF-16 LE mark and one byte", Utf16LeMark + "x", {Replacement}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(plat::decodeTextLines(row.bytes) == row.lines);
    }
}

namespace {

// A code page that cannot be mistaken for any decoding: each byte as "<hex>".
std::u16string markedCodePage(std::string_view bytes)
{
    static const char16_t digits[] = u"0123456789ABCDEF";
    std::u16string text;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += {u'<', digits[b >> 4], digits[b & 15], u'>'};
    }
    return text;
}

} // namespace

// Which bytes without a mark are UTF-8 and which go to the system's code
// page, whatever that code page is.
TEST_CASE("unmarked bytes: UTF-8 only when valid and not plain ASCII")
{
    struct Row {
        const char *name;
        std::string bytes;
        std::u16string text;
    };
    const Row rows[] = {
        // "Příliš" as Notepad saves it today.
        {"Czech in UTF-8 without a mark", "P\xC5\x99\xC3\xADli\xC5\xA1", u"Příliš"},
        {"the same in Windows-1250", "P\xF8\xEDli\x9A", u"<50><F8><ED><6C><69><9A>"},
        {"pure ASCII goes to the code page", "Pole", u"<50><6F><6C><65>"},
        {"one bad sequence sends all of it to the code page", "\xC5\x99\xC5", u"<C5><99><C5>"},
        // "ÚŽAS" in Windows-1250 is DA 8E 41 53, which is also valid UTF-8
        // (U+068E then "AS"): read as UTF-8. Only accented capitals followed
        // by a symbol from 80-BF make such a text; one lower-case accented
        // letter (E0-FF, or 9A, 9D, 9E alone) breaks it.
        {"Windows-1250 that happens to be valid UTF-8",
         "\xDA\x8E"
         "AS",
         u"\u068E"
         "AS"},
        {"a surrogate written as UTF-8 is not valid", "\xED\xA0\x80", u"<ED><A0><80>"},
        {"NUL ends the text before the choice", "a\0\xF8"s, u"<61>"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(plat::decodeText(row.bytes, &markedCodePage) == row.text);
    }
}

TEST_CASE("loads relative to the working directory")
{
    WorkingDirectory tmp;
    fs::create_directory("sub");
    const std::string bytes = Utf8Mark + utf8(Czech1 + u"\r\n" + Czech2 + u"\r\n");
    writeFile("sub/Text.txt", bytes);
    writeFile("Text.txt", "jiný soubor");

    const StringList czechLines{Czech1, Czech2, u""};
    CHECK(plat::loadTextFileLines(u"sub/Text.txt") == czechLines);
    CHECK(plat::loadTextFileLines(u16(tmp.path() / "sub/Text.txt")) == czechLines);

    // The working directory decides, not where the file was first found.
    fs::current_path(tmp.path() / "sub");
    CHECK(plat::loadTextFileLines(u"Text.txt") == czechLines);

    // Large enough to need more than one read.
    std::string big = Utf8Mark;
    StringList bigLines;
    for (int n = 0; n < 5000; ++n) {
        const std::u16string line = u"řádek číslo " + plat::toString(n);
        big += utf8(line) + "\r\n";
        bigLines.push_back(line);
    }
    bigLines.push_back(u"");
    writeFile("Velky.txt", big);
    CHECK(plat::loadTextFileLines(u"Velky.txt") == bigLines);

    writeFile("Prazdny.txt", "");
    CHECK(plat::loadTextFileLines(u"Prazdny.txt") == StringList());
}

TEST_CASE("open failures")
{
    enum class Setup { Nothing, Folder, File, UnreadableFile, Fifo, Socket, DeviceLink, OverLimit };
    struct Row {
        const char *name;
        Setup setup;
        std::u16string fileName;
        std::u16string shownPath; // relative to the working directory
        std::u16string reason;
    };
    const std::u16string missing = u"No such file or directory";
    const Row rows[] = {
        {"missing file", Setup::Nothing, u"StPoleInstr.txt", u"StPoleInstr.txt", missing},
        {"missing folder on the way", Setup::Nothing, u"chybi/StPoleNapoveda1.txt",
         u"chybi/StPoleNapoveda1.txt", missing},
        {"dot segments are cleaned", Setup::Folder, u"./slozka/../chybi.txt", u"chybi.txt",
         missing},
        {"folder", Setup::Folder, u"slozka", u"slozka", u"Is a directory"},
        {"folder with trailing slash", Setup::Folder, u"slozka/", u"slozka", u"Is a directory"},
        {"file used as a folder", Setup::File, u"soubor.txt/x.txt", u"soubor.txt/x.txt",
         u"Not a directory"},
        {"unreadable file", Setup::UnreadableFile, u"soubor.txt", u"soubor.txt",
         u"Permission denied"},
#ifndef _WIN32
        // Only regular files are read, and opening never waits.
        {"FIFO", Setup::Fifo, u"soubor.txt", u"soubor.txt", u"No such device or address"},
        {"socket", Setup::Socket, u"soubor.txt", u"soubor.txt", u"No such device or address"},
        {"link to a device", Setup::DeviceLink, u"soubor.txt", u"soubor.txt", u"No such device"},
#endif
        {"one byte over 8 MiB", Setup::OverLimit, u"soubor.txt", u"soubor.txt", u"File too large"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        WorkingDirectory tmp;
        switch (row.setup) {
        case Setup::Nothing:
            break;
        case Setup::Folder:
            fs::create_directory("slozka");
            break;
        case Setup::File:
            writeFile("soubor.txt", "text");
            break;
        case Setup::UnreadableFile:
#ifdef _WIN32
            continue;
#else
            // Permission checks do not apply to root.
            if (::geteuid() == 0)
                continue;
#endif
            writeFile("soubor.txt", "text");
            fs::permissions("soubor.txt", fs::perms::none);
            break;
        case Setup::Fifo:
#ifndef _WIN32
            REQUIRE(::mkfifo("soubor.txt", 0644) == 0);
#endif
            break;
        case Setup::Socket: {
#ifndef _WIN32
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            REQUIRE(fd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strcpy(address.sun_path, "soubor.txt");
            const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address),
                                     sizeof address);
            ::close(fd);
            REQUIRE(bound == 0);
#endif
            break;
        }
        case Setup::DeviceLink:
            fs::create_symlink("/dev/zero", "soubor.txt");
            break;
        case Setup::OverLimit:
            writeFile("soubor.txt", std::string(plat::MaxTextFileSize + 1, 'a'));
            break;
        }

        const std::u16string fullPath = u16(tmp.path()) + u'/' + row.shownPath;
        const std::u16string expected = u"Cannot open file \"" + fullPath + u"\". " + row.reason;
        try {
            const StringList lines = plat::loadTextFileLines(row.fileName);
            FAIL("no error; read " << lines.size() << " lines");
        } catch (const plat::FileOpenError &e) {
            CHECK(e.message() == expected);
        }
    }
}

// Exactly 8 MiB is read whole: the size check never cuts a file short.
TEST_CASE("reads up to the limit")
{
    WorkingDirectory tmp;
    std::string bytes(plat::MaxTextFileSize, 'x');
    bytes.back() = 'y';
    writeFile("presne.txt", bytes);
    const std::u16string text = plat::loadTextFile(u"presne.txt");
    CHECK(text.size() == bytes.size());
    CHECK(text.back() == u'y');
}

#ifndef _WIN32
// The size the system reports is not trusted alone: a file under /proc
// reports 0 bytes and still has text.
TEST_CASE("reads what is there, not what the size says")
{
    const std::string bytes = plat::readFile(u"/proc/self/status");
    CHECK(bytes.find("Name:") != std::string::npos);
}

// A working folder whose name is not UTF-8 (Windows-1250 bytes of "příklady")
// still holds its files: they are opened relative to it.
TEST_CASE("working folder with a name that is not UTF-8")
{
    WorkingDirectory tmp;
    const std::string folder = "p\xF8\xEDklady";
    REQUIRE(::mkdir(folder.c_str(), 0755) == 0);
    REQUIRE(::chdir(folder.c_str()) == 0);
    writeFile("StPoleInstr.txt", "Pole\r\nje");
    CHECK(plat::loadTextFileLines(u"StPoleInstr.txt") == StringList{u"Pole", u"je"});
    try {
        plat::loadTextFileLines(u"chybi.txt");
        FAIL("no error");
    } catch (const plat::FileOpenError &e) {
        // The name for display only: each bad byte as U+FFFD.
        CHECK(e.message()
              == u"Cannot open file \"" + u16(tmp.path())
                     + u"/p\uFFFD\uFFFDklady/chybi.txt\". No such file or directory");
    }
    REQUIRE(::chdir(tmp.path().c_str()) == 0);
}

// A working folder removed while in use: nothing is read from elsewhere (not
// from the root of the file system), and the message names the folder it was.
TEST_CASE("deleted working folder")
{
    WorkingDirectory tmp;
    fs::create_directory("smazana");
    fs::current_path("smazana");
    writeFile("StPoleInstr.txt", "text");
    fs::remove("StPoleInstr.txt");
    REQUIRE(::rmdir((tmp.path() / "smazana").c_str()) == 0);
    try {
        plat::loadTextFileLines(u"StPoleInstr.txt");
        FAIL("no error");
    } catch (const plat::FileOpenError &e) {
        CHECK(e.message()
              == u"Cannot open file \"" + u16(tmp.path())
                     + u"/smazana (deleted)/StPoleInstr.txt\". No such file or directory");
    }
    fs::current_path(tmp.path());
}
#endif

// The files beside the program are kept as UTF-8 with the mark and CR LF line
// ends, so that they read the same wherever they are opened.
TEST_CASE("shipped data files")
{
    const char *dataDir = std::getenv("STPOLE_DATA_DIR");
    if (!dataDir || !*dataDir) {
        MESSAGE("STPOLE_DATA_DIR is not set");
        return;
    }
    for (const char *name : {"StPoleInstr.txt", "StPoleNapoveda1.txt"}) {
        CAPTURE(name);
        std::ifstream f(fs::path(dataDir) / name, std::ios::binary);
        REQUIRE(f.good());
        const std::string bytes((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
        CHECK(bytes.starts_with(Utf8Mark));
        CHECK(bytes.find('\0') == std::string::npos);
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            if (bytes[k] == '\r')
                CHECK_MESSAGE((k + 1 < bytes.size() && bytes[k + 1] == '\n'), "CR without LF");
            if (bytes[k] == '\n')
                CHECK_MESSAGE((k > 0 && bytes[k - 1] == '\r'), "LF without CR");
        }

        const fs::path previous = fs::current_path();
        fs::current_path(dataDir);
        const StringList lines = plat::loadTextFileLines(plat::fromUtf8(name));
        fs::current_path(previous);
        CHECK(!lines.empty());
        for (const std::u16string &line : lines) {
            CAPTURE(plat::toUtf8(line));
            CHECK(line.find(u'\uFFFD') == std::u16string::npos);
            CHECK(line.find(u'\uFEFF') == std::u16string::npos);
            CHECK((!line.ends_with(u' ') && line.find(u'\t') == std::u16string::npos));
        }
    }
}
