/*
 * Drives one save from the lesson model to the written IWB file. The save first resets the folders
 * and the file table, then opens a library session, sets the view from the first page, adds the
 * thumbnail, builds each page in order and has the library write the result. Library handles are
 * passed along as plain numbers, negative on error, and a failure in the thumbnail, a page or its
 * background ends the save before anything is written to the output path. Media files go through
 * one table, so that a path used twice gets one library file.
 */
#include "cff/QLCFFExport.h"

#include "cff/QLCFFPictures.h"
#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLIWBSession.h"
#include "fileformat/QLConfinedPaths.h"
#include "fileformat/QLDocument.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBString.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLFileOperations.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSize.h"
#include "model/QLUtility.h"
#include "model/QLValueNameSpaces.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kExportFailed = 1;

IWBHandle string(const std::string& text)
{
    return IWB_StringFromUTF8(text.c_str());
}

float pageWidth(const QLPage* page)
{
    return QLCFFPointText::number(page->pageSize()->width()->characters());
}

float pageHeight(const QLPage* page)
{
    return QLCFFPointText::number(page->pageSize()->height()->characters());
}

// The style is held by reference, so an entry must name a string that lives as long as the table.
struct Posture {
    const std::string& style;
    int posture;
};

// Background styles by library posture; any other style is placed by position (4).
const Posture kPostures[] = {
    {QLFillNameSpace::uniformtofill, 2},
    {QLFillNameSpace::fillColor, 2},
    {QLFillNameSpace::uniform, 1},
};
constexpr int kPostureByPosition = 4;

int postureFor(const std::string& style)
{
    auto found = std::find_if(std::begin(kPostures), std::end(kPostures),
                              [&style](const Posture& entry) { return entry.style == style; });
    return found == std::end(kPostures) ? kPostureByPosition : found->posture;
}

// The offset of an image of `extent` on a page of `pageExtent` for a position text: the
// far edge, the middle, or 0 for the near edge and any other text.
float offsetFor(const std::string& position, const std::string& farEdge, float pageExtent, float extent)
{
    // On a page 800 wide an image 200 wide gets 600 at the far edge and 300 in the middle. An
    // image larger than the page gets a negative offset there: 1000 wide gives -200 and -100, so
    // it overhangs.
    if (position == farEdge)
        return pageExtent - extent;
    if (position == QLPositionNameSpace::centerPosition)
        return (pageExtent - extent) / 2;
    return 0;
}

}  // namespace

int QLCFFExport::saveCFFFile(QLDocument* document, const std::string& temporaryIWBFolder,
                             const std::string& outputPath)
{
    mTemporaryIWBFolder = temporaryIWBFolder;
    std::string lessonFolder = QLUtility::GetParentDirectory(temporaryIWBFolder);
    mResources.setFolder(QLCFFUtility::PathCombine(lessonFolder, mResourcesFolder));
    // Handles from an earlier save belong to that save's session, so none may be found again in
    // this one.
    mFiles.clear();
    QLList<QLPage*>* pages =
        document && document->getQuillora() ? document->getQuillora()->pageset()->getPageList() : nullptr;
    if (!pages || pages->Count() == 0)
        return kExportFailed;
    return writeLesson(*pages, lessonFolder, outputPath);
}

int QLCFFExport::writeLesson(const QLList<QLPage*>& pages, const std::string& lessonFolder,
                             const std::string& outputPath)
{
    QLPage* firstPage = pages.ElementAtIndex(0);
    // The session object lives until this function returns, by whichever path, so all library
    // calls of the save, the final write included, must stay inside this function's run.
    QLIWBSession session(mTemporaryIWBFolder);
    if (session.status() != 0)
        return kExportFailed;
    SetView(firstPage);

    // The Id becomes part of a file name just below, so it has to pass the check before the path
    // is built.
    std::string pageId = firstPage->idElement()->text();
    if (!isSafePageId(pageId))
        return kExportFailed;
    std::string thumbnailSource = lessonFolder + "/thumbnails/" + pageId + ".jpg";
    std::string thumbnailTarget = QLCFFUtility::PathCombine(mTemporaryIWBFolder, mThumbnailFilePath);
    QLCFFPictures* pictures = QLCFFPictures::shared();
    // The target is looked for even after the conversion reports success, because the library is
    // given only its path.
    if (!pictures || !pictures->createPNGFile(thumbnailSource, thumbnailTarget)
        || !QLUtility::FileExists(thumbnailTarget))
        return kExportFailed;
    AddThumbnail(thumbnailTarget);

    for (int index = 0; index < pages.Count(); ++index) {
        QLPage* page = pages.ElementAtIndex(index);
        IWBHandle pageHandle = IWB_PageCreate();
        if (pageHandle < 0)
            return kExportFailed;
        QLBackgroundImage* background = page->backgroundImage();
        // SetbackgroundImage returns true on failure, so a true condition here means that an image
        // was wanted and could not be used. A background with an empty path is skipped and the
        // page still gets its colour.
        if (background && !background->pathElement()->path().empty() && SetbackgroundImage(pageHandle, page))
            return kExportFailed;
        IWB_PageSetBackgroundColour(pageHandle, QLCFFUtility::GetIWBColorFromColorAsString(page->pageColor()->text()));
        IWB_ElementSetIdentifier(pageHandle, string(page->idElement()->text()));
        // Both start afresh for each page, so that no group of one page can shift or turn the
        // elements of the next.
        QLPoint origin;
        RotationStack rotations;
        addElements(page->elementContainer(), pageHandle, nullptr, origin, rotations);
    }
    return IWB_DocumentSave(string(outputPath)) == 0 ? 0 : kExportFailed;
}

void QLCFFExport::SetView(QLPage* firstPage)
{
    // The drawing's size is its view's, so that no reader stretches the pages.
    float width = pageWidth(firstPage);
    // The client bounds are set only once the library has taken the pixel size, so the two can't
    // disagree.
    float height = pageHeight(firstPage);
    if (IWB_ViewSetPixelSize(width, height) != 0)
        return;
    IWB_ViewSetClientBounds(0, 0, width, height);
}

int QLCFFExport::AddThumbnail(const std::string& path)
{
    if (!QLUtility::FileExists(path))
        return -1;
    return IWB_SetThumbnail(IWB_FileCreate(string(path)));
}

bool QLCFFExport::SetbackgroundImage(IWBHandle page, QLPage* model)
{
    const QLBackgroundImage& background = *model->backgroundImage();
    std::string path = background.pathElement()->path();
    QLCFFPictures* pictures = QLCFFPictures::shared();
    std::unique_ptr<QLRect> size = pictures ? pictures->sizeForImageFromPath(path) : nullptr;
    // Without a size neither the offsets nor the element's extent can be worked out, so the
    // function stops before the image is placed in the resources folder.
    if (!size)
        return true;
    IWBHandle image = IWB_ImageCreate(fileFor(path));
    if (image < 0)
        return true;
    float width = float(size->width());
    float height = float(size->height());
    // Only posture 4 takes a location from the position texts; with 1 or 2 the image keeps the
    // location it was created with.
    int posture = postureFor(background.styleElement()->text());
    if (posture == kPostureByPosition)
        IWB_ElementSetLocation(image,
                               offsetFor(background.horizontalPositionElement()->text(),
                                         QLPositionNameSpace::rightPosition, pageWidth(model), width),
                               offsetFor(background.verticalPositionElement()->text(),
                                         QLPositionNameSpace::bottomPosition, pageHeight(model), height));
    IWB_ElementSetSize(image, width, height);
    // The page takes its background as a switch, so the image is wrapped in one as its only child.
    IWBHandle backgroundSwitch = IWB_SwitchCreate();
    IWB_ContainerAddChild(backgroundSwitch, image);
    return IWB_PageSetBackgroundImage(page, backgroundSwitch, posture) != 0;
}

IWBHandle QLCFFExport::fileFor(const std::string& path)
{
    std::string placed = mResources.place(path);
    // The 0 is only a placeholder: emplace adds it when the path is new, and the real handle
    // replaces it at once. A later call with the same placed path returns the stored handle,
    // whatever the library answered the first time.
    auto [entry, added] = mFiles.emplace(placed, 0);
    if (added)
        entry->second = IWB_FileCreate(string(placed));
    return entry->second;
}
