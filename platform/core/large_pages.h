#pragma once

#include <QtGlobal>

namespace platform {

// Fresh memory is paid for page by page as it is first written: a big buffer about to be
// filled with a file's contents asks for large pages, which make that cost small. Only a
// hint: where the system has no large pages, the buffer is as it was.
void preferLargePages(void *data, qsizetype size);

} // namespace platform
