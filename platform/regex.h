#pragma once

#include <QString>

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

    // subject with every match replaced; the replacement may name groups as $1.
    QString replaceAll(QStringView subject, const QString &replacement) const;

private:
    struct Code;
    std::unique_ptr<Code> m_code;
};

} // namespace platform
