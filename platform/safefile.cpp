#include "platform/safefile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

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

int readRegularFile(const char *name, std::size_t limit, std::string &bytes)
{
    bytes.clear();
    // Relative to the working folder itself, so a folder whose name has
    // changed, was removed or is not valid text is still the one meant.
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    int fd;
    do {
        fd = ::openat(AT_FDCWD, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    const FileDescriptor file(fd);

    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        return errno;
    if (const int error = fileTypeError(info.st_mode))
        return error;
    if (info.st_size > 0 && std::size_t(info.st_size) > limit)
        return EFBIG;

    // The size fstat gives is only a hint (a file may grow while it is read,
    // or report 0 like the files under /proc): read one byte past the limit
    // to tell a file that is too large.
    const std::size_t hint = info.st_size > 0 ? std::size_t(info.st_size) : 0;
    bytes.resize(std::min(limit + 1, hint + 1));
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
            const int error = errno;
            bytes.clear();
            return error;
        }
        have += std::size_t(got);
    }
    if (have > limit) {
        bytes.clear();
        return EFBIG;
    }
    bytes.resize(have);
    return 0;
}

std::string workingFolderName()
{
    std::string name(PATH_MAX, '\0');
    if (::getcwd(name.data(), name.size()) != nullptr) {
        name.resize(std::char_traits<char>::length(name.c_str()));
        return name;
    }
    // A removed working folder has no name any more; the kernel still knows
    // the one it had.
    const ssize_t got = ::readlink("/proc/self/cwd", name.data(), name.size());
    if (got <= 0)
        return {};
    name.resize(std::size_t(got));
    return name;
}

} // namespace plat
