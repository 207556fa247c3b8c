#include "platform/errors.h"

namespace plat {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

Error::Error(const QString &message, qsizetype outsideFrom, qsizetype outsideLength)
    : std::runtime_error(message.toStdString()), message_(message), outsideFrom_(outsideFrom),
      outsideLength_(outsideLength) {}

} // namespace plat
