#pragma once

#include <QString>

class QWidget;

namespace platform {

// Selects a visual style, carried as a style sheet resource ":/styles/<name>.qss", for
// every window and dialog of the program. An unknown name shows "Style '<name>' non
// trouvé" in the error box and leaves the default look; returns whether it was selected.
bool trySetStyle(const QString &name);

// Gives a control the tooltip colours (background and text) in place of its own,
// whatever the style draws around it.
void useTooltipColours(QWidget *control);

} // namespace platform
