#pragma once

#include "platform/types.h"

#include <cstddef>
#include <stdexcept>

namespace plat {

// Failures raised by the run-time routines (conversions, file opening). No
// handler catches them; the application's dispatch point reports them.
class Error : public std::runtime_error {
public:
    explicit Error(const String &message);
    // `outsideFrom` and `outsideLength` mark the part of the message that came
    // from outside the program (typed text, a folder's name), which the error
    // box sets apart on screen.
    Error(const String &message, std::size_t outsideFrom, std::size_t outsideLength);
    const String &message() const { return message_; }
    // String::npos when the whole message is the program's own.
    std::size_t outsideFrom() const { return outsideFrom_; }
    std::size_t outsideLength() const { return outsideLength_; }

private:
    String message_;
    std::size_t outsideFrom_ = String::npos;
    std::size_t outsideLength_ = 0;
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

// Cannot open file "<full path>". <reason>: the path is marked as coming
// from outside (a folder's name is the user's); the reason is the system's
// own wording.
FileOpenError fileOpenError(const String &fullPath, const String &reason);

} // namespace plat
