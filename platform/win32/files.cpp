// Text files on Windows: CreateFileW with read sharing only, so a file that
// another program holds open for writing fails, as the lesson expects; the
// reason is the system's own wording, in the system's language.
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/win32/win32.h"

#include <algorithm>
#include <string>

namespace plat {

namespace {

// Larger files are refused: the memos are for a page or two of text.
constexpr auto SizeLimit = static_cast<LONGLONG>(MaxTextFileSize);

String describeError(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    String reason = length && buffer ? win32::fromWide(buffer, length) : String();
    if (buffer)
        LocalFree(buffer);
    // Without the trailing punctuation that the error box would double.
    while (!reason.empty()) {
        const char16_t last = reason.back();
        if (last != u'.' && last != u' ' && last != u'\r' && last != u'\n')
            break;
        reason.pop_back();
    }
    // A system without wording for the code (Wine has none for a file that
    // is too large) still gets a reason, never an empty one.
    if (reason.empty())
        reason = code == ERROR_FILE_TOO_LARGE ? String(u"The file is too large")
                                              : u"System error " + toString(code);
    return reason;
}

// The full path the message shows: the working folder joined with the name.
String fullPath(const std::wstring &name)
{
    const DWORD needed = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (!needed)
        return win32::fromWide(name.data(), name.size());
    std::wstring full(needed, L'\0');
    const DWORD got = GetFullPathNameW(name.c_str(), needed, full.data(), nullptr);
    return win32::fromWide(full.data(), got < needed ? got : 0);
}

[[noreturn]] void failOpen(const std::wstring &name, DWORD code)
{
    throw fileOpenError(fullPath(name), describeError(code));
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { CloseHandle(handle_); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

std::string readFile(const String &fileName)
{
    const std::wstring name = win32::wide(fileName);
    HANDLE opened = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        failOpen(name, GetLastError());
    const Handle file(opened);

    // Only a file on disk: a pipe or a device could block or never end.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        failOpen(name, ERROR_CANT_ACCESS_FILE);
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        failOpen(name, GetLastError());
    if (size.QuadPart > SizeLimit)
        failOpen(name, ERROR_FILE_TOO_LARGE);

    // Read straight into a buffer of the size the file has, in large
    // pieces: growing a string piece by piece copied 8 MiB several times
    // over. The size may change while the file is read; at most one byte
    // past the limit is read whatever it said.
    std::string bytes(static_cast<std::size_t>(size.QuadPart) + 1, '\0');
    constexpr std::size_t Piece = std::size_t(1) << 20;
    std::size_t held = 0;
    for (;;) {
        if (held == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, static_cast<std::size_t>(SizeLimit) + 1));
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - held, Piece));
        if (!ReadFile(file.get(), bytes.data() + held, wanted, &got, nullptr))
            failOpen(name, GetLastError());
        if (got == 0)
            break;
        held += got;
        if (static_cast<LONGLONG>(held) > SizeLimit)
            failOpen(name, ERROR_FILE_TOO_LARGE);
    }
    bytes.resize(held);
    return bytes;
}

String systemCodePage(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    // Every byte sequence means something in the ANSI code page (or becomes
    // its default character), so this never fails.
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                           nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            length);
    return win32::fromWide(text.data(), text.size());
}

} // namespace plat
