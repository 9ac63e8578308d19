#include "platform/gui/layout_font.h"

#include <QFontDatabase>

namespace platform {

void addLayoutFont()
{
    const QString family = QStringLiteral("Tahoma");
    if (QFontDatabase::hasFamily(family))
        return;
    // The regular face only: Wine's bold face has Tahoma Bold's widths but strokes as thin
    // as the regular's, so bold text would not look bold; the font system emboldens the
    // regular face instead.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}

} // namespace platform
