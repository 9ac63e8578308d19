#include "app/subject_files.h"

#include <QStringView>

namespace {

// The subject up to its extension's dot, or the whole subject when it has no extension.
QStringView Stem(QStringView Subject)
{
    // A slash is deliberately not among the characters that end an extension.
    for (qsizetype i = Subject.size() - 1; i >= 0; --i) {
        const QChar c = Subject[i];
        if (c == u'.')
            return i > 0 ? Subject.left(i) : Subject;
        if (c == u'\\' || c == u':')
            return Subject;
    }
    return Subject;
}

} // namespace

QString MessageFileName(const QString &Subject)
{
    return Stem(Subject).toString() + QStringLiteral(".MSGX");
}

QString SignatureFileName(const QString &Subject)
{
    return Stem(Subject).toString() + QStringLiteral(".SIGNX");
}
