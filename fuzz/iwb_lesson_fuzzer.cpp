// fuzz-links: ql_cff
// Opens arbitrary bytes as an IWB file (bare content XML or a container) as a lesson, and
// writes the lesson's content XML from what was imported.

#include "cff/QLCFFFileHandler.h"
#include "fileformat/QLDocument.h"
#include "model/QLXmlOwners.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct Folders {
    std::filesystem::path root;
    std::filesystem::path lesson;
};

const Folders& folders()
{
    static const Folders made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "iwb_lesson_fuzzer.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return Folders{pattern, std::filesystem::path(pattern) / "lesson"};
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Folders& paths = folders();
    std::filesystem::remove_all(paths.lesson);
    std::filesystem::create_directories(paths.lesson / "IWB");
    std::filesystem::path input = paths.root / "input.iwb";
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    std::unique_ptr<QLDocument> document(
        QLCFFFileHandler::openCFFFile(input.string(), (paths.lesson / "IWB").string(), paths.lesson.string()));
    if (document) {
        QLXmlDocumentOwner tree(document->createXMLDocument());
        xmlSaveFormatFile((paths.root / "content.xml").c_str(), tree.get(), 1);
    }
    return 0;
}
