#include "platform/strtoint.h"

#include "platform/errors.h"

namespace plat {

std::optional<std::int32_t> tryStrToInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::int32_t strToInt(const QString &text)
{
    if (auto value = tryStrToInt(text))
        return *value;
    throw ConvertError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
}

} // namespace plat
