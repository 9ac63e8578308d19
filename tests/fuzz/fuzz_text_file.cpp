// Any bytes decode without harm, and what is decoded comes back the same through
// encoding and decoding again; line splitting and joining keep the lines.
#include "platform/core/text_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const platform::DecodedText decoded = platform::decodeText(bytes);
    const platform::DecodedText again =
        platform::decodeText(platform::encodeText(decoded.text, decoded.encoding));
    if (again.text != decoded.text || again.encoding != decoded.encoding)
        std::abort();

    const QStringList lines = platform::splitLines(decoded.text);
    if (platform::splitLines(platform::joinLines(lines)) != lines)
        std::abort();
    const QString editor = platform::editorText(decoded.text);
    if (platform::editorText(editor) != editor)
        std::abort();
    return 0;
}
