// The save road: canvas pages into a lesson, template, IWB file or saved selection. The pages
// on screen stay as they are: they are converted as they stand, read-only, but for those
// whose objects the conversion must change, which are converted from a copy.

#include "factory/QLDocumentFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "cff/QLCFFFileHandler.h"
#include "drawables/QLShapeGroup.h"
#include "factory/QLBackgroundConversion.h"
#include "factory/QLDocumentSettings.h"
#include "factory/QLFactoryDocument.h"
#include "factory/QLPageFactory.h"
#include "factory/QLParseStateChain.h"
#include "fileformat/QLXMLManager.h"
#include "model/QLBackgroundImage.h"
#include "model/QLElementState.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "platform/NotificationCenter.h"
#include "platform/StringConvert.h"

#include <algorithm>

namespace {

// Converts canvas pages into a document model and writes the model to a file. For whole documents
// a page conversion first announces the save for every page, then takes the pages in order,
// choosing for each the live page or an archived copy, and a separate step writes the finished
// model. A saved selection goes through similar steps in one call, with a model of a single page.
// Both rely on the model's current page and current element, which are set when a model page is
// opened and used while its objects are converted, so a page must be opened before its objects are
// parsed.
const std::string kSelectionRoot = "QuilloraContent";
const std::string kPageName = "Page";
const std::string kSelectionPageName = "Elements";

void postFileWillSave(const QLCanvasDrawing& page)
{
    platform::NotificationCenter::defaultCenter().post(kFileWillSaveNotification, page.activeLayer());
}

QLElementOwnerLayer* objectLayer(const QLCanvasDrawing& page)
{
    return page.activeLayerOfClass<QLElementOwnerLayer>();
}

// Groups of a multiple selection become their members again.
void dissolveTemporaryGroups(QLElementOwnerLayer& layer)
{
    // A copy of the list, because ungrouping changes the layer's own list during the loop.
    const QList<QLDrawableRef> snapshot = layer.objects();
    for (const QLDrawableRef& object : snapshot)
        if (auto* group = dynamic_cast<QLShapeGroup*>(object.get()); group != nullptr && group->groupedTemporarly())
            group->ungroupObjects();
}

bool isTemporaryGroup(const QLDrawableRef& object)
{
    const auto* group = dynamic_cast<const QLShapeGroup*>(object.get());
    return group != nullptr && group->groupedTemporarly();
}

// Whether saving changes the page's objects: a multiple selection's group is dissolved, and
// an IWB file's groups are flattened.
bool convertsFromCopy(const QLElementOwnerLayer& layer, bool iwb)
{
    // A page with one lasting group is converted as it stands for a lesson, but from a copy for an
    // IWB file, where that group would be flattened.
    const QList<QLDrawableRef>& objects = layer.objects();
    return std::any_of(objects.cbegin(), objects.cend(), [iwb](const QLDrawableRef& object) {
        return iwb ? dynamic_cast<const QLShapeGroup*>(object.get()) != nullptr : isTemporaryGroup(object);
    });
}

// IWB files hold groups of plain objects only: every group becomes one of its leaves, in
// the group's place in the stacking order.
void flattenNestedGroups(QLElementOwnerLayer& layer)
{
    // Collected before anything changes, since the loop below edits the layer's list. The shared
    // pointers also keep each group alive once it has left the layer.
    QList<std::shared_ptr<QLShapeGroup>> groups;
    for (const QLDrawableRef& object : layer.objects())
        if (auto group = std::dynamic_pointer_cast<QLShapeGroup>(object))
            groups.append(group);
    for (const auto& group : groups) {
        // Index, leaves and subgroups are all read while the group is still whole. For a layer of
        // a, G(b, H(c, d)), e the index is 1 and the leaves are b, c, d; the layer ends as a, F(b,
        // c, d), e.
        const qsizetype index = layer.indexOfObject(group.get());
        const QList<QLDrawableRef> leaves = group->groupObjectswithoutAnySubgroup();
        const QList<QLDrawableRef> subgroups = group->groupSubGroups();
        group->ungroupObjects();
        for (const QLDrawableRef& subgroup : subgroups)
            static_cast<QLShapeGroup&>(*subgroup).ungroupObjects();
        auto flat = std::make_shared<QLShapeGroup>();
        flat->initWithObjectsInArrayByKeepingObjectsUnaltered(leaves);
        // Ungrouping has put the leaves on the layer itself. They must leave it before the flat
        // group goes in, or they would be there twice; objects below the group have not moved, so
        // the index still holds.
        layer.removeObjects(leaves);
        layer.addObjectAtIndex(flat, index);
    }
}

// Makes the model page the page set's current page at the index and opens its parse-state
// node.
void openModelPage(QLDocument& document, std::unique_ptr<QLPage> page, int index)
{
    QLPageset* pageset = document.getQuillora()->pageset();
    document.setParentElement(document.currentElement());
    QLPage* held = page.get();
    // The page set takes the page only when the insertion succeeds. On failure the unique pointer
    // still owns the page and deletes it, and the current page and element stay as they were.
    if (!pageset->insertPageAtIndex(page.get(), index))
        return;
    page.release();
    pageset->setCurrentPage(held);
    document.setCurrentElement(new QLElementState(document.currentElement(), kPageName, true));
}

}  // namespace

bool QLDocumentFactory::saveDocument(const QLDocumentRenderer& renderer, const QString& path, int fileType) const
{
    const std::unique_ptr<QLDocument> model = modelOfPages(renderer, fileType);
    return model != nullptr && writeModel(*model, path, fileType);
}

std::unique_ptr<QLDocument> QLDocumentFactory::modelOfPages(const QLDocumentRenderer& renderer, int fileType) const
{
    const std::unique_ptr<PageConversion> conversion = startModelOfPages(renderer, fileType);
    if (conversion == nullptr)
        return nullptr;
    // The first page that fails ends the whole conversion, so nothing is written rather than a
    // file that lacks a page.
    while (conversion->pagesLeft() > 0)
        if (!conversion->convertNextPage())
            return nullptr;
    return conversion->finish();
}

std::unique_ptr<QLDocumentFactory::PageConversion>
QLDocumentFactory::startModelOfPages(const QLDocumentRenderer& renderer, int fileType) const
{
    if (fileType != kLesson && fileType != kTemplate && fileType != kIWBFile)
        return nullptr;
    // The folder is also empty when there is no current document, so this test must come before
    // the conversion is made, whose constructor uses that document unchecked.
    if (pathForCurrentDocument().isEmpty())
        return nullptr;
    return std::unique_ptr<PageConversion>(new PageConversion(*this, renderer, fileType));
}

// Factory and renderer are held by reference and must outlive the conversion.
QLDocumentFactory::PageConversion::PageConversion(const QLDocumentFactory& factory,
                                                  const QLDocumentRenderer& renderer, int fileType)
    : mFactory(factory), mRenderer(renderer), mFileType(fileType), mModel(std::make_unique<QLDocument>())
{
    QLDocument& model = *mModel;
    if (factory.mCurrentDocument->isDocumentBackgroundSet()) {
        const QLDocumentSettings& settings = factory.mCurrentDocument->documentSettings();
        QLBackgroundImage background;
        setModelBackground({settings.documentBackgroundImagePath(), settings.documentImageStretchOptions(),
                            settings.documentBackgroundImagePosition()},
                           background);
        model.getQuillora()->setDocumentBackgroundImage(&background);
    }
    // The chain works on the model and must go before it. As the later member it is also destroyed
    // first when a conversion is abandoned halfway.
    mStates = std::make_unique<QLParseStateChain>(model);
    // Made a real folder once; the pages' unchanged thumbnails are then only looked for.
    factory.pathForCurrentDocumentThumbnails();
    // Posted for all pages before the first is converted or copied, so that a change an observer
    // makes during the post is still saved.
    for (qsizetype index = 0; index < renderer.pageCount(); ++index)
        postFileWillSave(*renderer.pageAtIndex(index));
}

QLDocumentFactory::PageConversion::~PageConversion() = default;

qsizetype QLDocumentFactory::PageConversion::pagesLeft() const
{
    // The page count is read afresh each time. If three pages were converted and the renderer now
    // holds two, the answer is 0, not -1.
    return std::max<qsizetype>(mRenderer.pageCount() - mNext, 0);
}

bool QLDocumentFactory::PageConversion::convertNextPage()
{
    if (pagesLeft() == 0)
        return true;
    // Moves on before the conversion, so a page that failed is not tried again by a further call.
    const qsizetype index = mNext++;
    const bool iwb = mFileType == kIWBFile;
    const QLCanvasDrawing& page = *mRenderer.pageAtIndex(index);
    const QLElementOwnerLayer* liveLayer = objectLayer(page);
    if (liveLayer == nullptr)
        return false;
    QLCanvasPageRef copy;
    if (convertsFromCopy(*liveLayer, iwb)) {
        copy = QLDocumentRenderer::archivedCopyOfPage(page);
        QLElementOwnerLayer* layer = copy ? objectLayer(*copy) : nullptr;
        if (layer == nullptr)
            return false;
        // Temporary groups go first: flattened along with the others, a mere multiple selection
        // would end up in the IWB file as a real group.
        dissolveTemporaryGroups(*layer);
        if (iwb)
            flattenNestedGroups(*layer);
    }
    // Lessons and templates store a thumbnail for each page, IWB files only for the first. It is
    // taken from the live page, whose key the factory has on record, and a failure here does not
    // stop the save.
    if (!iwb || index == 0)
        mFactory.saveThumbNailImageToDiskforDrawing(page);
    mFactory.parseDocument(*mModel, copy ? *copy : page, pointPlacementFor(mFileType));
    return true;
}

std::unique_ptr<QLDocument> QLDocumentFactory::PageConversion::finish()
{
    // Ends the parse states while the model is still here, before it is handed to the caller.
    mStates.reset();
    return std::move(mModel);
}

bool QLDocumentFactory::writeModel(QLDocument& model, const QString& path, int fileType) const
{
    if (fileType == kIWBFile)
        return QLCFFFileHandler::saveCFFFile(&model, platform::toStdString(pathForCurrentDocumentTempIWBFolder()),
                                             platform::toStdString(path));
    const QString folder = pathForCurrentDocument();
    return !folder.isEmpty()
           && QLXMLManager::saveQLNXFile(&model, platform::toStdString(path), platform::toStdString(folder));
}

void QLDocumentFactory::parseDocument(QLDocument& document, const QLCanvasDrawing& page,
                                      QLPointPlacement placement) const
{
    // The count before insertion is the index behind the last page: with two pages in the model,
    // the new one goes to index 2.
    const int count = document.getQuillora()->pageset()->getPageList()->Count();
    openModelPage(document, QLPageFactory::modelPageForDrawing(page, kPageName, true), count);
    QLPageFactory::parseCanvasDrawing(page, document, placement);
}

bool QLDocumentFactory::saveSelectedObjects(const QList<QLDrawableRef>& objects, const QString& path) const
{
    // The first object decides the page. Objects that are not on that page's layer are left out
    // below.
    QLCanvasDrawing* page =
        objects.isEmpty() || !objects.first() ? nullptr : dynamic_cast<QLCanvasDrawing*>(objects.first()->drawing());
    QLElementOwnerLayer* liveLayer = page != nullptr ? objectLayer(*page) : nullptr;
    const QString folder = pathForCurrentDocument();
    if (liveLayer == nullptr || folder.isEmpty())
        return false;
    postFileWillSave(*page);
    // The selection is converted from a copy of the page: its temporary group is dissolved
    // there, not on the page on screen.
    const QLCanvasPageRef copy = QLDocumentRenderer::archivedCopyOfPage(*page);
    QLElementOwnerLayer* copyLayer = copy ? objectLayer(*copy) : nullptr;
    // Live and copied objects are matched by position alone, so the two layers must hold the same
    // number. The object at index 3 on screen is the one at index 3 in the copy.
    if (copyLayer == nullptr || copyLayer->countObjects() != liveLayer->countObjects())
        return false;
    QList<QLDrawableRef> copied;
    for (const QLDrawableRef& object : objects) {
        const qsizetype index = object ? liveLayer->indexOfObject(object.get()) : -1;
        if (index >= 0)
            copied.append(copyLayer->objectAtIndex(index));
    }
    QList<QLDrawableRef> converted;
    for (const QLDrawableRef& object : copied) {
        auto* group = dynamic_cast<QLShapeGroup*>(object.get());
        if (group == nullptr || !group->groupedTemporarly()) {
            converted.append(object);
            continue;
        }
        // The members are taken before the group is dissolved. A selection of T(a, b) and c, with
        // T temporary, becomes a, b, c; a lasting group stays one object.
        converted.append(group->groupObjects());
        group->ungroupObjects();
    }
    if (converted.isEmpty())
        return false;
    // Drawn from the live page, since the selection lives there. It goes into the page's usual
    // thumbnail file, so the factory forgets what it had on record for that file.
    saveThumbNailImageToDiskforQLE(page->createThumbNailImageForSelectedObjects(), *page);
    QLDocument model(kSelectionRoot);
    // Declared after the model, so that it is destroyed before it.
    QLParseStateChain states(model);
    parseDocumentForQLE(model, *copy, converted);
    return QLXMLManager::saveQLEFile(&model, platform::toStdString(path), platform::toStdString(folder));
}

void QLDocumentFactory::parseDocumentForQLE(QLDocument& document, const QLCanvasDrawing& page,
                                            const QList<QLDrawableRef>& objects) const
{
    // Goes in at index 0, as the model of a saved selection has no other page.
    openModelPage(document, QLPageFactory::modelPageForDrawing(page, kSelectionPageName, false), 0);
    // The objects are passed instead of the page, so the rest of the page stays out of the file.
    QLPageFactory::parseCanvasDrawing(objects, document, kSavedSelectionPlacement);
}
