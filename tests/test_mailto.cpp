/*
 * Pins the exact strings that MailBody, MailtoLink and SendConfirmationText build. MailBody turns
 * each CRLF in the message into &BODY= and puts three more &BODY= before the signature. MailtoLink
 * joins MAILTO:, the address, ?SUBJECT=, the subject, &BODY= and the body, with no
 * percent-encoding.
 */
#include "app/mailto.h"

#include <gtest/gtest.h>

TEST(Mailto, workedExampleGivesTheExactLink)
{
    const QString body =
        MailBody(QStringLiteral("Bonjour\r\nA bientôt"), QStringLiteral("Cordialement"));
    EXPECT_EQ(body, QStringLiteral("Bonjour&BODY=A bientôt&BODY=&BODY=&BODY=Cordialement"));
    EXPECT_EQ(MailtoLink(QStringLiteral("contact@exemple.test"), QStringLiteral("Réunion"), body),
              QStringLiteral("MAILTO:contact@exemple.test?SUBJECT=Réunion&BODY=Bonjour&BODY=A "
                             "bientôt&BODY=&BODY=&BODY=Cordialement"));
}

TEST(Mailto, bodyReplacesOnlyWholeCrLfPairs)
{
    // A lone CR or LF is kept as it is. That holds even for a CR ending the message followed by an
    // LF starting the signature, because the two are never joined before CRLF pairs are replaced.
    const struct
    {
        const char *message;
        const char *signature;
        const char *body;
    } cases[] = {
        {"", "", "&BODY=&BODY=&BODY="},
        {"fin\r\n", "S", "fin&BODY=&BODY=&BODY=&BODY=S"},
        {"a\rb\nc", "\n\r", "a\rb\nc&BODY=&BODY=&BODY=\n\r"},
        {"a\r", "\nb", "a\r&BODY=&BODY=&BODY=\nb"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailBody(QString::fromUtf8(c.message), QString::fromUtf8(c.signature)),
                  QString::fromUtf8(c.body))
            << c.message;
}

TEST(Mailto, nothingIsEncoded)
{
    EXPECT_EQ(MailtoLink(QStringLiteral("a b@x.test"), QStringLiteral("Q&A ? #1 100%"),
                         QStringLiteral("é")),
              QStringLiteral("MAILTO:a b@x.test?SUBJECT=Q&A ? #1 100%&BODY=é"));
}

TEST(Mailto, confirmationHasNineLines)
{
    EXPECT_EQ(SendConfirmationText(QStringLiteral("Réunion"), QStringLiteral("a@b.test")),
              QStringLiteral("Envoyer  \r\n\r\nRéunion\r\n\r\nà : \r\n\r\na@b.test\r\n\r\n") +
                  QString(40, u'-'));
}
