#pragma once

class QAbstractItemView;
class QWidget;

namespace platform {

// A right click on the control opens its context menu and nothing else: the press does
// not take the keyboard focus, so no control is left and no exit handling runs. Presses
// of the other buttons on mouseArea (the control itself, or the part that receives its
// mouse events) still give it the focus.
void rightClickOpensMenuOnly(QWidget *control, QWidget *mouseArea);

// In a list only the left button acts, as in a list box: a press, release or double click
// of another button selects nothing, raises no click and takes no focus; the right one
// opens the list's context menu on the selection as it was.
void actOnLeftButtonOnly(QAbstractItemView *list);

} // namespace platform
