// The pieces of a split, joined by the separator, give the text back (a separator at the
// very end aside, which leaves no empty piece).
#include "support/vx32_ini.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = input.indexOf(u'\n');
    const QString separator = cut < 0 ? QStringLiteral(":") : input.left(cut);
    const QString text = cut < 0 ? input : input.mid(cut + 1);
    TarrayOfString pieces;
    SplitToArray(text, separator, pieces);
    if (separator.isEmpty()) {
        if (pieces.size() != (text.isEmpty() ? 0 : 1))
            std::abort();
        return 0;
    }
    QString joined;
    for (qsizetype i = 0; i < qsizetype(pieces.size()); ++i)
        joined += (i ? separator : QString()) + pieces[i];
    if (joined != text && joined + separator != text)
        std::abort();
    return 0;
}
