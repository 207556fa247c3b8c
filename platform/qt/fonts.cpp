#include "platform/qt/fonts.h"

#include "platform/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>

namespace plat::qt {

void installFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A look-up in the list of families; matching a font would cost a
    // fontconfig search at every start.
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return;
    for (const char *path :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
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
    return plat::lineHeight(pixels, fm.height());
}

} // namespace plat::qt
