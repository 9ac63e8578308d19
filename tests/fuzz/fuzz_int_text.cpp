// Any text either converts to an integer whose decimal text converts back to it, or
// raises the conversion error; the reading form never raises.
#include "platform/core/errors.h"
#include "platform/core/int_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::readIntegerText(text, 7);
    try {
        const int value = platform::strToInt(text);
        if (platform::strToInt(platform::intToStr(value)) != value)
            std::abort();
    } catch (const EConvertError &) {
    }
    return 0;
}
