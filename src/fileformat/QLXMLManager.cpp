/*
 * Reads lesson packages and saved selections into documents, and writes documents back as
 * packages. Reading empties a work folder, unpacks into it and parses the content.xml found there;
 * a selection also has its resources merged into the folder of the document that receives it. Both
 * saves build an XML tree and pass it to writePackage, which packs the content, thumbnails and
 * media and takes its outcome from the package writer. The work folder must hold the page
 * thumbnails when a save starts, because they are packed from there.
 */
#include "fileformat/QLXMLManager.h"

#include "fileformat/QLContentWriter.h"
#include "fileformat/QLDocument.h"
#include "fileformat/QLPackageWriter.h"
#include "fileformat/QLReaderLog.h"
#include "fileformat/QLThumbnailMaker.h"
#include "fileformat/QLWorkFolder.h"

#include "iwb/IWBZipWriter.h"

#include "model/QLBackgroundImage.h"
#include "model/QLConcurrentIndices.h"
#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"
#include "model/QLUnzip.h"
#include "model/QLUtility.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

namespace {

const std::string kContentFileName = "content.xml";
const std::string kThumbnailFolder = "thumbnails";
const std::string kThumbnailExtension = ".jpg";
const std::string kResourceFolder = "resources";
const std::string kPreviewFileName = "thumbnail.jpg";

std::string inFolder(const std::string& folder, const std::string& name)
{
    return folder + QLUtility::DirectorySeparatorChar + name;
}

// Logs one line whatever the cause; the caller learns the cause from the outcome, which comes with
// a null document.
QLPackageReading readingFailed(QLPackageReadOutcome outcome)
{
    logReaderMessage("An Error has occured in Quillora");
    return {nullptr, outcome};
}

// The package outcome of each content.xml outcome, in QLParseOutcome's order.
constexpr QLPackageReadOutcome kParseOutcomes[] = {
    QLPackageReadOutcome::read,
    QLPackageReadOutcome::contentMissing,
    QLPackageReadOutcome::notWellFormed,
    QLPackageReadOutcome::notALesson,
    QLPackageReadOutcome::tooManyPages,
};
// The table is indexed by the outcome's number, so a new QLParseOutcome needs an entry at the same
// position. This catches a table whose length does not reach exactly to tooManyPages, but not two
// entries in the wrong order.
static_assert(std::size(kParseOutcomes) == std::size_t(QLParseOutcome::tooManyPages) + 1);

// Makes the file at the path hold the text alone, modified at `modified`; false unless the
// whole file was written and dated.
bool writeDated(std::string_view text, const std::string& path, const timespec& modified)
{
    // The first entry is the access time, left as it is; the second is the modification time.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    return IWBP_XmlFileWrite(path, text) == 0 && utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

// The entry keeps only the file's own name under its folder id: "/w/x/pic.png" with the id "ab"
// becomes "resources/ab/pic.png".
bool addMediaFile(QLPackageWriter& package, const std::string& path, const std::string& folderId)
{
    std::string entry = kResourceFolder + "/" + folderId + "/" + QLUtility::GetFileName(path);
    return package.addFile(path, entry);
}

// True also when there is nothing to add: no element, a widget, whose media is not packed here, or
// an element without a source.
bool addElementMedia(QLPackageWriter& package, QLElement* element)
{
    if (!element || element->name() == QLElementNameSpace::widget)
        return true;
    // A group's members are added through addGroupElements, which calls back here for each one, so
    // nested groups are followed to any depth.
    if (element->name() == QLElementNameSpace::group)
        if (auto* group = dynamic_cast<QLGroup*>(element))
            return QLXMLManager::addGroupElements(group, 0, group->groupedElements()->Count(), package);
    QLSource* source = element->source();
    return !source || addMediaFile(package, source->path(), QLSource::getResourceFolderIDForPath(source->path()));
}

bool addBackgroundImage(QLPackageWriter& package, const QLBackgroundImage* image)
{
    // No image and an image with an empty path both mean there is no background to pack.
    if (!image || image->pathElement()->path().empty())
        return true;
    std::string path = image->pathElement()->path();
    return addMediaFile(package, path, QLBackgroundImage::getResourceFolderIDForPath(path));
}

std::string thumbnailName(const QLPage* page)
{
    return page->idElement()->value() + kThumbnailExtension;
}

// The page's thumbnail, then the media of its objects and its background.
void addPage(QLPackageWriter& package, QLPage* page, const std::string& workFolder)
{
    // The same relative path serves as the place in the work folder and as the entry name: a page
    // with the Id "p1" gives "thumbnails/p1.jpg".
    std::string thumbnail = kThumbnailFolder + "/" + thumbnailName(page);
    package.addFile(inFolder(workFolder, thumbnail), thumbnail);
    const QLList<QLElement*>* elements = page->elementContainer();
    for (int index = 0; index < elements->Count(); ++index)
        addElementMedia(package, elements->ElementAtIndex(index));
    addBackgroundImage(package, page->backgroundImage());
}

// content.xml first, then the given pages and the lesson's background. The work folder's
// content.xml is written while the package is: dated before, so that its entry can be dated
// alike, and waited for before the package takes the old one's place.
QLPackageOutcome writePackage(xmlDoc* tree, const QLQuillora& root, const std::vector<QLPage*>& pages,
                  const std::string& packagePath, const std::string& workFolder)
{
    // Takes over the tree: past this check it is freed on every path, so callers must not use or
    // free it afterwards.
    if (!tree)
        return QLPackageOutcome::notWritten;
    const std::string contentPath = inFolder(workFolder, kContentFileName);
    std::string content;
    // When formatting succeeds the text goes into the package from memory; otherwise the tree is
    // saved to the work folder and packed from that file.
    const bool formatted = formattedContentText(tree, content);
    // A tree libxml2 saves is written whole first, so that a content.xml left from opening
    // the lesson is never packed in its place.
    const bool treeWritten = formatted || writeContentTree(tree, contentPath);
    // Both ways of writing are done with the tree here, and freeing it before the check below
    // covers the failure too.
    xmlFreeDoc(tree);
    if (!treeWritten)
        return QLPackageOutcome::notWritten;
    timespec modified{};
    clock_gettime(CLOCK_REALTIME, &modified);
    QLPackageWriter package(packagePath);
    bool written = true;
    // Part 0 alone touches the package and part 1 alone sets `written`, so the two need no lock.
    // Without formatted text content.xml is already on disk, so only part 0 runs and `written`
    // stays true.
    forEachIndexConcurrently(formatted ? 2 : 1, [&](std::size_t part) {
        if (part == 1) {
            written = writeDated(content, contentPath, modified);
            return;
        }
        // content.xml has to be added before the pages for it to be the first entry.
        if (formatted)
            package.addText(content, modified.tv_sec, kContentFileName);
        else
            package.addFile(contentPath, kContentFileName);
        for (QLPage* page : pages)
            addPage(package, page, workFolder);
        addBackgroundImage(package, root.documentBackgroundImage());
    });
    // Leaving before finish() keeps the old package when the work folder's content.xml could not
    // be written.
    if (!written)
        return QLPackageOutcome::notWritten;
    return package.finish();
}

// Null entries of the list are left out, so addPage and thumbnailName can use each page unchecked.
std::vector<QLPage*> pagesOf(const QLQuillora& root)
{
    std::vector<QLPage*> pages;
    const QLList<QLPage*>* list = root.pageset()->getPageList();
    for (int index = 0; index < list->Count(); ++index)
        if (QLPage* page = list->ElementAtIndex(index))
            pages.push_back(page);
    return pages;
}

// Replaces the file name and keeps the folder: "/a/b.qle" gives "/a/thumbnail.jpg", and a bare
// "b.qle" gives "thumbnail.jpg".
std::string previewPathBeside(const std::string& packagePath)
{
    std::size_t slash = packagePath.rfind('/');
    return slash == std::string::npos ? kPreviewFileName : packagePath.substr(0, slash + 1) + kPreviewFileName;
}

}  // namespace

namespace {

// The unpacked content.xml of the work folder, its resource paths in the document folder;
// nothing is logged.
QLPackageReading parseUnpacked(const std::string& workFolder, const std::string& documentFolder,
                               const QLReadProgress& progress = {})
{
    auto document = std::make_unique<QLDocument>();
    // The folder is set before parsing because handlers resolve and confine resource paths against
    // it while they read.
    document->setDocumentPath(documentFolder);
    QLParseOutcome parsed = document->initializeForParsing(inFolder(workFolder, kContentFileName).c_str(), progress);
    if (parsed != QLParseOutcome::read)
        return {nullptr, kParseOutcomes[std::size_t(parsed)]};
    return {std::move(document), QLPackageReadOutcome::read};
}

// The reading, its failure logged.
QLPackageReading logged(QLPackageReading reading)
{
    // Tells success from failure by the document, so a failed reading must come with a null one.
    return reading.document ? std::move(reading) : readingFailed(reading.outcome);
}

QLPackageReading readUnpacked(const std::string& workFolder, const std::string& documentFolder)
{
    return logged(parseUnpacked(workFolder, documentFolder));
}

}  // namespace

QLPackageReading QLXMLManager::readQLNXFileCreateDocument(std::string packagePath, std::string workFolder,
                                                          const QLReadProgress& progress)
{
    // Emptying comes first so that files left from another package cannot pass for this one's.
    if (!emptyWorkFolder(workFolder))
        return readingFailed(QLPackageReadOutcome::workFolderRefused);
    // content.xml is read while the other entries unpack beside it; a package that does not
    // unpack whole is refused all the same.
    bool contentUnpacked = false;
    // Each part writes its own variables, and they are read only after both parts have ended.
    bool othersUnpacked = false;
    QLPackageReading reading;
    forEachIndexConcurrently(2, [&](std::size_t part) {
        const QLUnzipPart which = part == 0 ? QLUnzipPart::named : QLUnzipPart::others;
        const bool unpacked =
            unzipPart(packagePath.c_str(), workFolder.c_str(), kContentFileName.c_str(), which) == 0;
        if (part == 1) {
            othersUnpacked = unpacked;
            return;
        }
        contentUnpacked = unpacked;
        // The lesson's resources stay where they are unpacked, so the work folder is also the
        // document folder. Parsing needs only content.xml and does not wait for the media.
        if (unpacked)
            reading = parseUnpacked(workFolder, workFolder, progress);
    });
    // A document already parsed is dropped when the other entries failed, and this outcome
    // replaces any parse failure.
    if (!contentUnpacked || !othersUnpacked)
        return readingFailed(QLPackageReadOutcome::notUnpacked);
    return logged(std::move(reading));
}

// The selection is unpacked apart from the open document, so its content.xml never lands on the
// document's own.
QLPackageReading QLXMLManager::readQLEFileIntoFolder(const std::string& packagePath, const std::string& scratchFolder,
                                                     const std::string& documentFolder)
{
    if (!emptyWorkFolder(scratchFolder))
        return readingFailed(QLPackageReadOutcome::workFolderRefused);
    if (unzipFile(packagePath.c_str(), scratchFolder.c_str()) != 0)
        return readingFailed(QLPackageReadOutcome::notUnpacked);
    // Merged before parsing, since the parsed paths refer to the document folder. A file the
    // document already has at the same place is kept.
    if (!mergeResourceFolders(scratchFolder, documentFolder))
        return readingFailed(QLPackageReadOutcome::notUnpacked);
    return readUnpacked(scratchFolder, documentFolder);
}

bool QLXMLManager::saveQLNXFile(QLDocument* document, std::string packagePath, std::string workFolder)
{
    if (!document || !document->getQuillora())
        return false;
    // Bound only after both null checks; the root also supplies the pages and background that are
    // packed beside the tree.
    const QLQuillora& root = *document->getQuillora();
    return writePackage(document->createXMLDocument(), root, pagesOf(root), packagePath, workFolder)
           == QLPackageOutcome::complete;
}

bool QLXMLManager::saveQLEFile(QLDocument* document, const std::string& packagePath,
                               const std::string& workFolder)
{
    if (!document || !document->getQuillora())
        return false;
    const QLQuillora& root = *document->getQuillora();
    std::vector<QLPage*> pages = pagesOf(root);
    // Checked before the tree is created, so nothing has to be freed on this return.
    if (pages.empty())
        return false;
    // Only the first page's thumbnail and media are packed.
    pages.resize(1);
    QLPackageOutcome outcome =
        writePackage(document->createXMLDocumentForQLE(), root, pages, packagePath, workFolder);
    // Written once the package is in place, so that a failed save leaves the old pair.
    QLThumbnailMaker* maker = QLThumbnailMaker::shared();
    // The preview is also made for a package that was written but is not complete, although the
    // save then returns false. Its own failure does not change the result, and without a
    // registered maker it is skipped.
    if (outcome != QLPackageOutcome::notWritten && maker)
        maker->createThumbnailForPath(inFolder(workFolder, kThumbnailFolder + "/" + thumbnailName(pages.front())),
                                      previewPathBeside(packagePath));
    return outcome == QLPackageOutcome::complete;
}

// Adds the media of the members from `first` up to but not including `end`; no group counts as
// success.
bool QLXMLManager::addGroupElements(QLGroup* group, int first, int end, QLPackageWriter& package)
{
    if (!group)
        return true;
    const QLList<QLElement*>* members = group->groupedElements();
    bool added = true;
    // The range is cut to the members there are: with three members, -2 to 10 visits 0, 1 and 2.
    for (int index = std::max(first, 0); index < std::min(end, members->Count()); ++index)
        added = addElementMedia(package, members->ElementAtIndex(index)) && added;
    return added;
}
