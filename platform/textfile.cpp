#include "platform/textfile.h"

#include "platform/errors.h"

#include <QDir>
#include <QFile>

namespace plat {

QStringList decodeTextLines(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

QStringList loadTextFileLines(const QString &fileName)
{
    const QString path = QDir::current().absoluteFilePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return decodeTextLines(file.readAll());
}

} // namespace plat
