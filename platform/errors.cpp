#include "platform/errors.h"

namespace plat {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) {}

} // namespace plat
