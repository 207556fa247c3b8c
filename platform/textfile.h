#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plat {

// Decodes a text file's bytes: the byte-order mark chooses UTF-8, UTF-16 LE
// or UTF-16 BE; without a mark, text that is valid UTF-8 is read as UTF-8
// and anything else as Windows-1250, the code page Czech Windows editors
// save in. CR LF, LF and CR each become one "\n"; a line end at the very end
// stays part of the text. The text ends at a NUL character.
QString decodeText(const QByteArray &bytes);

// The decoded text cut into lines: a final line end leaves an empty last
// line, as the memo shows it.
QStringList decodeTextLines(const QByteArray &bytes);

// Windows-1250 by the program's own table, for builds whose Qt has no such
// decoder.
QString decodeWindows1250(QByteArrayView bytes);

// Reads a file named relative to the working folder and decodes it. Raises
// FileOpenError "Cannot open file "<full path>". <system's reason>" when the
// file is missing, unreadable, not a regular file or larger than 8 MiB.
QString loadTextFile(const QString &fileName);
QStringList loadTextFileLines(const QString &fileName);

} // namespace plat
