#pragma once

#include "platform/gui/dialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Failed comparisons of texts print the texts.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// Answers every modal dialog without a person, and records what each one showed.
// Message boxes are answered "OK" and input boxes "Annuler" unless told otherwise.
class DialogRecorder : public platform::DialogAnswerer
{
public:
    DialogRecorder();
    ~DialogRecorder() override;

    bool messageBox(const platform::MessageBoxRequest &request) override;
    std::optional<QString> inputQuery(const platform::InputQueryRequest &request) override;

    std::vector<platform::MessageBoxRequest> messages;
    std::vector<platform::InputQueryRequest> inputs;
    std::deque<bool> messageAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    // Runs while a message box is "open", to look at the program's state at that moment.
    std::function<void(const platform::MessageBoxRequest &)> whileShown;
    // Shows the real input dialogs instead, for the test to drive as a person would.
    bool realInputDialogs = false;

    QStringList messageTexts() const;
    // The texts of the error boxes shown.
    QStringList errorTexts() const;
};

// Acts on the next modal dialog once it is open, as a person would.
void whenDialogOpens(std::function<void(QWidget *)> act);

// Gives a file or folder other mode bits for the scope's lifetime, as a user would with
// chmod, and puts the old ones back.
class ModeGuard
{
public:
    ModeGuard(const QString &path, unsigned mode);
    ~ModeGuard();
    ModeGuard(const ModeGuard &) = delete;
    ModeGuard &operator=(const ModeGuard &) = delete;

private:
    QByteArray m_path;
    unsigned m_old = 0;
};

// A temporary folder that is also the program's folder (the program file is said to be
// "quorvane" inside it) and the process's current directory, for the test's lifetime.
class ProgramFolder
{
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};
