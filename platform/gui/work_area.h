#pragma once

#include <QSize>

namespace platform {

// The primary screen's work area (the desktop less the task bar), width and height only,
// read afresh at each call. Without any screen there is nothing to keep a window inside,
// so both are then as large as an int goes.
QSize workAreaSize();

} // namespace platform
