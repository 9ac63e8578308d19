#pragma once

#include "platform/gui/dialogs.h"

#include <QString>

// A message with one "OK" button. Always true, so that a caller can write
// "go on when the condition holds or DlgMessage(...)" and stop after the warning.
bool DlgMessage(const QString &message, TMsgDlgType type);

// A question with "OK" (the default) and "Annuler"; true exactly when closed with "OK".
bool DlgConfirm(const QString &message, TMsgDlgType type);
