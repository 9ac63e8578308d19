/*
 * Pins the rule by which MessageFileName and SignatureFileName turn a subject into file names. The
 * text after the last dot is replaced by MSGX or SIGNX. The extension is appended instead when
 * there is no dot, when the dot begins the subject, or when a colon or backslash follows the dot.
 */
#include "app/subject_files.h"

#include <gtest/gtest.h>

TEST(SubjectFiles, namingRuleReplacesOnlyARealExtension)
{
    // For example, "Offre 2.1" loses its "1" and becomes "Offre 2.MSGX", while "RDV 1.5: lundi"
    // keeps its whole text and gains ".MSGX".
    const struct
    {
        const char16_t *subject;
        const char16_t *message;
        const char16_t *signature;
    } cases[] = {
        {u"Réunion", u"Réunion.MSGX", u"Réunion.SIGNX"},
        {u"Offre 2.1", u"Offre 2.MSGX", u"Offre 2.SIGNX"},
        {u"Version 1.0 finale", u"Version 1.MSGX", u"Version 1.SIGNX"},
        {u"Suivi.dossier", u"Suivi.MSGX", u"Suivi.SIGNX"},
        {u"Devis.MSGX", u"Devis.MSGX", u"Devis.SIGNX"},
        {u"Fin.", u"Fin.MSGX", u"Fin.SIGNX"},
        {u"Bonjour...", u"Bonjour...MSGX", u"Bonjour...SIGNX"},
        {u".Noël", u".Noël.MSGX", u".Noël.SIGNX"},
        {u"Note 4.5/5", u"Note 4.MSGX", u"Note 4.SIGNX"},
        {u"RDV 1.5: lundi", u"RDV 1.5: lundi.MSGX", u"RDV 1.5: lundi.SIGNX"},
        {u"Relance 2020\\Mars", u"Relance 2020\\Mars.MSGX", u"Relance 2020\\Mars.SIGNX"},
        // A backslash or colon after the dot ends the extension even with no dot after it.
        {u"a.b\\c", u"a.b\\c.MSGX", u"a.b\\c.SIGNX"},
        {u"a.b:c.d", u"a.b:c.MSGX", u"a.b:c.SIGNX"},
        {u".", u"..MSGX", u"..SIGNX"},
        {u"Sujet ", u"Sujet .MSGX", u"Sujet .SIGNX"},
    };
    for (const auto &c : cases) {
        const QString subject = QString::fromUtf16(c.subject);
        EXPECT_EQ(MessageFileName(subject), QString::fromUtf16(c.message)) << subject.toStdString();
        EXPECT_EQ(SignatureFileName(subject), QString::fromUtf16(c.signature))
            << subject.toStdString();
    }
}
