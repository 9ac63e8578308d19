/*
 * Loads a named style sheet from the program's resources and applies it to the whole application
 * over the Fusion style. It also copies the tooltip colours onto a single control's palette. The
 * two functions share no state, and either may be called alone.
 */
#include "platform/gui/style.h"

#include "platform/gui/application.h"

#include <QFile>
#include <QStyleFactory>
#include <QToolTip>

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

void useTooltipColours(QWidget *control)
{
    const QPalette tooltip = QToolTip::palette();
    QPalette colours = control->palette();
    // Both background roles take the tooltip background and both text roles the tooltip text, so
    // controls that paint from Window are covered as well as those that paint from Base.
    for (const auto &[role, tooltipRole] : {std::pair{QPalette::Base, QPalette::ToolTipBase},
                                            std::pair{QPalette::Window, QPalette::ToolTipBase},
                                            std::pair{QPalette::Text, QPalette::ToolTipText},
                                            std::pair{QPalette::WindowText, QPalette::ToolTipText}})
        colours.setBrush(role, tooltip.brush(tooltipRole));
    control->setPalette(colours);
}

} // namespace platform
