/*
 * Both wrappers go through platform::messageDlg, and only DlgConfirm passes true and hands back
 * its result.
 */
#include "support/vx32_Dialogs.h"

bool DlgMessage(const QString &message, TMsgDlgType type)
{
    platform::messageDlg(message, type);
    return true;
}

bool DlgConfirm(const QString &message, TMsgDlgType type)
{
    return platform::messageDlg(message, type, true);
}
