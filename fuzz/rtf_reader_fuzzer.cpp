// fuzz-links: ql_platform
// Reads arbitrary bytes as RTF.

#include "platform/RTFReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    platform::RTFReader::read(rtf).plainText();
    return 0;
}
