#include "platform/errors.h"

namespace plat {

Error::Error(const String &message) : std::runtime_error(toUtf8(message)), message_(message) {}

} // namespace plat
