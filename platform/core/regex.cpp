/*
 * Wraps PCRE2 in its 8-bit mode. The constructor compiles the pattern as UTF-8, with any newline
 * and optionally caseless. Each search converts the subject to UTF-8, makes fresh match data sized
 * from the pattern, and decodes the matched bytes back into a QString. Every PCRE2 failure except
 * no-match becomes a PlatformError carrying PCRE2's message.
 */
#include "platform/core/regex.h"

#include "platform/core/errors.h"

// Must come before the header: it selects the 8-bit code-unit API that the UTF-8 byte arrays need.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform {
namespace {

PlatformError pcreError(int code)
{
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return PlatformError(QString::fromUtf8(reinterpret_cast<const char *>(buffer)));
}

PCRE2_SPTR units(const QByteArray &utf8)
{
    return reinterpret_cast<PCRE2_SPTR>(utf8.constData());
}

struct CompileContextDeleter
{
    void operator()(pcre2_compile_context *context) const { pcre2_compile_context_free(context); }
};

struct MatchDataDeleter
{
    void operator()(pcre2_match_data *data) const { pcre2_match_data_free(data); }
};

using MatchData = std::unique_ptr<pcre2_match_data, MatchDataDeleter>;

MatchData matchDataFor(const pcre2_code *code)
{
    MatchData data(pcre2_match_data_create_from_pattern(code, nullptr));
    if (!data)
        throw pcreError(PCRE2_ERROR_NOMEMORY);
    return data;
}

// True when the pattern matches from start on (or, anchored, at start itself).
bool matchFrom(const pcre2_code *code, const QByteArray &utf8, qsizetype start, uint32_t options,
               pcre2_match_data *data)
{
    const int result = pcre2_match(code, units(utf8), PCRE2_SIZE(utf8.size()), PCRE2_SIZE(start),
                                   options, data, nullptr);
    if (result == PCRE2_ERROR_NOMATCH)
        return false;
    if (result < 0)
        throw pcreError(result);
    return true;
}

QString matchedText(const QByteArray &utf8, pcre2_match_data *data)
{
    const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(data);
    // ovector[0] and ovector[1] are the byte offsets of the whole match, so only that slice is
    // decoded from UTF-8.
    return QString::fromUtf8(utf8.constData() + ovector[0], qsizetype(ovector[1] - ovector[0]));
}

} // namespace

struct Regex::Code
{
    pcre2_code *code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

Regex::Regex(const QString &pattern, Qt::CaseSensitivity cs) : m_code(std::make_unique<Code>())
{
    const std::unique_ptr<pcre2_compile_context, CompileContextDeleter> context(
        pcre2_compile_context_create(nullptr));
    if (!context)
        throw pcreError(PCRE2_ERROR_NOMEMORY);
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANY);

    uint32_t options = PCRE2_UTF;
    if (cs == Qt::CaseInsensitive)
        options |= PCRE2_CASELESS;
    const QByteArray utf8 = pattern.toUtf8();
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    // On failure pcre2_compile returns null and leaves its error code in error.
    m_code->code = pcre2_compile(units(utf8), PCRE2_SIZE(utf8.size()), options, &error,
                                 &errorOffset, context.get());
    if (!m_code->code)
        throw pcreError(error);
}

// Defaulted here, where Code is complete, so that unique_ptr can destroy it.
Regex::~Regex() = default;

// Subjects are converted with QString::toUtf8, which writes a lone surrogate as "?", so
// PCRE2's own UTF check never fails on them; it is kept, as it costs one quick pass.
QString Regex::firstMatch(QStringView subject) const
{
    const QByteArray utf8 = subject.toUtf8();
    const MatchData data = matchDataFor(m_code->code);
    // PCRE2_NOTEMPTY makes a pattern that could match nothing look further for a non-empty match
    // instead of returning an empty one at offset 0.
    return matchFrom(m_code->code, utf8, 0, PCRE2_NOTEMPTY, data.get())
               ? matchedText(utf8, data.get())
               : QString();
}

QString Regex::firstMatch(QStringView subject, const MatchStarts &mayStart) const
{
    const QByteArray utf8 = subject.toUtf8();
    const MatchData data = matchDataFor(m_code->code);
    // The UTF check reads the subject to its end: once is enough.
    uint32_t options = PCRE2_NOTEMPTY | PCRE2_ANCHORED;
    // Each place that mayStart gives is tried anchored, and the next place is sought from one byte
    // after the failed one, so no place is tried twice.
    for (qsizetype start = mayStart(utf8, 0); start >= 0; start = mayStart(utf8, start + 1)) {
        if (matchFrom(m_code->code, utf8, start, options, data.get()))
            return matchedText(utf8, data.get());
        options |= PCRE2_NO_UTF_CHECK;
    }
    return QString();
}

} // namespace platform
