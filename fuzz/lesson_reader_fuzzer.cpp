// fuzz-links: ql_fileformat
// Reads arbitrary bytes as the content.xml of an unpacked lesson, writes the tree that was
// read, and frees it.

#include "QtFuzzStartUp.h"

#include "fileformat/QLDocument.h"
#include "model/QLXmlOwners.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& workFolder()
{
    static const std::filesystem::path made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lesson_reader_fuzzer.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader's messages ("Failed to parse document.", "NULL Parent") only slow the run.
    ignoreQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::filesystem::path content = workFolder() / "content.xml";
    std::ofstream(content, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    QLDocument document;
    document.setDocumentPath(workFolder().string());
    if (document.initializeForParsing(content.c_str()) != QLParseOutcome::notALesson)
        QLXmlDocumentOwner written(document.createXMLDocument());
    return 0;
}
