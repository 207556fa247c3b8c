#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

struct Mark {
    const char *bytes;
    qsizetype size;
    QStringConverter::Encoding encoding;
};

constexpr Mark kMarks[] = {
    {"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
    {"\xFF\xFE", 2, QStringConverter::Utf16LE},
    {"\xFE\xFF", 2, QStringConverter::Utf16BE},
};

QString decodeText(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::System;
    qsizetype skip = 0;
    for (const Mark &mark : kMarks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size))) {
            encoding = mark.encoding;
            skip = mark.size;
            break;
        }
    }
    QByteArrayView body = QByteArrayView(bytes).sliced(skip);
    // Qt's UTF-16 decoder drops a lone last byte in some states and keeps it
    // in others; cut it off here so it always shows as one U+FFFD.
    const bool utf16 = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    bool oddByte = false;
    if (utf16 && body.size() % 2 != 0) {
        body.chop(1);
        oddByte = true;
    }
    // Stateless: a UTF-8 sequence cut off at the end of the file becomes
    // U+FFFD instead of vanishing silently. ConvertInitialBom: only the one
    // mark consumed above is dropped, a second one right after it is text.
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless
                                         | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(body);
    if (oddByte)
        text.append(QChar(QChar::ReplacementCharacter));
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype pos = 0; pos < n; ++pos) {
        const QChar c = text.at(pos);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.sliced(start, pos - start));
        if (c == u'\r' && pos + 1 < n && text.at(pos + 1) == u'\n')
            ++pos;
        start = pos + 1;
    }
    // A terminator at the very end closes the last line rather than opening
    // an empty one.
    if (start < n)
        lines.append(text.sliced(start));
    return lines;
}

// The system's wording, without the trailing punctuation that the error box
// would otherwise double.
QString describeError(int code)
{
    QString reason = QString::fromLocal8Bit(std::strerror(code));
    while (!reason.isEmpty()) {
        const QChar last = reason.back();
        if (last != u'.' && last != u' ' && last != u'\r' && last != u'\n')
            break;
        reason.chop(1);
    }
    return reason;
}

[[noreturn]] void failOpen(const QString &path, int code)
{
    throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, describeError(code)));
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

QStringList decodeTextLines(const QByteArray &bytes)
{
    return splitLines(decodeText(bytes));
}

QStringList loadTextFileLines(const QString &fileName)
{
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(fileName));

    // POSIX calls rather than QFile, so that the reason in the message is the
    // system's own wording for the failing call.
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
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

    QByteArray bytes;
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
        bytes.append(buffer, got);
    }
    return decodeTextLines(bytes);
}

} // namespace plat
