/*
 * Builds the mailto link's parts and the confirmation text from plain strings, joining lines with
 * CR LF.
 */
#include "app/mailto.h"

#include <QStringList>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

QString MailBody(const QString &message, const QString &signature)
{
    // A message "Hi" with the signature "Bob" gives "Hi&BODY=&BODY=&BODY=Bob". Every CR LF inside
    // the message or the signature is also replaced.
    QString body = message + crlf + crlf + crlf + signature;
    return body.replace(crlf, QStringLiteral("&BODY="));
}

QString MailtoLink(const QString &recipient, const QString &subject, const QString &body)
{
    return QStringLiteral("MAILTO:") + recipient + QStringLiteral("?SUBJECT=") + subject +
           QStringLiteral("&BODY=") + body;
}

QString SendConfirmationText(const QString &subject, const QString &recipient)
{
    // The blank entries become empty lines once joined, and the last entry is a rule of 40 dashes.
    const QStringList lines = {QStringLiteral("Envoyer  "),
                               QString(),
                               subject,
                               QString(),
                               QStringLiteral("à : "),
                               QString(),
                               recipient,
                               QString(),
                               QString(40, u'-')};
    return lines.join(crlf);
}
