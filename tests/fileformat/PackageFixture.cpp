#include "PackageFixture.h"

#include "model/QLMediaElements.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

namespace fileformattest {

PackageFixture::PackageFixture()
{
    std::filesystem::create_directories(mFolder / "work" / "thumbnails");
    std::filesystem::create_directories(mFolder / "out");
}

std::string PackageFixture::mediaFile(const std::string& name, const std::string& bytes) const
{
    std::filesystem::path path = mFolder / "media" / name;
    testsupport::writeFile(path, bytes);
    return path.string();
}

QLPage* PackageFixture::addPage(QLDocument& document, const std::string& id, bool thumbnail,
                                const std::string& name) const
{
    auto* page = new QLPage(name);
    page->idElement()->setValue(id);
    document.getQuillora()->pageset()->getPageList()->AddElement(page);
    if (thumbnail)
        testsupport::writeFile(mFolder / "work" / "thumbnails" / (id + ".jpg"), "thumbnail of " + id);
    return page;
}

QLElement* PackageFixture::addPicture(QLPage* page, const std::string& path)
{
    auto* image = new QLImage;
    image->source()->setPath(path);
    page->addElement(image);
    return image;
}

std::string commandOutput(const std::string& command)
{
    struct PipeClose {
        void operator()(FILE* pipe) const { pclose(pipe); }
    };
    std::unique_ptr<FILE, PipeClose> pipe(popen(command.c_str(), "r"));
    std::string output;
    std::array<char, 4096> buffer;
    while (pipe) {
        std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get());
        output.append(buffer.data(), read);
        if (read < buffer.size())
            break;
    }
    return output;
}

std::vector<std::string> unzipEntries(const std::string& package)
{
    std::vector<std::string> entries;
    std::istringstream lines(commandOutput("unzip -Z1 '" + package + "' 2>/dev/null"));
    for (std::string line; std::getline(lines, line);)
        entries.push_back(line);
    return entries;
}

std::vector<std::string> unzipMethods(const std::string& package)
{
    // Between the two dashed rules: Length Method Size Cmpr Date Time CRC-32 Name.
    std::vector<std::string> methods;
    std::istringstream lines(commandOutput("unzip -v '" + package + "' 2>/dev/null"));
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("--------", 0) == 0) {
            if (inTable)
                break;
            inTable = true;
            continue;
        }
        if (inTable) {
            std::istringstream columns(line);
            std::string length, method;
            columns >> length >> method;
            methods.push_back(method);
        }
    }
    return methods;
}

std::string unzipEntry(const std::string& package, const std::string& entry)
{
    return commandOutput("unzip -p '" + package + "' '" + entry + "' 2>/dev/null");
}

}  // namespace fileformattest
