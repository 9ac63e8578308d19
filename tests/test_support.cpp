/*
 * Supplies the helpers shared by the tests. DialogRecorder registers itself as the platform's
 * dialog answerer for its lifetime, records every request and replays queued answers.
 * whenDialogOpens polls for a real modal widget. ProgramFolder points the program path and the
 * current directory at a temporary folder and restores both. ModeGuard changes a path's mode bits
 * and restores them when it is destroyed.
 */
#include "test_support.h"

#include "platform/core/program_path.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <sys/stat.h>

DialogRecorder::DialogRecorder()
{
    platform::setDialogAnswerer(this);
}

DialogRecorder::~DialogRecorder()
{
    // Clears the answerer rather than restoring any earlier one, so recorders are meant to live
    // one at a time.
    platform::setDialogAnswerer(nullptr);
}

bool DialogRecorder::messageBox(const platform::MessageBoxRequest &request)
{
    messages.push_back(request);
    // whileShown runs after the request is stored, so the callback already finds it in messages.
    if (whileShown)
        whileShown(request);
    // With no queued answer, every message box is answered true.
    if (messageAnswers.empty())
        return true;
    const bool answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

std::optional<QString> DialogRecorder::inputQuery(const platform::InputQueryRequest &request)
{
    inputs.push_back(request);
    if (realInputDialogs)
        return platform::execInputQuery(request);
    // An empty queue means cancel; a queued nullopt also means cancel and is used up.
    if (inputAnswers.empty() || !inputAnswers.front().has_value()) {
        if (!inputAnswers.empty())
            inputAnswers.pop_front();
        return std::nullopt;
    }
    const QString answer = *inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

void whenDialogOpens(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            // The timer is stopped before act runs, because act may block in the dialog's own
            // event loop while the timer keeps firing. deleteLater is used because the timer is
            // still inside its own signal.
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
}

QStringList DialogRecorder::messageTexts() const
{
    QStringList texts;
    for (const auto &message : messages)
        texts << message.text;
    return texts;
}

QStringList DialogRecorder::errorTexts() const
{
    QStringList texts;
    for (const auto &message : messages) {
        if (message.icon == platform::DialogIcon::Error)
            texts << message.text;
    }
    return texts;
}

// The old directory is captured in the initializer, before the constructor body changes it.
ProgramFolder::ProgramFolder() : m_previousCurrent(QDir::currentPath())
{
    platform::setProgramFilePath(m_dir.filePath(QStringLiteral("quorvane")));
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    QDir::setCurrent(m_previousCurrent);
    platform::setProgramFilePath(QString());
}

QByteArray ProgramFolder::read(const QString &name) const
{
    QFile file(this->file(name));
    // A missing or unreadable file reads as empty, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void ProgramFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(this->file(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

ModeGuard::ModeGuard(const QString &path, unsigned mode) : m_path(QFile::encodeName(path))
{
    struct stat st;
    // If stat fails, m_old stays 0 and the destructor applies that mode. The mask keeps the
    // permission, setuid, setgid and sticky bits and drops the file type.
    if (::stat(m_path.constData(), &st) == 0)
        m_old = st.st_mode & 07777;
    ::chmod(m_path.constData(), mode);
}

ModeGuard::~ModeGuard()
{
    ::chmod(m_path.constData(), m_old);
}
