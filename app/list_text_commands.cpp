/*
 * Three text rewrites for the address list. Each takes its text by value, so a caller that moves
 * the text in lets it be changed in place.
 */
#include "app/list_text_commands.h"

#include "platform/core/letter_case.h"

QString listTextInCapitals(QString listText)
{
    return platform::asciiUpper(std::move(listText));
}

QString listTextInSmallLetters(QString listText)
{
    return platform::asciiLower(std::move(listText));
}

QString listTextWithoutAngleBrackets(QString listText)
{
    // Removes both characters in one pass over the string.
    listText.removeIf([](QChar c) { return c == u'<' || c == u'>'; });
    return listText;
}
