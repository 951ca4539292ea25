/*
 * Builds a new lesson document from an IWB file. The file is loaded within a session, its pages
 * are made concurrently against the view box, and each page notes the media it uses. Once all
 * pages exist, one thread places the media and writes the resulting paths into the pages, which
 * then pass to the document. Null is returned when the session, the load, the view box or the
 * working copy fails.
 */
#include "cff/QLCFFImport.h"

#include "cff/QLCFFUtility.h"
#include "cff/QLIWBSession.h"
#include "fileformat/QLDocument.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBString.h"
#include "model/QLBackgroundImageAttributes.h"
#include "model/QLConcurrentIndices.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSource.h"
#include "model/QLUtility.h"

#include <algorithm>
#include <vector>

QLDocument* QLCFFImport::openCFFFile(const std::string& temporaryIWBFolder, const std::string& documentFolder,
                                     const std::string& filePath)
{
    mTemporaryFilePath = temporaryIWBFolder + QLUtility::DirectorySeparatorChar + mTemporaryFileName;
    mResources.setFolder(QLCFFUtility::PathCombine(documentFolder, "resources"));
    // Has to outlive the IWB calls below, those made while building pages included.
    QLIWBSession session(temporaryIWBFolder);
    if (session.status() < 0)
        return nullptr;
    // The file itself is loaded, and copied to the working folder afterwards.
    const bool loaded = IWB_DocumentLoad(IWB_StringFromUTF8(filePath.c_str())) == 0;
    std::unique_ptr<QLRect> view = loaded ? viewBox() : nullptr;
    if (!view) {
        QLCFFUtility::CopyFile(filePath, mTemporaryFilePath);
        return nullptr;
    }
    IWBHandle pages = IWB_GetPages();
    // A negative count would become a huge vector size; as 0 it gives a document with no imported
    // pages.
    int count = std::max(IWB_ArrayGetCount(pages), 0);
    // Both vectors have their full size before the work starts, so each index writes to its own
    // entries and nothing moves under another thread.
    std::vector<std::unique_ptr<QLPage>> made(count);
    std::vector<QLCFFPageImport::MediaUses> media(count);
    // The pages are made apart from this thread's heap, which the library document uses, so
    // that both can be freed at once without contending.
    forEachIndexConcurrently(
        std::size_t(count),
        [&](std::size_t index) {
            made[index].reset(QLCFFPageImport(*view, media[index]).page(IWB_ArrayGetAtIndex(pages, int(index))));
        },
        mWorkers, true);
    placeMedia(media);
    // The working copy, once the load has emptied the folder.
    if (!QLCFFUtility::CopyFile(filePath, mTemporaryFilePath))
        return nullptr;
    // Up to here `made` owns the pages, so the early return above frees them.
    auto document = std::make_unique<QLDocument>();
    QLList<QLPage*>* pageList = document->getQuillora()->pageset()->getPageList();
    for (std::unique_ptr<QLPage>& page : made)
        pageList->AddElement(page.release());
    return document.release();
}

void QLCFFImport::placeMedia(const std::vector<QLCFFPageImport::MediaUses>& pages)
{
    // Runs while `made` still holds the pages, as the uses point into them. Going through the
    // pages in order on one thread also keeps mResources out of the concurrent part.
    for (const QLCFFPageImport::MediaUses& uses : pages) {
        for (const QLCFFPageImport::MediaUse& use : uses) {
            const std::string path = mResources.place(use.file);
            if (use.source)
                use.source->setPath(path);
            if (use.backgroundPath)
                use.backgroundPath->setPath(path);
        }
    }
}

std::unique_ptr<QLRect> QLCFFImport::viewBox()
{
    IWBHandle location = IWB_ViewGetClientLocation();
    IWBHandle size = IWB_ViewGetClientSize();
    // Both handles must be above the null value, as the rectangle takes its corner from one and
    // its extent from the other.
    if (location <= QLCFFUtility::getIWBNULL() || size <= QLCFFUtility::getIWBNULL())
        return nullptr;
    return std::make_unique<QLRect>(IWB_PointGetX(location), IWB_PointGetY(location), IWB_SizeGetWidth(size),
                                    IWB_SizeGetHeight(size));
}
