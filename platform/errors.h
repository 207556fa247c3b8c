#pragma once

#include <QString>
#include <stdexcept>

namespace plat {

// Failures raised by the run-time routines (conversions, file opening). No
// handler catches them; the application's dispatch point reports them.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    // `outsideFrom` and `outsideLength` mark the part of the message that came
    // from outside the program (typed text, a folder's name), which the error
    // box sets apart on screen.
    Error(const QString &message, qsizetype outsideFrom, qsizetype outsideLength);
    const QString &message() const { return message_; }
    qsizetype outsideFrom() const { return outsideFrom_; }
    qsizetype outsideLength() const { return outsideLength_; }

private:
    QString message_;
    qsizetype outsideFrom_ = -1;
    qsizetype outsideLength_ = 0;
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
