#include "app/extract_email.h"

#include "platform/core/regex.h"

#include <cstring>

namespace {

bool isWordByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isNameByte(char c)
{
    return isWordByte(c) || c == '.' || c == '-';
}

// After an "@": word characters, a dot and two more word characters, as the pattern needs.
bool domainFollows(const char *bytes, qsizetype at, qsizetype size)
{
    qsizetype end = at + 1;
    while (end < size && isWordByte(bytes[end]))
        ++end;
    return end > at + 1 && end + 2 < size && bytes[end] == '.' && isWordByte(bytes[end + 1]) &&
           isWordByte(bytes[end + 2]);
}

// The address's name is the whole run of name characters before an "@" that a domain
// follows: tried from any later position of the run, the pattern reaches the same "@" and
// fails or matches alike, so only the run's first position is worth a try. A run that began
// before from was tried already. Each character is read a bounded number of times, so the
// search is linear in the line's length.
qsizetype nextAddressStart(QByteArrayView utf8, qsizetype from)
{
    const char *bytes = utf8.data();
    const qsizetype size = utf8.size();
    for (qsizetype at = from + 1; at < size; ++at) {
        const void *sign = std::memchr(bytes + at, '@', size_t(size - at));
        if (!sign)
            return -1;
        at = static_cast<const char *>(sign) - bytes;
        if (!domainFollows(bytes, at, size))
            continue;
        qsizetype start = at;
        while (start > from && isNameByte(bytes[start - 1]))
            --start;
        if (start < at && !(start == from && from > 0 && isNameByte(bytes[from - 1])))
            return start;
    }
    return -1;
}

} // namespace

QString ExtractEmail(const QString &Text)
{
    // Compiled at each call: it runs once per click on a line.
    const platform::Regex address(QStringLiteral(R"(([\w_\-\.]+@\w+\.\w{2,5}))"),
                                  Qt::CaseInsensitive);
    return address.firstMatch(Text, nextAddressStart);
}
