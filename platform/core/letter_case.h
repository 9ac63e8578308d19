#pragma once

#include <QString>

namespace platform {

// Only a to z become A to Z; every other character, accented letters included, stays.
QString asciiUpper(QStringView text);
QString asciiUpper(QString &&text);

// Only A to Z become a to z.
QString asciiLower(QStringView text);
QString asciiLower(QString &&text);

// Every character becomes its simple upper case (é gives É), and the text keeps its length:
// a character whose upper case is longer or lies in another plane stays (ß stays ß).
QString localeUpper(QStringView text);

} // namespace platform
