/*
 * Checks how error text is shaped for display: the period rule of errorBoxText, the file-error
 * messages with their system reason, the title made from the program path, and
 * Application::dispatch turning a thrown exception into one error box.
 */
#include "platform/core/errors.h"
#include "platform/core/program_path.h"
#include "platform/gui/application.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>

// A period is added when the last character's code is above the period's. r, 2, é and / get one,
// while the period, !, ) and a space do not, and an empty text stays empty.
TEST(ErrorBoxText, appendsAPeriodOnlyAfterCharactersAbovePeriod)
{
    const struct
    {
        const char *message;
        const char *shown;
    } cases[] = {
        {"Impossible d'écrire dans /x/quorvane.INI", "Impossible d'écrire dans /x/quorvane.INI."},
        {"Erreur 42", "Erreur 42."},
        {"Fin.", "Fin."},
        {"Enregistré !", "Enregistré !"},
        {"(voir plus haut)", "(voir plus haut)"},
        {"fin ", "fin "},
        {"Style 'X' non trouvé", "Style 'X' non trouvé."},
        {"chemin/", "chemin/."},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(FileErrors, nameTheFileAndTheSystemReason)
{
    EXPECT_EQ(EFOpenError(QStringLiteral("/a/b.TXT"), ENOENT).message(),
              QStringLiteral("Impossible d'ouvrir le fichier \"/a/b.TXT\". ") +
                  platform::systemReason(ENOENT));
    EXPECT_EQ(EFCreateError(QStringLiteral("/a/%2.TXT"), EACCES).message(),
              QStringLiteral("Impossible de créer le fichier \"/a/%2.TXT\". ") +
                  platform::systemReason(EACCES));
}

// Only the program's file name counts, so a dot in a folder name is ignored. The name is cut at
// its first dot and every letter after the first is lowered, so MAIL becomes Mail; the empty path
// set at the end resets the shared program path.
TEST(ApplicationTitle, isTheProgramNameCutAtItsFirstDotWithLaterLettersSmall)
{
    const struct
    {
        const char *program;
        const char *title;
    } cases[] = {
        {"/opt/Outils.v2/quorvane", "quorvane"},
        {"/opt/QuorVane.Ombrix.exe", "Quorvane"},
        {"/opt/MAIL", "Mail"},
    };
    for (const auto &c : cases) {
        platform::setProgramFilePath(QString::fromUtf8(c.program));
        EXPECT_EQ(platform::applicationTitle(), QString::fromUtf8(c.title)) << c.program;
    }
    platform::setProgramFilePath(QString());
}

TEST(EventDispatch, showsARaisedErrorInTheErrorBoxAndGoesOn)
{
    DialogRecorder dialogs;
    bool after = false;
    // A throwing call returns false and its message appears once in an error box with the
    // application title, the error icon, no Cancel and an added period. The next dispatch still
    // runs and returns true.
    EXPECT_FALSE(Application::dispatch(
        [] { throw EConvertError(QStringLiteral("''x'' n'est pas une valeur entière valide")); }));
    EXPECT_TRUE(Application::dispatch([&] { after = true; }));
    EXPECT_TRUE(after);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const auto &box = dialogs.messages.front();
    EXPECT_EQ(box.title, platform::applicationTitle());
    EXPECT_EQ(box.icon, platform::DialogIcon::Error);
    EXPECT_FALSE(box.withCancel);
    EXPECT_EQ(box.text, QStringLiteral("''x'' n'est pas une valeur entière valide."));
}
