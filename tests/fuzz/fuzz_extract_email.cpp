// The address found is empty or an ASCII piece of the line holding one "@", and finding
// it again in itself gives itself.
#include "app/extract_email.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString address = ExtractEmail(line);
    if (address.isEmpty())
        return 0;
    if (!line.contains(address) || address.count(u'@') != 1 || ExtractEmail(address) != address)
        std::abort();
    for (QChar c : address) {
        if (c.unicode() > 127)
            std::abort();
    }
    return 0;
}
