/*
 * Turns content text into a package on disk and reads the result back, so tests compare against
 * what the model writer really stored and not against the text they passed in. The text is parsed
 * first, the media it names are then made in the same temporary folder, and only after that is the
 * package saved. The page and lesson helpers assemble such text by plain joining, without escaping
 * or checking it.
 */
#include "LessonPackages.h"

#include "fileformat/QLDocument.h"
#include "fileformat/QLXMLManager.h"
#include "support/ZipReader.h"

#include <QImage>

#include <filesystem>
#include <regex>

namespace factorytest {

namespace {

namespace fs = std::filesystem;

// Every "<folder id>/<name>" of a Source and "<folder id>\<name>" of a background Path.
void makeNamedMedia(const std::string& content, const fs::path& resources)
{
    // The first group is the folder id and the second the file name, which ends before a quote,
    // "<" or either slash. Ids with upper-case hex digits do not match.
    static const std::regex named(R"(([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})[/\\]([^<"/\\]+))");
    for (std::sregex_iterator it(content.begin(), content.end(), named), end; it != end; ++it) {
        const fs::path file = resources / (*it)[1].str() / (*it)[2].str();
        fs::create_directories(file.parent_path());
        // A .png must be a picture that can be decoded, while other media get placeholder bytes.
        // The comparison is case-sensitive, so ".PNG" gets the bytes too.
        if (file.extension() == ".png") {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            picture.save(QString::fromStdString(file.string()), "PNG");
        } else {
            testsupport::writeFile(file, "media bytes");
        }
    }
}

}  // namespace

std::string corpusFixture(const std::string& name)
{
    return testsupport::readFile(fs::path(QL_SOURCE_DIR) / "tests/fileformat/data/lessons" / name);
}

std::string writeModelPackage(const std::string& content, const std::string& packagePath)
{
    testsupport::TempDir work;
    testsupport::writeFile(work / "source.xml", content);
    QLDocument model;
    model.setDocumentPath(work.str());
    // Any outcome but a full read returns empty before a package is written, which callers test
    // for.
    if (model.initializeForParsing((work / "source.xml").c_str()) != QLParseOutcome::read)
        return {};
    makeNamedMedia(content, work / "resources");
    fs::create_directories(fs::path(packagePath).parent_path());
    // No page thumbnails are in the work folder, so the writer answers false.
    QLXMLManager::saveQLNXFile(&model, packagePath, work.str());
    return packagedContent(packagePath);
}

// The elements go in unchanged between the word wallet and the size, so they must bring their own
// indentation and final newline.
std::string pageXml(const std::string& id, int width, int height, const std::string& elements)
{
    return "    <Page Id=\"" + id + "\" Color=\"#FFFFFFFF\">\n      <WordWallet/>\n" + elements +
           "      <Size>\n        <Width>" + std::to_string(width) + "</Width>\n        <Height>" +
           std::to_string(height) + "</Height>\n      </Size>\n    </Page>\n";
}

std::string lessonXml(const std::string& pages)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillora Version=\"1.0\">\n  <Pageset>\n" + pages +
           "  </Pageset>\n</Quillora>\n";
}

std::string packagedContent(const std::string& packagePath)
{
    return testsupport::zipEntryBytes(packagePath, "content.xml");
}

std::vector<std::pair<std::string, std::string>> packagedEntries(const std::string& packagePath)
{
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& name : testsupport::zipEntryNames(packagePath))
        entries.emplace_back(name, testsupport::zipEntryBytes(packagePath, name));
    return entries;
}

}  // namespace factorytest
