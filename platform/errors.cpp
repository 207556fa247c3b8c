/*
 * Builds errors that keep the message twice, as UTF-8 for what() and as the String itself.
 */
#include "platform/errors.h"

namespace plat {

Error::Error(const String &message) : std::runtime_error(toUtf8(message)), message_(message) {}

Error::Error(const String &message, std::size_t outsideFrom, std::size_t outsideLength)
    : std::runtime_error(toUtf8(message)), message_(message), outsideFrom_(outsideFrom),
      outsideLength_(outsideLength)
{
}

FileOpenError fileOpenError(const String &fullPath, const String &reason)
{
    const String before = u"Cannot open file \"";
    // The path follows the opening quote, so its offset is the prefix's length, 18.
    return FileOpenError(before + fullPath + u"\". " + reason, before.size(), fullPath.size());
}

} // namespace plat
