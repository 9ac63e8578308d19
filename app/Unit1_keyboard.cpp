#include "app/Unit1.h"

#include "platform/gui/application.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// The character a key press types, as the handlers see it: Tab, Enter and Esc arrive
// as the characters 9, 13 and 27.
QChar typedCharacter(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QChar(9);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(13);
    case Qt::Key_Escape:
        return QChar(27);
    default:
        break;
    }
    const QString text = event.text();
    return text.size() == 1 ? text.front() : QChar();
}

} // namespace

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A key press goes to the focused control; one that control leaves unhandled climbs
    // to its parents, which must not see it again.
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
        return false;
    auto *focused = static_cast<QWidget *>(watched);
    if (focused->window() != this)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    QChar character = typedCharacter(*key);
    if (!character.isNull() && handleCharacter(focused, character))
        return true;
    return CMDialogKey(focused, key->key());
}

bool TForm1::handleCharacter(QWidget *focused, QChar &Key)
{
    // The window sees every character first, then the focused control's own handler;
    // a character set to 0 goes no further.
    Application::dispatch([&] {
        FormKeyPress(Key);
        if (Key.isNull())
            return;
        if (focused == Edit1)
            Edit1KeyPress(Key);
        else if (focused == Memo_MSG)
            Memo_MSGKeyPress(Key);
        else if (focused == Memo_SIGN)
            Memo_SIGNKeyPress(Key);
    });
    return Key.isNull();
}

bool TForm1::CMDialogKey(QWidget *focused, int key) const
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // No control takes a Tab into its text.
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only the editors take Enter; it never presses a button, the default one included.
        return !qobject_cast<QPlainTextEdit *>(focused);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Inside a control the arrows act as usual; they never move the focus between buttons.
        return qobject_cast<QAbstractButton *>(focused) != nullptr;
    default:
        return false;
    }
}
