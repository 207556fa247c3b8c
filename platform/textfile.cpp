#include "platform/textfile.h"

#include "platform/errors.h"
#include "platform/safefile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstring>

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

// Windows-1250 from 0x80 up; the five bytes the code page leaves unassigned
// become the control characters of the same value, as Windows maps them.
constexpr char16_t kWindows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// Stateless: a UTF-8 sequence cut off at the end of the file becomes U+FFFD
// instead of vanishing silently. ConvertInitialBom: only the one mark
// consumed by the caller is dropped, a second one right after it is text.
constexpr auto kDecoderFlags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

QString decodeUnmarked(QByteArrayView body)
{
    QStringDecoder utf8(QStringConverter::Utf8, kDecoderFlags);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Qt's own decoder where the build has one (ICU), the table otherwise.
    QStringDecoder windows1250("windows-1250", kDecoderFlags);
    if (windows1250.isValid()) {
        text = windows1250.decode(body);
        if (!windows1250.hasError())
            return text;
    }
    return decodeWindows1250(body);
}

QString decodeBody(const QByteArray &bytes)
{
    QStringConverter::Encoding encoding = QStringConverter::System;
    qsizetype skip = 0;
    bool marked = false;
    for (const Mark &mark : kMarks) {
        if (bytes.startsWith(QByteArrayView(mark.bytes, mark.size))) {
            encoding = mark.encoding;
            skip = mark.size;
            marked = true;
            break;
        }
    }
    QByteArrayView body = QByteArrayView(bytes).sliced(skip);
    const bool utf16 = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    // In UTF-8 and the code page a NUL byte is the NUL character: the text
    // ends there, and what follows plays no part in choosing the encoding.
    if (!utf16 && !body.isEmpty()) {
        const void *nul = std::memchr(body.data(), 0, size_t(body.size()));
        if (nul)
            body.truncate(static_cast<const char *>(nul) - body.data());
    }
    if (!marked)
        return decodeUnmarked(body);

    // Qt's UTF-16 decoder drops a lone last byte in some states and keeps it
    // in others; cut it off here so it always shows as one U+FFFD.
    bool oddByte = false;
    if (utf16 && body.size() % 2 != 0) {
        body.chop(1);
        oddByte = true;
    }
    QStringDecoder decoder(encoding, kDecoderFlags);
    QString text = decoder.decode(body);
    if (oddByte)
        text.append(QChar(QChar::ReplacementCharacter));
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// CR LF, LF and CR each become one LF, in place.
void unifyLineEnds(QString &text)
{
    if (!text.contains(u'\r'))
        return;
    QChar *out = text.data();
    const QChar *in = out;
    const QChar *end = in + text.size();
    while (in != end) {
        if (*in == u'\r') {
            *out++ = u'\n';
            ++in;
            if (in != end && *in == u'\n')
                ++in;
        } else {
            *out++ = *in++;
        }
    }
    text.truncate(out - text.constData());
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

// The full path for the message only: the file was opened relative to the
// working folder, whose name need not be valid UTF-8 (each bad byte then
// shows as U+FFFD).
QString displayPath(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    const std::string folder = workingFolderName();
    if (folder.empty())
        return QDir::cleanPath(fileName);
    return QDir::cleanPath(QString::fromUtf8(folder) + u'/' + fileName);
}

QStringList splitLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.split(u'\n');
}

} // namespace

QString decodeWindows1250(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code < 0x80 ? char16_t(code) : kWindows1250High[code - 0x80]);
    }
    return text;
}

QString decodeText(const QByteArray &bytes)
{
    QString text = decodeBody(bytes);
    unifyLineEnds(text);
    return text;
}

QStringList decodeTextLines(const QByteArray &bytes)
{
    return splitLines(decodeText(bytes));
}

QString loadTextFile(const QString &fileName)
{
    std::string bytes;
    const int error = readRegularFile(QFile::encodeName(fileName).constData(), MaxTextFileSize, bytes);
    if (error != 0) {
        const QString before = QStringLiteral("Cannot open file \"");
        const QString path = displayPath(fileName);
        throw FileOpenError(before + path + QStringLiteral("\". ") + describeError(error), before.size(),
                            path.size());
    }
    return decodeText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

QStringList loadTextFileLines(const QString &fileName)
{
    return splitLines(loadTextFile(fileName));
}

} // namespace plat
