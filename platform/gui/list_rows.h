#pragma once

class QAbstractItemView;

namespace platform {

// Gives every row of a list the height asked for, or its font's line height where that
// is taller, so that no text is cut.
void setRowHeight(QAbstractItemView *list, int height);

} // namespace platform
