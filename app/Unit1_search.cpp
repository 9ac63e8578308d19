#include "app/Unit1.h"

#include "platform/gui/dialogs.h"
#include "support/vx32_LISTES.h"

// The searches only move the address list's selection from code, which raises no click:
// the recipient stays what the last click or correction set.

void TForm1::Edit1Change()
{
    // Every change searches again from the first line; an emptied box keeps the selection.
    if (Edit1->text().isEmpty()) {
        JvCheckListBox1->setTag(0);
        return;
    }
    JvCheckListBox1->setItemIndex(ListSearchNext(JvCheckListBox1, Edit1->text(), 0));
}

void TForm1::Edit1KeyPress(QChar &Key)
{
    // Tab steps to the next match; the focus stays in the box for the next Tab.
    if (Key == QChar(9))
        btn_NEXTClick();
}

void TForm1::btn_NEXTClick()
{
    JvCheckListBox1->setItemIndex(
        ListSearchNext(JvCheckListBox1, Edit1->text(), JvCheckListBox1->tag() + 1));
}

void TForm1::FormKeyPress(QChar &Key)
{
    if (Key != QChar(27))
        return;
    Edit1->clear();
    JvCheckListBox1->setTag(0);
    JvCheckListBox1->setItemIndex(-1);
    // Leaving the subject box this way runs its exit handling, which may take the focus on.
    Edit1->setFocus();
}

void TForm1::Rechercher1Click()
{
    QString name;
    if (const auto typed = platform::inputQuery(
            {QStringLiteral("Rechercher"), QStringLiteral("Entrez un nom"), QString()})) {
        name = *typed;
        JvCheckListBox1->setItemIndex(ListFindPrefix(JvCheckListBox1, name));
    }
    // A cancel reports a miss too when no line was selected.
    if (JvCheckListBox1->itemIndex() == -1)
        platform::messageDlg(name + QStringLiteral(" non trouvé"), mtCustom);
}
