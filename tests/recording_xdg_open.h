#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A stand-in "xdg-open" put first on PATH: it records the one argument it was given and
// ends with the status asked for.
class RecordingXdgOpen
{
public:
    explicit RecordingXdgOpen(int status = 0);
    ~RecordingXdgOpen();

    // Waits until the stand-in has run; false when it never did.
    bool waitForCall(int milliseconds = 5000) const;
    bool wasCalled() const;
    // The argument exactly as received, and how many arguments there were.
    QByteArray argument() const;
    int argumentCount() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousPath;
};
