// Text files on Linux: POSIX calls rather than a toolkit's file class, so
// that the reason in the message is the system's own wording for the failing
// call.
#include "platform/files.h"

#include "platform/errors.h"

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

// The absolute path with "." and ".." segments and doubled or trailing
// slashes removed, without resolving links: the path the message shows.
std::string cleanAbsolutePath(const std::string &name)
{
    std::string full = name;
    if (full.empty() || full.front() != '/') {
        std::vector<char> buffer(4096);
        while (::getcwd(buffer.data(), buffer.size()) == nullptr && errno == ERANGE)
            buffer.resize(buffer.size() * 2);
        full = std::string(buffer.data()) + '/' + name;
    }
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

[[noreturn]] void failOpen(const std::string &path, int code)
{
    throw FileOpenError(u"Cannot open file \"" + fromUtf8(path) + u"\". " + describeError(code));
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

} // namespace

std::string readFile(const String &fileName)
{
    const std::string path = cleanAbsolutePath(toUtf8(fileName));

    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        failOpen(path, errno);
    const FileDescriptor file(fd);

    // A folder opens fine for reading here, yet it is no text file.
    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        failOpen(path, errno);
    if (S_ISDIR(info.st_mode))
        failOpen(path, EISDIR);

    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failOpen(path, errno);
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

String systemCodePage(std::string_view bytes)
{
    return fromUtf8(bytes);
}

} // namespace plat
