#include "app/list_text_commands.h"

#include "platform/letter_case.h"

#include <algorithm>

QString listTextInCapitals(QStringView listText)
{
    return platform::asciiUpper(listText);
}

QString listTextInSmallLetters(QStringView listText)
{
    return platform::asciiLower(listText);
}

// One pass over the text, in its own encoding: a regular expression's replace-all would
// convert it to UTF-8 and back and start a match at every bracket of a big list.
QString listTextWithoutAngleBrackets(QStringView listText)
{
    QString result(listText.size(), Qt::Uninitialized);
    const auto end = std::remove_copy_if(listText.begin(), listText.end(), result.begin(),
                                         [](QChar c) { return c == u'<' || c == u'>'; });
    result.truncate(end - result.begin());
    return result;
}
