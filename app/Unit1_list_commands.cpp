/*
 * Runs the address list's editing commands from its context menu. Each one acts on the list
 * control directly: deleting lines, sorting, rewriting the whole text through the functions in
 * `list_text_commands`, or repainting.
 */
#include "app/Unit1.h"

#include "app/list_text_commands.h"
#include "platform/gui/check_list_box.h"
#include "support/vx32_Dialogs.h"

void TForm1::MenuItem1Click()
{
    if (!DlgConfirm(QStringLiteral("Supprimer la ou les lignes pointées ?"), mtConfirmation))
        return;
    // One confirmation covers both passes: the selected lines go first, then every checked line.
    JvCheckListBox1->deleteSelected();
    JvCheckListBox1->removeChecked();
    // Repaints immediately rather than waiting for the next paint event.
    JvCheckListBox1->viewport()->repaint();
}

void TForm1::rier1Click()
{
    JvCheckListBox1->sortOnce();
}

void TForm1::Majuscules1Click()
{
    JvCheckListBox1->rewriteText(listTextInCapitals);
}

void TForm1::Minuscules1Click()
{
    JvCheckListBox1->rewriteText(listTextInSmallLetters);
}

void TForm1::Supprimerlesetles1Click()
{
    JvCheckListBox1->rewriteText(listTextWithoutAngleBrackets);
}

void TForm1::Raffraichir1Click()
{
    JvCheckListBox1->viewport()->repaint();
}
