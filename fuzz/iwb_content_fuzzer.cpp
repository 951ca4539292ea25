// fuzz-links: ql_iwb
// Loads arbitrary bytes as an IWB file (bare content XML or a container) into a fresh
// session, and saves what was read.

#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBSession.h"
#include "iwb/IWBString.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Writes each input to a file, loads it through the library and, when that succeeds, saves it
// again. The temporary root folder is made once per process, while the working folder inside it is
// emptied before each input so that no files carry over from the last one.
struct Folders {
    std::filesystem::path root;
    std::filesystem::path working;
};

const Folders& folders()
{
    static const Folders made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "iwb_content_fuzzer.XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return Folders{pattern, std::filesystem::path(pattern) / "working"};
    }();
    return made;
}

IWBHandle string(const std::filesystem::path& path)
{
    return IWB_StringFromUTF8(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Folders& paths = folders();
    std::filesystem::remove_all(paths.working);
    std::filesystem::create_directories(paths.working);
    std::filesystem::path input = paths.root / "input.iwb";
    // The unnamed stream closes at the end of this statement, so the whole input is on disk before
    // the load.
    std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

    // Zero means success here, so a failed start skips the load and a failed load skips the save.
    if (IWB_LibraryInitialize(string(paths.working)) == 0 && IWB_DocumentLoad(string(input)) == 0)
        IWB_DocumentSave(string(paths.root / "output.iwb"));
    IWB_LibraryTerminate();
    return 0;
}
