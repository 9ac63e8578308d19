#pragma once

#include <QApplication>

#include <functional>

// The application object. Its event dispatch is the one place where the platform's
// exceptions are caught: their message is shown in the error box and the program goes on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs a handler as one event of the dispatch, so that an exception it raises ends
    // the handler alone and never unwinds through the window system's own code.
    // Returns false when the handler raised one (after its error box was shown).
    static bool dispatch(const std::function<void()> &handler);

    // SIGTERM (sent at logout and shutdown), SIGHUP and SIGINT then close the windows as
    // the user would, so that what their close saves is saved, and the program ends. A
    // modal dialog open at that moment is closed first, as its "Annuler" would.
    void closeWindowsOnTerminationSignals();

private:
    void closeWindowsAsAsked();
};

namespace platform {

// The error box: application title, error icon, one "OK", and the message with
// its "." appended by the error box's rule.
void showErrorBox(const QString &message);

} // namespace platform
