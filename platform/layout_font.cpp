#include "platform/layout_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

void addLayoutFont()
{
    const QString family = QStringLiteral("Tahoma");
    if (QFontDatabase::hasFamily(family))
        return;
    // Regular and bold: a bold drawn from the regular face would be wider than Tahoma's.
    for (const char *face : {"tahoma.ttf", "tahomabd.ttf"})
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                          QLatin1String(face));
}

} // namespace platform
