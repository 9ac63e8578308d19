/*
 * Writes a shell script named xdg-open into a temporary directory and puts that directory first on
 * PATH for the object's lifetime. The script records its argument count in "count" and its first
 * argument in "argument". wasCalled and waitForCall look only for the "argument" file, which
 * appears through a rename once it is complete, so argument() reads whole bytes after either
 * reports true.
 */
#include "recording_xdg_open.h"

#include <QFile>
#include <QTest>

RecordingXdgOpen::RecordingXdgOpen(int status) : m_previousPath(qgetenv("PATH"))
{
    QFile script(m_dir.filePath(QStringLiteral("xdg-open")));
    script.open(QIODevice::WriteOnly);
    // The argument is renamed into place once whole: a long one takes a while to write,
    // and the test reads it as soon as it exists.
    script.write(QStringLiteral("#!/bin/sh\n"
                                "printf '%s' \"$#\" > \"%1/count\"\n"
                                "printf '%s' \"$1\" > \"%1/argument.part\"\n"
                                "mv \"%1/argument.part\" \"%1/argument\"\n"
                                "exit %2\n")
                     .arg(m_dir.path())
                     .arg(status)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The previous PATH is kept after the new directory and restored whole by the destructor.
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_previousPath);
}

RecordingXdgOpen::~RecordingXdgOpen()
{
    qputenv("PATH", m_previousPath);
}

bool RecordingXdgOpen::waitForCall(int milliseconds) const
{
    return QTest::qWaitFor([this] { return wasCalled(); }, milliseconds);
}

bool RecordingXdgOpen::wasCalled() const
{
    return QFile::exists(m_dir.filePath(QStringLiteral("argument")));
}

QByteArray RecordingXdgOpen::argument() const
{
    QFile file(m_dir.filePath(QStringLiteral("argument")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int RecordingXdgOpen::argumentCount() const
{
    QFile file(m_dir.filePath(QStringLiteral("count")));
    // Gives -1 while the script has not yet written its count.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : -1;
}
