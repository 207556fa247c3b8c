// Text files on Linux: POSIX calls rather than a toolkit's file class, so
// that the reason in the message is the system's own wording for the failing
// call.
#include "platform/files.h"

#include "platform/errors.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace plat {

namespace {

// The system's wording, without the trailing punctuation that the error box
// would otherwise double.
String describeError(int code)
{
    String reason = fromUtf8(std::strerror(code));
    while (!reason.empty()) {
        const char16_t last = reason.back();
        if (last != u'.' && last != u' ' && last != u'\r' && last != u'\n')
            break;
        reason.pop_back();
    }
    return reason;
}

// The working folder's name as the system has it. A removed folder has no
// name any more; the kernel still knows the one it had, with " (deleted)".
std::string workingFolderName()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            const ssize_t got = ::readlink("/proc/self/cwd", buffer.data(), buffer.size());
            return got > 0 ? std::string(buffer.data(), std::size_t(got)) : std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

// The absolute path with "." and ".." segments and doubled or trailing
// slashes removed, without resolving links: the path the message shows. The
// file itself is opened relative to the working folder, never by this path.
std::string cleanAbsolutePath(const std::string &name)
{
    std::string full = name;
    if (full.empty() || full.front() != '/')
        full = workingFolderName() + '/' + name;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos)
            end = full.size();
        const std::string part = full.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string clean;
    for (const std::string &part : parts)
        clean += '/' + part;
    return clean.empty() ? "/" : clean;
}

// The folder's name need not be valid UTF-8: each bad byte shows as U+FFFD.
[[noreturn]] void failOpen(const std::string &name, int code)
{
    throw fileOpenError(fromUtf8(cleanAbsolutePath(name)), describeError(code));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { ::close(fd_); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Anything but a regular file is refused before a byte is read: a FIFO would
// wait for a writer, a device may never end.
int fileTypeError(mode_t mode)
{
    if (S_ISREG(mode))
        return 0;
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return ENODEV;
    return ENXIO; // FIFO or socket: what open() itself says for a socket
}

} // namespace

std::string readFile(const String &fileName)
{
    const std::string name = toUtf8(fileName);
    // Relative to the working folder itself, so a folder whose name has
    // changed, was removed or is not valid text is still the one meant.
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    int fd;
    do {
        fd = ::openat(AT_FDCWD, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        failOpen(name, errno);
    const FileDescriptor file(fd);

    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        failOpen(name, errno);
    if (const int error = fileTypeError(info.st_mode))
        failOpen(name, error);
    const std::size_t limit = MaxTextFileSize;
    if (info.st_size > 0 && std::size_t(info.st_size) > limit)
        failOpen(name, EFBIG);

    // The size fstat gives is only a hint (a file may grow while it is read,
    // or report 0 like the files under /proc): read one byte past the limit
    // to tell a file that is too large.
    const std::size_t hint = info.st_size > 0 ? std::size_t(info.st_size) : 0;
    std::string bytes(std::min(limit + 1, hint + 1), '\0');
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > limit)
                break;
            bytes.resize(std::min(limit + 1, std::max<std::size_t>(have * 2, 65536)));
        }
        const ssize_t got = ::read(file.get(), bytes.data() + have, bytes.size() - have);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failOpen(name, errno);
        }
        have += std::size_t(got);
    }
    if (have > limit)
        failOpen(name, EFBIG);
    bytes.resize(have);
    return bytes;
}

String systemCodePage(std::string_view bytes)
{
    return decodeWindows1250(bytes);
}

} // namespace plat
