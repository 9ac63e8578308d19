#pragma once

#include <QString>

namespace platform {

// Selects a visual style, carried as a style sheet resource ":/styles/<name>.qss", for
// every window and dialog of the program. An unknown name shows "Style '<name>' non
// trouvé" in the error box and leaves the default look; returns whether it was selected.
bool trySetStyle(const QString &name);

} // namespace platform
