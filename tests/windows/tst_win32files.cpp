// Reading the data files on Windows: what opens, what fails and with which
// message, and how bytes without a mark are read. Runs under Wine in the
// Windows stage of ./test.sh.
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/textfile.h"

#include "support/doctest_text.h"

#include <doctest/doctest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

// A folder of its own that is the working folder while a test runs, since
// the program names its files relative to the working folder.
class WorkingFolder {
public:
    WorkingFolder()
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"stpole-files-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(folder_.c_str(), nullptr);
        wchar_t previous[MAX_PATH];
        GetCurrentDirectoryW(MAX_PATH, previous);
        previous_ = previous;
        SetCurrentDirectoryW(folder_.c_str());
    }
    ~WorkingFolder()
    {
        SetCurrentDirectoryW(previous_.c_str());
        for (const wchar_t *name : {L"data.txt", L"big.txt"})
            DeleteFileW((folder_ + L"\\" + name).c_str());
        RemoveDirectoryW((folder_ + L"\\folder.txt").c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    // The full path as the message is to show it.
    std::u16string path(const wchar_t *name) const
    {
        wchar_t full[MAX_PATH];
        const DWORD length = GetFullPathNameW(name, MAX_PATH, full, nullptr);
        return std::u16string(reinterpret_cast<const char16_t *>(full), length);
    }

private:
    std::wstring folder_;
    std::wstring previous_;
};

void writeBytes(const wchar_t *name, const std::string &bytes)
{
    HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    REQUIRE(file != INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    REQUIRE(written == bytes.size());
}

// The message for a file that cannot be opened, split into its path and the
// system's reason.
struct OpenFailure {
    std::u16string path;
    std::u16string reason;
};

OpenFailure failureOf(const char16_t *name)
{
    try {
        plat::readFile(name);
    } catch (const plat::FileOpenError &e) {
        const std::u16string &m = e.message();
        const std::u16string head = u"Cannot open file \"";
        const std::size_t close = m.find(u"\". ");
        if (m.rfind(head, 0) != 0 || close == std::u16string::npos)
            return {m, u"(not the expected shape)"};
        return {m.substr(head.size(), close - head.size()), m.substr(close + 3)};
    }
    return {u"", u"(opened)"};
}

// What the system says for an error code, without the trailing full stop,
// blanks and line breaks, or the program's stand-in where it has no words.
std::u16string systemWording(DWORD code)
{
    wchar_t text[1024] = {};
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, code, 0, text, 1024, nullptr);
    while (length > 0
           && (text[length - 1] == L'.' || text[length - 1] == L' ' || text[length - 1] == L'\r'
               || text[length - 1] == L'\n'))
        --length;
    if (length == 0)
        return u"System error " + plat::toString(static_cast<int>(code));
    return std::u16string(reinterpret_cast<const char16_t *>(text), length);
}

// The reason as the box is to show it: the system's own, without the
// full stop, blanks and line breaks it ends with.
void checkReason(const std::u16string &reason)
{
    CHECK_FALSE(reason.empty());
    if (!reason.empty()) {
        const char16_t last = reason.back();
        CHECK(last != u'.');
        CHECK(last != u' ');
        CHECK(last != u'\r');
        CHECK(last != u'\n');
    }
}

} // namespace

TEST_CASE("files that open")
{
    const WorkingFolder folder;

    SUBCASE("a file read whole, bytes as they are")
    {
        const std::string bytes = std::string("a\r\nb\0c", 6) + "\xEF\xBB\xBF";
        writeBytes(L"data.txt", bytes);
        CHECK(plat::readFile(u"data.txt") == bytes);
    }
    SUBCASE("an empty file")
    {
        writeBytes(L"data.txt", "");
        CHECK(plat::readFile(u"data.txt").empty());
    }
    SUBCASE("a file another program reads: reading is shared")
    {
        writeBytes(L"data.txt", "shared");
        HANDLE other = CreateFileW(L"data.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        REQUIRE(other != INVALID_HANDLE_VALUE);
        CHECK(plat::readFile(u"data.txt") == "shared");
        CloseHandle(other);
    }
    SUBCASE("exactly the size limit")
    {
        const std::string bytes(8 * 1024 * 1024, 'x');
        writeBytes(L"big.txt", bytes);
        CHECK(plat::readFile(u"big.txt").size() == bytes.size());
    }
}

TEST_CASE("files that fail, with the full path and the system's reason")
{
    const WorkingFolder folder;

    SUBCASE("missing")
    {
        const OpenFailure failure = failureOf(u"data.txt");
        CHECK(failure.path == folder.path(L"data.txt"));
        checkReason(failure.reason);
    }
    SUBCASE("a folder")
    {
        CreateDirectoryW(L"folder.txt", nullptr);
        const OpenFailure failure = failureOf(u"folder.txt");
        CHECK(failure.path == folder.path(L"folder.txt"));
        checkReason(failure.reason);
    }
    SUBCASE("held open for writing by another program")
    {
        writeBytes(L"data.txt", "busy");
        HANDLE writer = CreateFileW(L"data.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        REQUIRE(writer != INVALID_HANDLE_VALUE);
        const OpenFailure failure = failureOf(u"data.txt");
        CloseHandle(writer);
        CHECK(failure.path == folder.path(L"data.txt"));
        checkReason(failure.reason);
        // Closed again, the same file reads.
        CHECK(plat::readFile(u"data.txt") == "busy");
    }
    SUBCASE("a pipe, which is no file on disk: refused at once, in the system's words")
    {
        HANDLE pipe = CreateNamedPipeW(L"\\\\.\\pipe\\stpole-files", PIPE_ACCESS_OUTBOUND,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
        REQUIRE(pipe != INVALID_HANDLE_VALUE);
        const OpenFailure failure = failureOf(u"\\\\.\\pipe\\stpole-files");
        CloseHandle(pipe);
        CHECK(failure.path == u"\\\\.\\pipe\\stpole-files");
        CHECK(failure.reason == systemWording(ERROR_CANT_ACCESS_FILE));
    }
    SUBCASE("a device, which never ends: refused at once, in the system's words")
    {
        const OpenFailure failure = failureOf(u"\\\\.\\NUL");
        CHECK(failure.path == u"\\\\.\\NUL");
        CHECK(failure.reason == systemWording(ERROR_CANT_ACCESS_FILE));
    }
    SUBCASE("one byte over the size limit")
    {
        writeBytes(L"big.txt", std::string(8 * 1024 * 1024 + 1, 'x'));
        const OpenFailure failure = failureOf(u"big.txt");
        CHECK(failure.path == folder.path(L"big.txt"));
        checkReason(failure.reason);
    }
    SUBCASE("the missing file and the file over the limit give different reasons")
    {
        writeBytes(L"big.txt", std::string(8 * 1024 * 1024 + 1, 'x'));
        CHECK(failureOf(u"big.txt").reason != failureOf(u"data.txt").reason);
    }
}

TEST_CASE("bytes without a mark are read in the ANSI code page and never fail")
{
    // What the byte E8 is in the code pages a Czech or Western school PC
    // runs with.
    struct Row {
        UINT codePage;
        char16_t e8;
    };
    const Row rows[] = {{1250, u'\u010D'}, {1252, u'\u00E8'}, {1251, u'\u0438'}};
    const UINT acp = GetACP();
    for (const Row &row : rows) {
        if (row.codePage != acp)
            continue;
        CAPTURE(row.codePage);
        CHECK(plat::systemCodePage("a\xE8z") == std::u16string{u'a', row.e8, u'z'});
    }
    CHECK(plat::systemCodePage("") == u"");
    // No byte sequence is rejected: each byte gives one character.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    if (acp == 1250 || acp == 1251 || acp == 1252)
        CHECK(plat::systemCodePage(all).size() == all.size());
    else
        CHECK_FALSE(plat::systemCodePage(all).empty());
}

TEST_CASE("a data file without a mark shows in the ANSI code page, lines split")
{
    const WorkingFolder folder;
    writeBytes(L"data.txt", "one\r\ntwo\nthree\rfour");
    CHECK(plat::loadTextFileLines(u"data.txt")
          == plat::StringList{u"one", u"two", u"three", u"four"});
}

// Notepad saves UTF-8 without a mark; older editors save in the code page.
TEST_CASE("a data file without a mark: UTF-8 when it is, otherwise the ANSI code page")
{
    const WorkingFolder folder;
    const std::u16string czech = u"Příliš žluťoučký kůň";
    const std::string czech1250 = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2";
    // Windows' own conversions are the oracle for what a code page holds.
    const auto fromCodePage = [](UINT codePage, const std::string &bytes) {
        const int n = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()),
                                          nullptr, 0);
        std::wstring text(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            n);
        return std::u16string(text.begin(), text.end());
    };
    // A text with letters beyond ASCII that the machine's code page has.
    std::u16string local;
    std::string localBytes;
    for (const std::u16string &sample :
         {czech, std::u16string(u"café déjà vu"), std::u16string(u"Привет мир"),
          std::u16string(u"Γειά σου")}) {
        const std::wstring wide(sample.begin(), sample.end());
        BOOL lossy = FALSE;
        const int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                          static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                          &lossy);
        std::string bytes(static_cast<std::size_t>(n), '\0');
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                            static_cast<int>(wide.size()), bytes.data(), n, nullptr, &lossy);
        if (!lossy) {
            local = sample;
            localBytes = bytes;
            break;
        }
    }
    struct Row {
        const char *name;
        std::string bytes;
        std::u16string text;
    };
    std::vector<Row> rows = {
        {"Czech in UTF-8 without a mark", plat::toUtf8(czech), czech},
        {"Czech in Windows-1250, in the ANSI code page", czech1250,
         fromCodePage(CP_ACP, czech1250)},
        {"pure ASCII", "Pole a index", u"Pole a index"},
        // DA 8E 41 53 is "ÚŽAS" in Windows-1250 and valid UTF-8 too.
        {"Windows-1250 that happens to be valid UTF-8",
         "\xDA\x8E"
         "AS",
         u"\u068E"
         "AS"},
    };
    if (!local.empty())
        rows.push_back({"the machine's code page", localBytes, local});
    MESSAGE("ANSI code page " << GetACP());
    if (GetACP() == 1250)
        CHECK(fromCodePage(CP_ACP, czech1250) == czech);
    for (const Row &row : rows) {
        CAPTURE(row.name);
        writeBytes(L"data.txt", row.bytes);
        CHECK(plat::loadTextFileLines(u"data.txt") == plat::StringList{row.text});
    }
}
