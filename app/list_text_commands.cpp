#include "app/list_text_commands.h"

#include "platform/letter_case.h"
#include "platform/regex.h"

QString listTextInCapitals(QStringView listText)
{
    return platform::asciiUpper(listText);
}

QString listTextInSmallLetters(QStringView listText)
{
    return platform::asciiLower(listText);
}

QString listTextWithoutAngleBrackets(QStringView listText)
{
    return platform::Regex(QStringLiteral("[<>]")).replaceAll(listText, QString());
}
