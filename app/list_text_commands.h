#pragma once

#include <QString>

// The address list's commands that rewrite its whole text (lines joined by CR LF).

// "Tout en Majuscules": a to z become A to Z; accented letters stay.
QString listTextInCapitals(QStringView listText);

// "Tout en Minuscules": A to Z become a to z; accented letters stay.
QString listTextInSmallLetters(QStringView listText);

// "Supprimer les < et les >": every "<" and ">" removed, nothing else changed.
QString listTextWithoutAngleBrackets(QStringView listText);
