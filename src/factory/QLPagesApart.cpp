/*
 * Converts canvas pages that hold only plain shapes into model pages on several threads.
 * convertPagesApart first picks the pages on the calling thread with convertsApart, then has each
 * one copied and parsed into a document of its own, so that the conversions share no model. Each
 * result lands at its page's index, and pages not picked stay marked as untaken for the caller to
 * handle.
 */
#include "factory/QLPagesApart.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"
#include "factory/QLDocumentFactory.h"
#include "factory/QLDocumentRenderer.h"
#include "factory/QLParseStateChain.h"
#include "fileformat/QLDocument.h"
#include "model/QLConcurrentIndices.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"

namespace {

// The closed shapes' codes, followed by the group's.
constexpr int kFirstClosedShape = 15;
constexpr int kLastClosedShape = 23;

bool isPlainKind(int code)
{
    return (code >= kQLElementTypeLine && code <= kQLElementTypeFreehand)
           || (code >= kFirstClosedShape && code <= kLastClosedShape) || code == kQLElementTypeGroup;
}

bool isPlainObject(const QLDrawableElement& object)
{
    if (!isPlainKind(object.elementType()) || object.hasEffect() || object.behavior() != nullptr
        || dynamic_cast<const QLInteractiveShape*>(&object) != nullptr)
        return false;
    // Code and class must agree: an object with the group's code that is no QLShapeGroup is
    // refused.
    const QLShapeGroup* group = object.asShapeGroup();
    if (group == nullptr)
        return object.elementType() != kQLElementTypeGroup;
    if (group->groupedTemporarly())
        return false;
    // Members are checked recursively, so one unsuitable object deep in nested groups keeps the
    // whole page back. A group without members passes.
    for (const QLDrawableRef& member : group->groupObjects())
        if (!member || !isPlainObject(*member))
            return false;
    return true;
}

// The model page of a copy of the page, made in a document of its own; null when the page
// does not copy.
std::unique_ptr<QLPage> modelPageOfCopy(const QLDocumentFactory& factory, const QLCanvasDrawing& page)
{
    // Objects the copy changes are known to no observer.
    const QLDrawableElement::SilentBuild silent;
    const QLCanvasPageRef copy = QLDocumentRenderer::archivedCopyOfPage(page);
    if (!copy || copy->activeLayerOfClass<QLElementOwnerLayer>() == nullptr)
        return nullptr;
    QLDocument model;
    // Declared after the document so that it is destroyed first: its destructor walks the
    // document's state nodes and resets them.
    QLParseStateChain states(model);
    factory.parseDocument(model, *copy);
    QLPageset* pageset = model.getQuillora()->pageset();
    // The returned pointer owns the page from here, so the page has to leave the pageset before
    // the local document is destroyed.
    std::unique_ptr<QLPage> made(pageset->getPageList()->ElementAtIndex(0));
    pageset->deletePage(made.get());
    return made;
}

}  // namespace

bool convertsApart(const QLCanvasDrawing& page)
{
    const auto* layer = page.activeLayerOfClass<QLElementOwnerLayer>();
    if (layer == nullptr)
        return false;
    // A layer without objects passes, a page without such a layer does not.
    for (const QLDrawableRef& object : layer->objects())
        if (!object || !isPlainObject(*object))
            return false;
    return true;
}

std::vector<QLPageApart> convertPagesApart(const QLDocumentFactory& factory, const QLDocumentRenderer& renderer)
{
    std::vector<QLPageApart> converted(std::size_t(renderer.pageCount()));
    std::vector<const QLCanvasDrawing*> taken;
    std::vector<std::size_t> places;
    for (std::size_t index = 0; index < converted.size(); ++index) {
        const QLCanvasDrawing& page = *renderer.pageAtIndex(qsizetype(index));
        if (!convertsApart(page))
            continue;
        converted[index].taken = true;
        taken.push_back(&page);
        places.push_back(index);
    }
    // The vector has its full size already and each index writes to a different entry, so no lock
    // is needed. If pages 0 and 2 of three are taken, places holds 0 and 2, and index 1 fills
    // converted[2].
    forEachIndexConcurrently(taken.size(), [&](std::size_t index) {
        converted[places[index]].page = modelPageOfCopy(factory, *taken[index]);
    });
    return converted;
}
