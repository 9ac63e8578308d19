#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The settings file beside the program, the program's own directory and name, and a
// window's stored position and size. Nothing here keeps state between calls: every
// settings access opens the file, reads or writes one value and closes it.

using TarrayOfString = QStringList;

// The program file's directory, ending in "/". Its letter case is kept: on this
// case-sensitive file system a lower-cased directory would name another one.
QString GetAppDir();

// The program file's name without directory and extension, ASCII upper-cased when asked.
QString GetAppName(bool upperCase);

// The program file path with its extension replaced by ".INI" (appended when it has
// none); empty when the program file path cannot be known.
QString GetIniFileName();

// The settings file accessors. An empty iniFile stands for GetIniFileName(). A write that
// cannot be made raises EIniFileException; a read that finds nothing gives the default.
// With no settings file name at all, reads give the default and writes raise the error.
void WriteIniString(const QString &section, const QString &key, const QString &value,
                    const QString &iniFile = QString());
QString ReadIniString(const QString &section, const QString &key, const QString &defaultValue,
                      const QString &iniFile = QString());
void WriteIniInteger(const QString &section, const QString &key, int value,
                     const QString &iniFile = QString());
int ReadIniInteger(const QString &section, const QString &key, int defaultValue,
                   const QString &iniFile = QString());

// Stores the window's outer rectangle as "Left:Top:Width:Height" under the program's name,
// keyed by the window's objectName().
void SaveFormPos(QWidget *form, const QString &iniFile = QString());

// Applies the stored rectangle (or the window's own, when none is stored) field by field,
// keeping the window inside the primary screen's work area: a Left past its width puts
// the window's right edge there, a negative Top becomes 0, and Width and Height are cut
// to the work area's. A field that is not an integer raises EConvertError, the fields
// before it staying applied. Missing fields keep the window's current values, checked
// like the others.
void LoadFormPos(QWidget *form, const QString &iniFile = QString());

// Cuts text at each occurrence of separator (matched whole and case-sensitively, from the
// left): the parts before each occurrence, empty ones included, then the rest when it is
// not empty.
void SplitToArray(const QString &text, const QString &separator, TarrayOfString &out);
