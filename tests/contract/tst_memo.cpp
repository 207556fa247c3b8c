// The memo's lines: set, appended, shown over other lines, loaded from a
// file with or without a final line end, and a file that cannot be opened.
#include "contract/fixture.h"

#include "platform/errors.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One memo on the fixture's form, shared by all rows of a case. The base class is built first, so
// the form exists when the memo's initializer runs, and the memo exists before the constructor
// body places it.
struct MemoFixture : contract::WindowFixture {
    MemoFixture() { memo->setBounds(plat::Rect{10, 10, 300, 200}); }
    plat::Memo *memo = new plat::Memo(&form);
};

// Line feeds go between lines only, so {a, ""} gives "a\n" while {a} gives "a". An empty list and
// a list of one empty line both give an empty text.
plat::String joined(const plat::StringList &lines)
{
    plat::String text;
    for (std::size_t n = 0; n < lines.size(); ++n)
        text += (n ? u"\n" : u"") + lines[n];
    return text;
}

// A file in the working folder for the length of one row.
struct ScratchFile {
    ScratchFile(const std::string &name, const std::string &bytes) : path(name)
    {
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before a memo loads them. Binary mode keeps CR and LF exactly as the row spells them.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Runs on an early return, on `continue` and when a REQUIRE throws, so the next row starts
    // without the file.
    ~ScratchFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// How a port that opens no file of the machine answers a name: as a file
// that is not there, named by the folder it reads from, and the memo keeps
// its lines.
void checkRefused(plat::Memo &memo, const plat::String &name)
{
    const plat::StringList before = memo.lines();
    // Without the flag, a load that raised nothing would skip the handler and its checks
    // unnoticed.
    bool raised = false;
    try {
        memo.loadFromFile(name);
    } catch (const plat::FileOpenError &e) {
        raised = true;
        CAPTURE(e.message());
        // The marked part of the message must be the folder and the name joined directly, so any
        // separator has to come from fileFolder() itself.
        CHECK(e.message().substr(e.outsideFrom(), e.outsideLength()) == contract::fileFolder() + name);
    }
    CHECK(raised);
    CHECK(memo.lines() == before);
}

} // namespace

TEST_CASE_FIXTURE(MemoFixture, "memo: lines set, added and shown")
{
    using plat::StringList;
    struct Row {
        const char *what;
        StringList set;
        StringList added;
        StringList after;
    };
    const Row rows[] = {
        {"one line", {u"a"}, {}, {u"a"}},
        {"lines", {u"a", u"b", u"c"}, {}, {u"a", u"b", u"c"}},
        {"an empty last line stays", {u"a", u""}, {}, {u"a", u""}},
        {"empty lines inside", {u"a", u"", u"", u"b"}, {}, {u"a", u"", u"", u"b"}},
        {"a line added", {u"a"}, {u"b"}, {u"a", u"b"}},
        {"an empty line added", {u"a"}, {u""}, {u"a", u""}},
        {"lines added", {u"x"}, {u"y", u"z"}, {u"x", u"y", u"z"}},
        {"Czech and a long line",
         {u"Počátek index", std::u16string(500, u'ž')},
         {},
         {u"Počátek index", std::u16string(500, u'ž')}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        memo->setLines(row.set);
        for (const plat::String &line : row.added)
            memo->addLine(line);
        contract::settle();
        // Checked twice: the lines the memo reports and the text it displays, which could differ.
        CHECK(memo->lines() == row.after);
        CHECK(contract::shownText(*memo) == joined(row.after));
    }
}

TEST_CASE_FIXTURE(MemoFixture, "memo: a listing shown over another ends exact")
{
    using plat::StringList;
    struct Row {
        const char *what;
        StringList before;
        StringList shown;
    };
    // Several rows differ only at the very end: {a} and {a, ""} are "a" against "a\n", and "ab"
    // grown to "abc" shares its whole start with the new line.
    const Row rows[] = {
        {"the same", {u"a", u"b"}, {u"a", u"b"}},
        {"a new tail", {u"a", u"b", u"c"}, {u"a", u"b", u"x", u"y"}},
        {"shorter", {u"a", u"b", u"c"}, {u"a"}},
        {"longer", {u"a"}, {u"a", u"b", u"c"}},
        {"the first line differs", {u"a", u"b"}, {u"z", u"b"}},
        {"a line grown at its end", {u"ab", u"c"}, {u"abc", u"c"}},
        {"an empty last line added", {u"a"}, {u"a", u""}},
        {"an empty last line taken away", {u"a", u""}, {u"a"}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        memo->setLines(row.before);
        memo->showLines(row.shown);
        contract::settle();
        CHECK(memo->lines() == row.shown);
        CHECK(contract::shownText(*memo) == joined(row.shown));
    }
}

namespace {

// The text with its line feeds taken out.
plat::String withoutLineFeeds(plat::String text)
{
    // The text is taken by value, so erasing in place leaves the caller's copy whole.
    std::erase(text, u'\n');
    return text;
}

// The longest line the memo shows.
std::size_t longestShownLine(const plat::String &shown)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (char16_t c : shown) {
        // Counts UTF-16 units, so a character outside the basic plane counts as two. For "ab\nc"
        // the run goes 1, 2, 0, 1 and the longest is 2.
        run = c == u'\n' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Adds whole pieces until the size is reached, then cuts to it exactly: "abc" to 7 grows to 9 and
// ends as "abcabca". The piece must not be empty, or the loop would not end.
plat::String repeated(const plat::String &piece, std::size_t size)
{
    plat::String text;
    while (text.size() < size)
        text += piece;
    text.resize(size);
    return text;
}

} // namespace

TEST_CASE_FIXTURE(MemoFixture, "memo: long lines are shown in blocks and copied exactly")
{
    using plat::StringList;
    // Each of these takes two UTF-16 units, so the line is 6000 units long and needs at least
    // three shown lines under the limit of 2048.
    plat::String pairs;
    for (int n = 0; n < 3000; ++n)
        pairs += u"\U0001F600";
    struct Row {
        const char *what;
        StringList lines;
    };
    const Row rows[] = {
        {"one line of words", {repeated(u"Počáteční index pole ", 100000)}},
        {"one line without a space", {plat::String(30000, u'x')}},
        {"short lines round long ones",
         {u"a", repeated(u"slovo ", 9000), u"", plat::String(5000, u'9'), u"b"}},
        {"characters outside the basic plane", {pairs}},
        {"a letter and its accents", {u"e" + plat::String(6000, u'\u0301')}},
        {"many short lines", StringList(20000, u"řádek")},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        const plat::String text = joined(row.lines);
        memo->setLines(row.lines);
        contract::settle();
        CHECK(memo->lines() == row.lines);
        // What is shown is the text, broken into lines of bounded length.
        const plat::String shown = contract::shownText(*memo);
        // Line feeds are dropped on both sides because the display adds breaks of its own. The
        // copied text is compared whole, so none of those added breaks may reach it.
        CHECK(withoutLineFeeds(shown) == withoutLineFeeds(text));
        CHECK(longestShownLine(shown) <= 2048);
        CHECK(contract::copiedText(*memo) == text);
    }
}

TEST_CASE_FIXTURE(MemoFixture, "memo: a file of one long line is shown and copied exactly")
{
    const std::string line = plat::toUtf8(repeated(u"Počáteční index pole ", 200000));
    const ScratchFile file("contract-memo-long.txt", line + "\n");
    // Here the file does exist, yet a port that reads no files of the machine must still answer as
    // if it were missing.
    if (!contract::readsMachineFiles()) {
        checkRefused(*memo, u"contract-memo-long.txt");
        return;
    }
    memo->loadFromFile(u"contract-memo-long.txt");
    contract::settle();
    // The line feed written after the long line accounts for the empty second line.
    const plat::StringList lines{plat::fromUtf8(line), u""};
    CHECK(memo->lines() == lines);
    // Lines shown over it after it keep the rule.
    CHECK(contract::copiedText(*memo) == joined(lines));
    memo->showLines({u"var", u"a"});
    contract::settle();
    CHECK(memo->lines() == plat::StringList{u"var", u"a"});
    CHECK(contract::shownText(*memo) == u"var\na");
    memo->addLine(u"b");
    // Copied with no settle() after addLine(), so the added line has to be in the copy at once.
    CHECK(contract::copiedText(*memo) == u"var\na\nb");
}

TEST_CASE_FIXTURE(MemoFixture, "memo: a file's lines, with and without a final line end")
{
    using plat::StringList;
    struct Row {
        const char *what;
        std::string bytes;
        StringList lines;
    };
    // CR LF must count as one line end: taken as two, "a\r\nb\r\n" would give five lines instead
    // of three. In the last row the letters after the hex escapes are no hex digits, so they end
    // the escapes where intended.
    const Row rows[] = {
        {"no final line end", "a\nb", {u"a", u"b"}},
        {"a final LF leaves an empty last line", "a\nb\n", {u"a", u"b", u""}},
        {"a final CR LF", "a\r\nb\r\n", {u"a", u"b", u""}},
        {"a final CR", "a\rb\r", {u"a", u"b", u""}},
        {"two final line ends", "a\n\n", {u"a", u"", u""}},
        {"only a line end", "\n", {u"", u""}},
        {"UTF-8 with its mark", "\xEF\xBB\xBFPo\xC4\x8D\xC3\xA1tek\n", {u"Počátek", u""}},
    };
    for (const Row &row : rows) {
        INFO(std::string(row.what));
        const ScratchFile file("contract-memo.txt", row.bytes);
        // Gives the load something to replace, and gives checkRefused() a line that must survive.
        memo->setLines({u"before"});
        if (!contract::readsMachineFiles()) {
            checkRefused(*memo, u"contract-memo.txt");
            continue;
        }
        memo->loadFromFile(u"contract-memo.txt");
        contract::settle();
        CHECK(memo->lines() == row.lines);
        CHECK(contract::shownText(*memo) == joined(row.lines));
    }
}

TEST_CASE_FIXTURE(MemoFixture, "memo: a file that cannot be opened leaves it as it was")
{
    const plat::String name = u"contract-no-such-file.txt";
    // Were the file there, the load could succeed and the case would test nothing.
    REQUIRE_FALSE(std::filesystem::exists("contract-no-such-file.txt"));
    // The empty last line is part of what must survive the failed load.
    memo->setLines({u"kept", u""});
    bool raised = false;
    try {
        memo->loadFromFile(name);
    } catch (const plat::FileOpenError &e) {
        raised = true;
        const plat::String &message = e.message();
        CAPTURE(message);
        const plat::String before = u"Cannot open file \"";
        // rfind() from position 0 can match only at the start, so this asks whether the message
        // begins with the text.
        REQUIRE(message.rfind(before, 0) == 0);
        // The full path is the outside part, then the system's reason.
        REQUIRE(e.outsideFrom() == before.size());
        const plat::String path = message.substr(e.outsideFrom(), e.outsideLength());
        // Being longer than the bare name shows that something stands before it; the checks below
        // pin the name to the end and the folder to the start.
        CHECK(path.size() > name.size());
        CHECK(path.substr(path.size() - name.size()) == name);
        CHECK(path.rfind(contract::fileFolder(), 0) == 0);
        const plat::String rest = message.substr(e.outsideFrom() + e.outsideLength());
        REQUIRE(rest.rfind(u"\". ", 0) == 0);
        // Skips the closing quote, the full stop and the space, three characters the REQUIRE above
        // has just established.
        const plat::String reason = rest.substr(3);
        CHECK_FALSE(reason.empty());
        // The reason has to arrive trimmed: a single line with no full stop or space at its end.
        CHECK(reason.find_first_of(u"\r\n") == plat::String::npos);
        CHECK(reason.back() != u'.');
        CHECK(reason.back() != u' ');
    }
    CHECK(raised);
    CHECK(memo->lines() == plat::StringList{u"kept", u""});
}
