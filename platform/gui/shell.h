#pragma once

#include <QString>

namespace platform {

// Hands a link to the desktop's handler for its scheme: "xdg-open" gets it as one
// argument, started on its own and never through a shell, and is not waited for.
// When it cannot be started, or ends saying that no program handles the link, the
// error box tells the user that no mail program is set up for mailto links. A link longer
// than the system hands to a program as one argument is not handed over: the error box
// says that the message is too long.
void openWithDesktop(const QString &link);

// The link as handed to xdg-open: its scheme in small letters (xdg-open routes
// "MAILTO:" nowhere), the rest unchanged.
QString withLowerCaseScheme(const QString &link);

} // namespace platform
