#include "support/vx32_LISTES.h"

#include "platform/core/letter_case.h"
#include "platform/gui/check_list_box.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/simple_combo_box.h"

#include <algorithm>

int ListSearchNext(CheckListBox *List, const QString &SearchText, int StartIndex)
{
    // Past the last line nothing is examined and the line count is kept, as after a miss,
    // so that a further step stays past the end instead of wrapping round.
    const int stop = List->findContaining(SearchText, StartIndex);
    if (stop < List->count())
        List->setItemIndex(stop);
    List->setTag(stop);
    return stop;
}

int ListFindPrefix(CheckListBox *List, const QString &Prefix)
{
    return List->findPrefix(Prefix);
}

bool ComboAddNew(SimpleComboBox *Combo, const QString &NewText, bool Notify)
{
    const QString text = NewText.isEmpty() ? Combo->text() : NewText;
    if (text.isEmpty())
        return false;
    const QString key = platform::asciiUpper(text);
    const QStringList items = Combo->items();
    if (std::any_of(items.cbegin(), items.cend(),
                    [&](const QString &item) { return platform::asciiUpper(item) == key; }))
        return false;
    Combo->addItem(text);
    // Built by concatenation: a subject may itself hold "%1" or similar.
    if (Notify)
        platform::messageDlg(u'"' + text + u'"' + QStringLiteral(" ajouté à la liste"),
                             mtInformation);
    return true;
}
