#include "platform/gui/mouse_buttons.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace platform {
namespace {

// The window system gives a widget the focus on a press of any button before the widget
// sees it; so the control gives up that click focus and takes the focus here itself, on
// the presses that may take it. (Giving it up also reaches a focus proxy: a list whose
// keyboard goes to an edit field strips the field's click focus too.)
class ButtonFilter : public QObject
{
public:
    ButtonFilter(QWidget *control, QWidget *mouseArea, bool leftOnly)
        : QObject(mouseArea), m_control(control), m_leftOnly(leftOnly)
    {
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::ClickFocus));
        mouseArea->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!acts(static_cast<QMouseEvent *>(event)->button()))
                return m_leftOnly;
            // Still focusable by the keyboard: a control that takes the focus at all.
            if (m_control->focusPolicy() != Qt::NoFocus && !m_control->hasFocus())
                m_control->setFocus(Qt::MouseFocusReason);
            return false;
        case QEvent::MouseButtonRelease:
            return m_leftOnly && !acts(static_cast<QMouseEvent *>(event)->button());
        case QEvent::MouseMove: {
            // Moving with only another button held drags no selection.
            const Qt::MouseButtons held = static_cast<QMouseEvent *>(event)->buttons();
            return m_leftOnly && held != Qt::NoButton && !(held & Qt::LeftButton);
        }
        default:
            return false;
        }
    }

private:
    bool acts(Qt::MouseButton button) const
    {
        return m_leftOnly ? button == Qt::LeftButton : button != Qt::RightButton;
    }

    QWidget *m_control;
    bool m_leftOnly;
};

} // namespace

void rightClickOpensMenuOnly(QWidget *control, QWidget *mouseArea)
{
    new ButtonFilter(control, mouseArea, false);
}

void actOnLeftButtonOnly(QAbstractItemView *list)
{
    new ButtonFilter(list, list->viewport(), true);
}

} // namespace platform
