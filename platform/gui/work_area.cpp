/*
 * Returns the primary screen's available size, or the int maximum in both dimensions when there is
 * no screen.
 */
#include "platform/gui/work_area.h"

#include <QGuiApplication>
#include <QScreen>

#include <limits>

namespace platform {

QSize workAreaSize()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().size();
    constexpr int unlimited = std::numeric_limits<int>::max();
    return QSize(unlimited, unlimited);
}

} // namespace platform
