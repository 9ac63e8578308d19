#include "platform/gui/window_frame.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

namespace platform {
namespace {

QSize frameShare(const QWidget *window)
{
    return window->frameGeometry().size() - window->size();
}

// Waits for the window system to report the window's frame, which it does only once the
// window is on screen (with a window manager, some time after), then gives the window its
// outer size again and goes away. A window that gets no frame within a second of being
// shown (no window manager) keeps the size it has.
class OuterSizeKeeper : public QObject
{
public:
    static constexpr const char *name = "quorvane_outer_size_keeper";

    explicit OuterSizeKeeper(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }
    void setOuterSize(QSize outer) { m_outer = outer; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            m_checksLeft = 20;
            m_timer = startTimer(0);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            applyOnceFramed();
            break;
        default:
            break;
        }
        return false;
    }

    void timerEvent(QTimerEvent *) override
    {
        killTimer(m_timer);
        if (!applyOnceFramed() && --m_checksLeft > 0)
            m_timer = startTimer(50);
    }

private:
    bool applyOnceFramed()
    {
        const QSize frame = frameShare(m_window);
        if (frame.isNull() || !m_window->isVisible())
            return false;
        m_window->removeEventFilter(this);
        m_window->resize(m_outer - frame);
        deleteLater();
        return true;
    }

    QWidget *m_window;
    QSize m_outer;
    int m_timer = 0;
    int m_checksLeft = 0;
};

} // namespace

void setOuterSize(QWidget *window, QSize outer)
{
    // Asking for the size it has changes nothing, also before the frame is known.
    if (window->frameGeometry().size() == outer)
        return;
    window->resize(outer - frameShare(window));
    if (!frameShare(window).isNull())
        return;
    // Found by its name: the keeper is a plain QObject to the meta-object system.
    auto *keeper = static_cast<OuterSizeKeeper *>(window->findChild<QObject *>(
        QLatin1String(OuterSizeKeeper::name), Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new OuterSizeKeeper(window);
    keeper->setOuterSize(outer);
}

} // namespace platform
