#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

// A PCRE2 pattern compiled for UTF-8 subjects, with any line break (CR, LF, CR LF and the
// Unicode ones) as newline. Unicode properties stay off, so \w, \d and \s are ASCII only.
// Raises PlatformError when PCRE2 refuses the pattern or fails a match.
class Regex
{
public:
    explicit Regex(const QString &pattern, Qt::CaseSensitivity cs = Qt::CaseSensitive);
    ~Regex();
    Regex(const Regex &) = delete;
    Regex &operator=(const Regex &) = delete;

    // The first non-empty match in subject, or an empty string when there is none.
    QString firstMatch(QStringView subject) const;

    // The byte offset, at or after from, of the next place in a subject's UTF-8 bytes where the
    // first match may begin, given that it begins at none of the places before from; -1 when
    // there is none further on.
    using MatchStarts = std::function<qsizetype(QByteArrayView utf8, qsizetype from)>;

    // The same match as firstMatch, provided that mayStart skips no place where a match
    // begins: the pattern is tried only at the places it gives, in order. A pattern that
    // fails at every position of a long run would otherwise be tried at each of them.
    QString firstMatch(QStringView subject, const MatchStarts &mayStart) const;

private:
    struct Code;
    std::unique_ptr<Code> m_code;
};

} // namespace platform
