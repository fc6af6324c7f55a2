#pragma once
// The failures our platform layer raises, each with the message the user reads.

#include <QString>

#include <stdexcept>

class EPlatformError : public std::runtime_error {
public:
    explicit EPlatformError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A file that cannot be created: "Cannot create file "<path>". <reason>".
class EFCreateError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// Writing a file failed after it was created: "Stream write error".
class EWriteError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// The printer cannot be used: no default printer, an invalid one, a job already open.
class EPrinter : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};

// An input/output failure of the print channel: the job did not reach the printer.
class EInOutError : public EPlatformError {
public:
    using EPlatformError::EPlatformError;
};
