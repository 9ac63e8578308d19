/*
 * Sends the current message: it checks that an address line is selected and that the recipient,
 * subject and body are not empty. It then asks for confirmation and hands the mailto link to the
 * desktop, which opens the user's mail program.
 */
#include "app/Unit1.h"

#include "app/mailto.h"
#include "platform/gui/shell.h"
#include "support/vx32_Dialogs.h"

void TForm1::MAILTOExecute()
{
    if (JvCheckListBox1->itemIndex() == -1) {
        DlgMessage(QStringLiteral("Vous devez sélectionner un destinataire = liste EMAIL"),
                   mtWarning);
        return;
    }
    // The recipient is the address panel's caption, set by the last click or correction.
    const QString recipient = panel_emails->caption();
    const QString subject = ComboObjet->text();
    const QString body = MailBody(Memo_MSG->text(), Memo_SIGN->text());
    if (recipient.isEmpty() || subject.isEmpty() || body.isEmpty()) {
        DlgMessage(QStringLiteral("Le message est vide ou n'a pas de destinaire ou d'objet"),
                   mtWarning);
        return;
    }
    // The link is built before the question, but only a yes opens it; a no leaves nothing changed.
    const QString link = MailtoLink(recipient, subject, body);
    if (!DlgConfirm(SendConfirmationText(subject, recipient), mtConfirmation))
        return;
    platform::openWithDesktop(link);
}
