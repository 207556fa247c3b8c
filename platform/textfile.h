#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plat {

// Decodes a text file's bytes into lines: the byte-order mark chooses UTF-8,
// UTF-16 LE or UTF-16 BE, otherwise the system code page (UTF-8 on Linux);
// CR LF, LF and CR end lines; the text ends at a NUL character.
QStringList decodeTextLines(const QByteArray &bytes);

// Reads a file named relative to the working directory and decodes it.
// Raises FileOpenError "Cannot open file "<full path>". <system's reason>"
// when the file is missing, unreadable or a folder.
QStringList loadTextFileLines(const QString &fileName);

} // namespace plat
