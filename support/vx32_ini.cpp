/*
 * These are the settings-file and window-position helpers. Each of the four Read/Write accessors
 * builds a new platform::IniFile through settingsFile, which uses GetIniFileName() whenever the
 * name given is empty. SaveFormPos and LoadFormPos share one text form: the four outer-frame
 * numbers joined by ':'. geometryText writes that form and SplitToArray cuts it back apart.
 * LoadFormPos sets Left, Top, Width and Height in that order, and each clamp reads values that are
 * already applied. So the width used to pull Left back is the window's width before the stored
 * Width is set.
 */
#include "support/vx32_ini.h"

#include "platform/core/file_names.h"
#include "platform/core/ini_file.h"
#include "platform/core/int_text.h"
#include "platform/core/letter_case.h"
#include "platform/core/program_path.h"
#include "platform/gui/window_frame.h"
#include "platform/gui/work_area.h"

#include <QWidget>

namespace {

platform::IniFile settingsFile(const QString &iniFile)
{
    return platform::IniFile(iniFile.isEmpty() ? GetIniFileName() : iniFile);
}

// The window's outer rectangle: frame and title bar included where the window system
// reports them.
int left(const QWidget *form)
{
    return form->frameGeometry().x();
}

int top(const QWidget *form)
{
    return form->frameGeometry().y();
}

int width(const QWidget *form)
{
    return form->frameGeometry().width();
}

int height(const QWidget *form)
{
    return form->frameGeometry().height();
}

// move() places a window by its frame; its outer size is kept once its frame is known.
void setLeft(QWidget *form, int value)
{
    form->move(value, top(form));
}

void setTop(QWidget *form, int value)
{
    form->move(left(form), value);
}

void setWidth(QWidget *form, int value)
{
    platform::setOuterSize(form, QSize(value, height(form)));
}

void setHeight(QWidget *form, int value)
{
    platform::setOuterSize(form, QSize(width(form), value));
}

// Produces Left:Top:Width:Height from the frame geometry. For example, a frame at (10,20) sized
// 800 by 600 gives "10:20:800:600".
QString geometryText(const QWidget *form)
{
    using platform::intToStr;
    return QStringList{intToStr(left(form)), intToStr(top(form)), intToStr(width(form)),
                       intToStr(height(form))}
        .join(u':');
}

} // namespace

QString GetAppDir()
{
    QString directory = platform::extractFilePath(platform::programFilePath());
    // The slash is added only when it is missing, so a directory text that already ends in one is
    // not doubled.
    if (!directory.endsWith(u'/'))
        directory += u'/';
    return directory;
}

QString GetAppName(bool upperCase)
{
    QString name = platform::extractFileName(platform::programFilePath());
    // The extension, as extractFileExt reports it, is cut off the end by its length. A name with
    // no extension has size 0 chopped, so it stays whole.
    name.chop(platform::extractFileExt(name).size());
    return upperCase ? platform::asciiUpper(name) : name;
}

QString GetIniFileName()
{
    const QString program = platform::programFilePath();
    // An empty program path gives an empty name rather than a bare ".INI" extension. settingsFile
    // then passes that empty name on to IniFile.
    if (program.isEmpty())
        return QString();
    return platform::changeFileExt(program, QStringLiteral(".INI"));
}

void WriteIniString(const QString &section, const QString &key, const QString &value,
                    const QString &iniFile)
{
    settingsFile(iniFile).writeString(section, key, value);
}

QString ReadIniString(const QString &section, const QString &key, const QString &defaultValue,
                      const QString &iniFile)
{
    return settingsFile(iniFile).readString(section, key, defaultValue);
}

void WriteIniInteger(const QString &section, const QString &key, int value, const QString &iniFile)
{
    settingsFile(iniFile).writeInteger(section, key, value);
}

int ReadIniInteger(const QString &section, const QString &key, int defaultValue,
                   const QString &iniFile)
{
    return settingsFile(iniFile).readInteger(section, key, defaultValue);
}

void SaveFormPos(QWidget *form, const QString &iniFile)
{
    // The default name is resolved here and passed on explicitly, so WriteIniString is given the
    // resolved name rather than an empty one.
    const QString fileName = iniFile.isEmpty() ? GetIniFileName() : iniFile;
    WriteIniString(GetAppName(false), form->objectName(), geometryText(form), fileName);
}

void LoadFormPos(QWidget *form, const QString &iniFile)
{
    const QString fileName = iniFile.isEmpty() ? GetIniFileName() : iniFile;
    TarrayOfString fields;
    // The window's current geometry text serves as the read default. With no stored entry the
    // window gets its own rectangle back, and only the clamps below can move it.
    SplitToArray(ReadIniString(GetAppName(false), form->objectName(), geometryText(form), fileName),
                 QStringLiteral(":"), fields);
    // Each field is converted just before it is applied, so that a bad one leaves the
    // earlier ones in place.
    const auto field = [&fields](qsizetype index, int current) {
        // For a stored "5:6", only Left and Top come from the file. Fields 2 and 3 fall back to
        // the window's current width and height.
        return index < fields.size() ? platform::strToInt(fields[index]) : current;
    };

    setLeft(form, field(0, left(form)));
    // The window is pulled back so its right edge meets the work area's, using the width it has
    // before the stored Width is applied. For example, a work width of 1920, Left 2000 and width
    // 400 give Left 1520.
    if (left(form) > platform::workAreaSize().width())
        setLeft(form, platform::workAreaSize().width() - width(form));
    setTop(form, field(1, top(form)));
    // Only Top is held at 0. A negative Left is kept as stored.
    if (top(form) < 0)
        setTop(form, 0);
    setWidth(form, field(2, width(form)));
    if (width(form) > platform::workAreaSize().width())
        setWidth(form, platform::workAreaSize().width());
    setHeight(form, field(3, height(form)));
    if (height(form) > platform::workAreaSize().height())
        setHeight(form, platform::workAreaSize().height());
}

void SplitToArray(const QString &text, const QString &separator, TarrayOfString &out)
{
    out.clear();
    qsizetype from = 0;
    // With an empty separator no cut is made. The whole text becomes one part, or no part when the
    // text is empty too.
    if (!separator.isEmpty()) {
        // Each search resumes just past the separator found, so occurrences never overlap. "a:::b"
        // cut at "::" gives "a", then ":b".
        for (qsizetype at; (at = text.indexOf(separator, from)) >= 0; from = at + separator.size())
            out.append(text.sliced(from, at - from));
    }
    // A trailing separator leaves from at the text's end, so there is no empty last part. "a:b:"
    // gives "a" and "b", while ":a" gives "" and "a".
    if (from < text.size())
        out.append(text.sliced(from));
}
