/*
 * Makes one target widget, and a scroll area's viewport too, accept drags by installing this
 * object as their event filter. The filter accepts a drag only when every URL it carries is a
 * local file, swallows all drag and drop events, and emits dropped with the paths on a drop.
 * Changing the target first removes the filter and drop acceptance from the old widgets.
 */
#include "platform/gui/file_drop.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// A drag is taken only when it carries files of this computer, and nothing else.
QStringList localFiles(const QMimeData *data)
{
    // No URLs gives an empty list, which refuses the drag.
    if (!data || !data->hasUrls())
        return {};
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        // One non-local URL empties the whole result, so a mixed drag is refused, never partly
        // taken.
        if (!url.isLocalFile())
            return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}

// A scroll area gets its drags through its viewport.
QList<QWidget *> dropWidgets(QWidget *target)
{
    // The viewport as well, because a scroll area's drag events arrive at its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
        return {target, area->viewport()};
    return {target};
}

} // namespace

FileDrop::FileDrop(QObject *parent) : QObject(parent) {}

void FileDrop::setDropTarget(QWidget *target)
{
    // The same target again is left as it is, so the filter is never installed twice.
    if (m_target == target)
        return;
    if (m_target) {
        for (QWidget *widget : dropWidgets(m_target)) {
            widget->removeEventFilter(this);
            widget->setAcceptDrops(false);
        }
    }
    m_target = target;
    if (m_target) {
        for (QWidget *widget : dropWidgets(m_target)) {
            widget->installEventFilter(this);
            widget->setAcceptDrops(true);
        }
    }
}

QWidget *FileDrop::dropTarget() const
{
    return m_target;
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (localFiles(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        // True keeps the control from handling the drag, whether it was accepted or ignored.
        return true;
    }
    case QEvent::DragLeave:
        return true;
    case QEvent::Drop: {
        // Consumed here, so that the control never inserts the dropped names itself.
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        emit dropped(paths);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
