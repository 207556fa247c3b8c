#pragma once

#include "platform/types.h"

#include <stdexcept>

namespace plat {

// Failures raised by the run-time routines (conversions, file opening). No
// handler catches them; the application's dispatch point reports them.
class Error : public std::runtime_error {
public:
    explicit Error(const String &message);
    const String &message() const { return message_; }

private:
    String message_;
};

// Text that is not an integer.
class ConvertError : public Error {
public:
    using Error::Error;
};

// A file that cannot be opened for reading.
class FileOpenError : public Error {
public:
    using Error::Error;
};

} // namespace plat
