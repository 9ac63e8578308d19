#pragma once

#include <QString>

namespace platform {

// The running program file's absolute path, as the system reports it.
QString programFilePath();

// Makes programFilePath() report another path, so that tests get a program
// folder of their own; an empty path goes back to the real one.
void setProgramFilePath(const QString &path);

// The program file's name without its folder, cut at its first ".", its first
// character unchanged and every later one lower-cased.
QString applicationTitle();

} // namespace platform
