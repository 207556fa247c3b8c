#pragma once

#include <QString>
#include <stdexcept>

namespace plat {

// Failures raised by the run-time routines (conversions, file opening). No
// handler catches them; the application's dispatch point reports them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    const QString &message() const { return message_; }

private:
    QString message_;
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
