#pragma once

#include <QString>

// The e-mail's body as the mailto link carries it: the message, three line breaks and
// the signature, with every CR LF written as "&BODY=".
QString MailBody(const QString &message, const QString &signature);

// "MAILTO:%s?SUBJECT=%s&BODY=%s" filled verbatim: nothing is encoded.
QString MailtoLink(const QString &recipient, const QString &subject, const QString &body);

// The nine lines shown before the link is handed over.
QString SendConfirmationText(const QString &subject, const QString &recipient);
