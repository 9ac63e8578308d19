// ExtractEmail tries its pattern only where an address can begin: on every line it must
// find what the same pattern finds when PCRE2 tries it at every position. Each byte picks a
// piece of line from an alphabet that makes addresses, near misses and long runs likely,
// with letters that PCRE2 might fold onto ASCII ones (Kelvin sign, long s, dotless i).
#include "app/extract_email.h"
#include "platform/core/regex.h"

#include <QStringView>

#include <cstdlib>
#include <iterator>

namespace {

const QStringView pieces[] = {
    u"a",      u"Z",      u"k",      u"s",      u"0",   u"_",    u".",  u".",  u"-",
    u"@",      u"@",      u"@",      u" ",      u"<",   u">",    u";",  u"é",  u"É",
    u"\u212A", u"\u017F", u"\u0131", u"\u0130", u"ß",   u"д",    u"😀",  u"\r", u"\n",
    u"\t",     u"\u2028", u"\u0085", u"ab",     u"org", u".org", u"x@", u"?",  u"+",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString line;
    line.reserve(qsizetype(size) * 2);
    for (size_t i = 0; i < size; ++i) {
        // The last byte values give a lone surrogate, which the conversion to UTF-8 changes.
        if (data[i] >= 0xF8)
            line.append(QChar(char16_t(0xD800 + (data[i] & 1) * 0x400)));
        else
            line.append(pieces[data[i] % std::size(pieces)]);
    }
    static const platform::Regex everywhere(QStringLiteral(R"(([\w_\-\.]+@\w+\.\w{2,5}))"),
                                            Qt::CaseInsensitive);
    if (ExtractEmail(line) != everywhere.firstMatch(line))
        std::abort();
    return 0;
}
