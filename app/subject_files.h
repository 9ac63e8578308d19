#pragma once

#include <QString>

// The two files of a subject, named by relative paths (so in the current directory): the
// part of the subject from its last dot on is replaced by the files' own extension. A dot
// followed later by a backslash or a colon, or a dot in first position, begins no extension,
// and then the extension is appended; these characters keep their meaning on every system,
// since existing file names follow the rule.
QString MessageFileName(const QString &Subject);
QString SignatureFileName(const QString &Subject);
