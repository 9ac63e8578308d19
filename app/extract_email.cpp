#include "app/extract_email.h"

#include "platform/regex.h"

QString ExtractEmail(const QString &Text)
{
    // Compiled at each call: it runs once per click on a line.
    const platform::Regex address(QStringLiteral(R"(([\w_\-\.]+@\w+\.\w{2,5}))"),
                                  Qt::CaseInsensitive);
    return address.firstMatch(Text);
}
