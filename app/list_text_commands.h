#pragma once

#include <QString>

// The address list's commands that rewrite its whole text (lines joined by CR LF), in one
// pass, in place when the text is held nowhere else.

// "Tout en Majuscules": a to z become A to Z; accented letters stay.
QString listTextInCapitals(QString listText);

// "Tout en Minuscules": A to Z become a to z; accented letters stay.
QString listTextInSmallLetters(QString listText);

// "Supprimer les < et les >": every "<" and ">" removed, nothing else changed.
QString listTextWithoutAngleBrackets(QString listText);
