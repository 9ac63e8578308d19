#pragma once

#include <QString>

// The platform's integer text. A text converts when it holds, in this order, optional
// blanks (spaces or tabs), an optional "+" or "-", then either decimal digits or
// hexadecimal digits after "$", "x", "X", "0x" or "0X", the digits running to its end.
// A decimal number must lie in the signed 32-bit range; a hexadecimal one may use all
// 32 bits and is read as their signed pattern ($FFFFFFFF is -1).
namespace platform {

// Raises EConvertError "''text'' n'est pas une valeur entière valide" when text does
// not convert.
int strToInt(const QString &text);

// The settings file's reading of an integer: a text that does not convert gives
// defaultValue. (Its rule that a leading "0x" stands for "$" needs no step of its own,
// since the conversion takes "0x" as a hexadecimal prefix anyway.)
int readIntegerText(const QString &text, int defaultValue);

// The decimal text: a "-" for a negative number, no "+", no leading zeros.
QString intToStr(int value);

} // namespace platform
