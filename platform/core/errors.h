#pragma once

#include <QString>

#include <exception>

// The platform's exceptions. Nothing in the program catches them but the
// application's event dispatch, which shows their message in the error box.
class PlatformError : public std::exception
{
public:
    explicit PlatformError(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not an integer.
class EConvertError : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

// The settings file could not be written.
class EIniFileException : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

// A file could not be opened for reading.
class EFOpenError : public PlatformError
{
public:
    EFOpenError(const QString &path, int errnum);
};

// A file could not be created or written.
class EFCreateError : public PlatformError
{
public:
    EFCreateError(const QString &path, int errnum);
};

// A text too long for an editor.
class EOutOfResources : public PlatformError
{
public:
    using PlatformError::PlatformError;
};

// A directory could not be entered.
class EInOutError : public PlatformError
{
public:
    EInOutError(const QString &path, int errnum);
};

namespace platform {

// The system's own description of an error number, in the user's language.
QString systemReason(int errnum);

// The error box shows the message with a "." appended after any character
// whose code is greater than that of "." (a letter or a digit, not "!" or ")").
QString errorBoxText(const QString &message);

} // namespace platform
