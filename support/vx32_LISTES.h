#pragma once

#include <QString>

class CheckListBox;
class SimpleComboBox;

// The next line from StartIndex on that contains SearchText (each character's simple
// upper case on both sides); selects it, stores where the search stopped in the list's
// Tag (the line found, or the line count after a miss) and returns it.
int ListSearchNext(CheckListBox *List, const QString &SearchText, int StartIndex);

// The first line from the top that begins with Prefix, ignoring case, or -1. Selects
// nothing and leaves Tag alone.
int ListFindPrefix(CheckListBox *List, const QString &Prefix);

// Appends NewText (the box's text when empty) unless it is empty or already an item
// (ASCII letters compared without case); with Notify, an information box announces it.
// True when added.
bool ComboAddNew(SimpleComboBox *Combo, const QString &NewText, bool Notify);
