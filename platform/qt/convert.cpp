/*
 * Converts lists of strings one by one, keeping their order, and builds a QFont from an interface
 * font.
 */
#include "platform/qt/convert.h"

#include "platform/fonts.h"
#include "platform/qt/fonts.h"

namespace plat::qt {

QStringList toQ(const StringList &lines)
{
    QStringList out;
    out.reserve(qsizetype(lines.size()));
    for (const String &line : lines)
        out << toQ(line);
    return out;
}

StringList fromQ(const QStringList &lines)
{
    StringList out;
    out.reserve(std::size_t(lines.size()));
    for (const QString &line : lines)
        out.push_back(fromQ(line));
    return out;
}

QFont toQFont(const Font &font)
{
    // The window font brings its fallback family along; an empty name otherwise leaves Qt's
    // default family.
    QFont f = font.name == windowFont().name ? qWindowFont() : QFont();
    if (!font.name.empty() && font.name != windowFont().name)
        f.setFamilies({toQ(font.name)});
    // Set last, replacing the size qWindowFont() comes with.
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    return f;
}

} // namespace plat::qt
