#pragma once

#include <QString>

// The first e-mail address in an address-list line, or an empty string. Only ASCII letters,
// digits and "_" count as word characters, and the name after the last dot is cut after its
// fifth character, so the result is always an ASCII piece of the line.
QString ExtractEmail(const QString &Text);
