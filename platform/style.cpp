#include "platform/style.h"

#include "platform/application.h"

#include <QFile>
#include <QStyleFactory>

namespace platform {

bool trySetStyle(const QString &name)
{
    QFile sheet(QStringLiteral(":/styles/%1.qss").arg(name));
    if (!sheet.open(QIODevice::ReadOnly)) {
        showErrorBox(QStringLiteral("Style '%1' non trouvé").arg(name));
        return false;
    }
    // The sheet is drawn over Fusion so that it looks the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    return true;
}

} // namespace platform
