/*
 * Answers Qt's translation requests for shortcut texts with French key names. Only the QShortcut
 * context is looked up, by exact, case-sensitive match against the table; any other context or key
 * name gets an empty string, which Qt treats as untranslated.
 */
#include "platform/gui/key_names_fr.h"

#include <cstring>

QString FrenchKeyNames::translate(const char *context, const char *sourceText, const char *,
                                  int) const
{
    if (std::strcmp(context, "QShortcut") != 0)
        return QString();
    static const struct
    {
        const char *english;
        const char *french;
    } names[] = {
        {"Del", "Suppr"},     {"Ins", "Inser"},    {"Esc", "Échap"},      {"Backspace", "Retour"},
        {"Return", "Entrée"}, {"Enter", "Entrée"}, {"Space", "Espace"},   {"Home", "Origine"},
        {"End", "Fin"},       {"PgUp", "Pg préc"}, {"PgDown", "Pg suiv"}, {"Left", "Gauche"},
        {"Right", "Droite"},  {"Up", "Haut"},      {"Down", "Bas"},       {"Shift", "Maj"},
    };
    for (const auto &name : names) {
        // Both Return and Enter become Entrée.
        if (std::strcmp(sourceText, name.english) == 0)
            return QString::fromUtf8(name.french);
    }
    return QString();
}
