#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// What a one-line field keeps of an edit: `edited` is the text `before` with a run of text
// put in that ends at the caret (a paste, a drop, a typed character, in place of what was
// selected). That run is cut at its first line break (CR, LF, U+2028, U+2029); what the
// field held around it stays. The caret moves to the end of what was kept.
QString keepOneLine(const QString &before, const QString &edited, int &caret);

// Makes the field take text pasted, dropped or typed into it up to its first line break,
// as a one-line edit field does, so that no subject, file name, search key or address
// line can receive a line break through it.
void makeOneLine(QLineEdit *field);

// Puts a text into such a field from code, whole: a line read from a file may hold a
// line separator, and showing it must not change it.
void setOneLineText(QLineEdit *field, const QString &text);

} // namespace platform
