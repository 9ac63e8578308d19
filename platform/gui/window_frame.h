#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Gives a window an outer size (frame and title bar included). A window whose frame the
// window system has not reported yet (one not shown so far) is sized without it, and
// sized again once, when its frame becomes known, so that its outer size is the one asked.
void setOuterSize(QWidget *window, QSize outer);

} // namespace platform
