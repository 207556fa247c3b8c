#include "platform/errors.h"
#include "platform/textfile.h"

#include "support/doctest_text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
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
            const fs::path candidate =
                fs::temp_directory_path() / ("tst_textfile-" + std::to_string(entropy()));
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

TEST_CASE("decodes lines")
{
    struct Row {
        const char *name;
        std::string bytes;
        StringList lines;
    };
    const std::u16string czech = Czech1 + u"\r\n" + Czech2 + u"\r\n";
    const StringList czechLines{Czech1, Czech2};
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

        {"final CR LF adds no line", "a\r\nb\r\n", {u"a", u"b"}},
        {"final LF adds no line", "a\nb\n", {u"a", u"b"}},
        {"final CR adds no line", "a\rb\r", {u"a", u"b"}},
        {"blank last line kept", "a\r\n\r\n", {u"a", u""}},
        {"line end only", "\r\n", {u""}},
        {"spaces kept", "  a \r\n ", {u"  a ", u" "}},

        {"empty file", "", {}},
        {"UTF-8 mark only", Utf8Mark, {}},
        {"UTF-16 LE mark only", Utf16LeMark, {}},
        {"UTF-16 BE mark only", Utf16BeMark, {}},

        {"NUL ends the text", "a\r\nb\0c\r\nd"s, {u"a", u"b"}},
        {"NUL first", "\0abc"s, {}},
        {"NUL right after a line end", "a\r\n\0b"s, {u"a"}},
        {"NUL after UTF-8 mark", Utf8Mark + "ž\0x"s, {u"ž"}},
        {"NUL in UTF-16 LE", Utf16LeMark + utf16(u"ab", false) + "\0\0"s + utf16(u"cd", false),
         {u"ab"}},
        // A zero byte inside a UTF-16 character is no NUL character.
        {"UTF-16 BE zero high bytes", Utf16BeMark + "\0a\0\r\0\n\0b"s, {u"a", u"b"}},

        // The whole text survives a bad sequence: each one becomes U+FFFD.
        {"invalid byte after UTF-8 mark", Utf8Mark + "Pole\xFF\r\nkonec",
         {u"Pole" + Replacement, u"konec"}},
        {"lone continuation byte after UTF-8 mark", Utf8Mark + "a\x80z",
         {u"a" + Replacement + u"z"}},
        {"cut sequence at the end after UTF-8 mark", Utf8Mark + "ab\xC5", {u"ab" + Replacement}},
        {"invalid byte without mark", "a\xFF" "b", {u"a" + Replacement + u"b"}},
        {"cut sequence at the end without mark", "a\r\nb\xE2\x82",
         {u"a", u"b" + Replacement + Replacement}},

        {"odd UTF-16 LE", Utf16LeMark + "a\0b"s, {u"a" + Replacement}},
        {"odd UTF-16 BE", Utf16BeMark + "\0a\0"s, {u"a" + Replacement}},
        {"UTF-16 LE mark and one byte", Utf16LeMark + "x", {Replacement}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(plat::decodeTextLines(row.bytes) == row.lines);
    }
}

TEST_CASE("loads relative to the working directory")
{
    WorkingDirectory tmp;
    fs::create_directory("sub");
    const std::string bytes = Utf8Mark + utf8(Czech1 + u"\r\n" + Czech2 + u"\r\n");
    writeFile("sub/Text.txt", bytes);
    writeFile("Text.txt", "jiný soubor");

    CHECK(plat::loadTextFileLines(u"sub/Text.txt") == StringList{Czech1, Czech2});
    CHECK(plat::loadTextFileLines(u16(tmp.path() / "sub/Text.txt")) == StringList{Czech1, Czech2});

    // The working directory decides, not where the file was first found.
    fs::current_path(tmp.path() / "sub");
    CHECK(plat::loadTextFileLines(u"Text.txt") == StringList{Czech1, Czech2});

    // Large enough to need more than one read.
    std::string big = Utf8Mark;
    StringList bigLines;
    for (int n = 0; n < 5000; ++n) {
        const std::u16string line = u"řádek číslo " + plat::toString(n);
        big += utf8(line) + "\r\n";
        bigLines.push_back(line);
    }
    writeFile("Velky.txt", big);
    CHECK(plat::loadTextFileLines(u"Velky.txt") == bigLines);

    writeFile("Prazdny.txt", "");
    CHECK(plat::loadTextFileLines(u"Prazdny.txt") == StringList());
}

TEST_CASE("open failures")
{
    enum class Setup { Nothing, Folder, File, UnreadableFile };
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
        {"dot segments are cleaned", Setup::Folder, u"./slozka/../chybi.txt", u"chybi.txt", missing},
        {"folder", Setup::Folder, u"slozka", u"slozka", u"Is a directory"},
        {"folder with trailing slash", Setup::Folder, u"slozka/", u"slozka", u"Is a directory"},
        {"file used as a folder", Setup::File, u"soubor.txt/x.txt", u"soubor.txt/x.txt",
         u"Not a directory"},
        {"unreadable file", Setup::UnreadableFile, u"soubor.txt", u"soubor.txt",
         u"Permission denied"},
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
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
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
