#include "platform/qt/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

namespace plat::qt {

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    if (QFontInfo(QFont(QStringLiteral("Tahoma"))).family() == QLatin1String("Tahoma"))
        return;
    for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        const QString file = QString::fromLatin1(path);
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
}

QFont qWindowFont()
{
    QFont font(QStringLiteral("Tahoma"));
    // Liberation Sans is the closest in width where Tahoma is missing.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    return font;
}

int lineHeight(const QFont &font)
{
    const QFontMetrics fm(font);
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : fm.height();
    return std::max(fm.height(), (pixels * 13 + 5) / 11);
}

} // namespace plat::qt
