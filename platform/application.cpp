/*
 * Turns any PlatformError or std::exception thrown while an event is delivered into an error box,
 * so the exception never leaves the event loop. dispatch wraps a function in a private event and
 * sends it synchronously to a static runner, so the function goes through the same notify. When it
 * throws, markRaised flags that event and dispatch returns false.
 */
#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/key_names_fr.h"
#include "platform/program_path.h"

#include <QEvent>

namespace {

// Registered once, so this number differs from every other registered event type.
const QEvent::Type handlerEventType = QEvent::Type(QEvent::registerEventType());

class HandlerEvent : public QEvent
{
public:
    explicit HandlerEvent(const std::function<void()> &handler)
        : QEvent(handlerEventType), handler(handler)
    {
    }
    // A reference is enough because sendEvent delivers synchronously, so the caller's handler
    // outlives the event.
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
        static_cast<HandlerEvent *>(event)->handler();
        return true;
    }
};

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
    // Returning true treats the failed event as handled.
    return true;
}

bool Application::dispatch(const std::function<void()> &handler)
{
    static HandlerRunner runner;
    HandlerEvent event(handler);
    QCoreApplication::sendEvent(&runner, &event);
    return !event.raised;
}

namespace platform {

void showErrorBox(const QString &message)
{
    showMessageBox({applicationTitle(), errorBoxText(message), DialogIcon::Error, false});
}

} // namespace platform
