/*
 * Platform exceptions are caught in notify, which shows the error box and marks a handler event as
 * raised. dispatch sends such an event synchronously to one static runner, so a handler's
 * exception reaches notify and comes back as false. Termination signals only write a byte to a
 * pipe; a socket notifier on its read end then closes the windows from the event loop, first
 * answering any modal dialog and retrying once it has gone.
 */
#include "platform/gui/application.h"

#include "platform/core/errors.h"
#include "platform/core/program_path.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/key_names_fr.h"

#include <QDialog>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QEvent::Type handlerEventType = QEvent::Type(QEvent::registerEventType());

class HandlerEvent : public QEvent
{
public:
    explicit HandlerEvent(const std::function<void()> &handler)
        : QEvent(handlerEventType), handler(handler)
    {
    }
    // A reference is enough: the event lives only inside dispatch's sendEvent call, while the
    // caller's handler does.
    const std::function<void()> &handler;
    bool raised = false;
};

class HandlerRunner : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() != handlerEventType)
            return QObject::event(event);
        // An exception thrown here unwinds into notify, which sets raised on this event.
        static_cast<HandlerEvent *>(event)->handler();
        return true;
    }
};

// A signal handler may do next to nothing: it writes a byte that the event loop reads.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // write may change errno, and the interrupted code must find its own value again.
    const int savedErrno = errno;
    const char byte = 1;
    // The pipe is non-blocking: when it is full the byte is dropped, but the bytes already waiting
    // still wake the notifier.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

void markRaised(QEvent *event)
{
    if (event->type() == handlerEventType)
        static_cast<HandlerEvent *>(event)->raised = true;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    installTranslator(new FrenchKeyNames(this));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const PlatformError &error) {
        markRaised(event);
        platform::showErrorBox(error.message());
    } catch (const std::exception &error) {
        markRaised(event);
        platform::showErrorBox(QString::fromLocal8Bit(error.what()));
    }
    // Returning true treats the failed event as handled, so it is not passed on.
    return true;
}

bool Application::dispatch(const std::function<void()> &handler)
{
    static HandlerRunner runner;
    HandlerEvent event(handler);
    QCoreApplication::sendEvent(&runner, &event);
    // sendEvent runs the handler before returning, so raised is final here.
    return !event.raised;
}

void Application::closeWindowsOnTerminationSignals()
{
    // A second call does nothing; if pipe2 fails, the signals keep their default action.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char drained[64];
        // Draining every byte makes several quick signals lead to one close.
        while (::read(signalPipe[0], drained, sizeof drained) > 0) {
        }
        closeWindowsAsAsked();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signalNumber, &action, nullptr);
}

void Application::closeWindowsAsAsked()
{
    // A modal dialog runs inside a handler: it is answered "Annuler" first, and the windows
    // are closed once the handler that showed it has gone on.
    if (QWidget *modal = activeModalWidget()) {
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        // The zero timer runs after the dialog's own loop has returned, and repeats while modal
        // widgets remain.
        QTimer::singleShot(0, this, [this] { closeWindowsAsAsked(); });
        return;
    }
    closeAllWindows();
}

namespace platform {

void showErrorBox(const QString &message)
{
    showMessageBox({applicationTitle(), errorBoxText(message), DialogIcon::Error, false});
}

} // namespace platform
