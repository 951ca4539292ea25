// The one table of element converters: model element name to reader, element-type code to
// writer, and the walks over pages and groups that use it.

#include "factory/QLPageFactory.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLShapeGroup.h"
#include "fileformat/QLDocument.h"
#include "model/QLElementNameSpace.h"
#include "model/QLElementState.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLText.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Reader =
    std::function<std::shared_ptr<QLDrawableElement>(const QLElement&, const QRectF&, int, QLPointPlacement)>;
using Writer = std::function<std::unique_ptr<QLElement>(const QLDrawableElement&, int, QLPointPlacement)>;

// Ties a model element name to its element-type codes and to the functions that read and write
// that kind. Reading finds a row by name and calls its reader; writing finds a row by the
// drawable's code, calls its writer, and hangs the new element on the current page or on the group
// open there. A group's members pass through the same lookup, so nesting needs no code of its own
// beyond switching the page's current group and restoring it afterwards.
struct Converter {
    // A reference, not a copy: the named string must outlive the table.
    const std::string& name;
    // Any code listed here leads to the row's writer, but only the first is handed to the reader.
    std::vector<int> codes;
    Reader read;
    Writer write;
};

// The converters differ in their parameters, so these wrappers give them one signature and drop
// what a converter does not take. The function is a template argument, which leaves the lambda
// with nothing to capture.
template <auto Function>
Reader reader()
{
    return [](const QLElement& element, const QRectF& rect, int, QLPointPlacement) { return Function(element, rect); };
}

// The readers that take the element's code, and those that read point lists.
template <auto Function>
Reader codedReader()
{
    return [](const QLElement& element, const QRectF& rect, int code, QLPointPlacement) {
        return Function(element, rect, code);
    };
}

template <auto Function>
Reader placedReader()
{
    return [](const QLElement& element, const QRectF& rect, int, QLPointPlacement placement) {
        return Function(element, rect, placement);
    };
}

template <auto Function>
Writer writer()
{
    return [](const QLDrawableElement& object, int code, QLPointPlacement) { return Function(object, code); };
}

// For writers whose point texts depend on whether points are stored on the page or relative to a
// box; the plain wrapper drops the placement.
template <auto Function>
Writer placedWriter()
{
    return [](const QLDrawableElement& object, int code, QLPointPlacement placement) {
        return Function(object, code, placement);
    };
}

// Six kinds of media share this one reader, and the code passed on is what tells it which kind it
// is reading.
Reader mediaReader()
{
    return codedReader<&QLPageFactory::imageFromQLImage>();
}

namespace names = QLElementNameSpace;

// Every kind this factory converts, with its element name and its codes.
const std::vector<Converter>& converters()
{
    // Built on the first call and kept for the life of the program, so the row pointers returned
    // by the two lookups stay valid. A new kind needs a row here to be read or written.
    static const std::vector<Converter> table = {
        {names::line, {1, 2, 3, 4, 5, 6, 7, 8, 9}, placedReader<&QLPageFactory::lineFromQLLine>(),
         placedWriter<&QLPageFactory::lineFromShapeLine>()},
        {names::drawing, {10}, reader<&QLPageFactory::freehandDrawingFromQLDrawing>(),
         placedWriter<&QLPageFactory::freehandDrawingFromShapeFreeHand>()},
        {names::cyclicPolygon, {15, 19, 20, 21, 22}, reader<&QLPageFactory::polygonFromQLPolygon>(),
         placedWriter<&QLPageFactory::polygonFromShapePolygon>()},
        {names::circle, {16}, reader<&QLPageFactory::circleFromQLCircle>(), writer<&QLPageFactory::circleFromShapeCircle>()},
        {names::cross, {17}, reader<&QLPageFactory::pointListShapeFromElement>(), placedWriter<&QLPageFactory::crossFromShapeCross>()},
        {names::parallelogram, {18}, reader<&QLPageFactory::pointListShapeFromElement>(),
         placedWriter<&QLPageFactory::parallelogramFromShapeParallelogram>()},
        {names::star, {23}, reader<&QLPageFactory::pointListShapeFromElement>(), placedWriter<&QLPageFactory::starFromShapeStar>()},
        {names::group, {24}, placedReader<&QLPageFactory::shapeGroupFromGroup>(), writer<&QLPageFactory::groupFromShapeGroup>()},
        {names::text, {25}, reader<&QLPageFactory::textFromQLText>(), writer<&QLPageFactory::textFromShapeText>()},
        {names::image, {26}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::document, {27}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::video, {50}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::audio, {51}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::flash, {52}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::widget, {53}, mediaReader(), writer<&QLPageFactory::imageFromShapeImage>()},
        {names::begincard, {28}, codedReader<&QLPageFactory::bankFromQLBank>(), writer<&QLPageFactory::bankFromShapeBank>()},
        {names::middlecard, {28}, codedReader<&QLPageFactory::bankFromQLBank>(), writer<&QLPageFactory::bankFromShapeBank>()},
        {names::endcard, {28}, codedReader<&QLPageFactory::bankFromQLBank>(), writer<&QLPageFactory::bankFromShapeBank>()},
        {names::alphabetcard, {28}, codedReader<&QLPageFactory::bankFromQLBank>(), writer<&QLPageFactory::bankFromShapeBank>()},
        {names::placevaluecard, {28}, codedReader<&QLPageFactory::bankFromQLBank>(), writer<&QLPageFactory::bankFromShapeBank>()},
        {names::fraction, {29}, reader<&QLPageFactory::fractionFromQLFraction>(),
         writer<&QLPageFactory::fractionFromShapeFraction>()},
        {names::graph, {30}, reader<&QLPageFactory::graphFromQLGraph>(), writer<&QLPageFactory::graphFromShapeGraph>()},
        {names::numberline, {31}, reader<&QLPageFactory::numberLineFromQLNumberLine>(),
         writer<&QLPageFactory::numberLineFromShapeNumberLine>()},
        {names::numbergrid, {32}, reader<&QLPageFactory::numberGridFromQLNumberGrid>(),
         writer<&QLPageFactory::numberGridFromShapeNumberGrid>()},
        {names::label, {33}, reader<&QLPageFactory::labelFromQLLabel>(), writer<&QLPageFactory::labelFromShapeLabel>()},
    };
    return table;
}

const Converter* converterForName(const std::string& name)
{
    for (const Converter& converter : converters())
        if (converter.name == name)
            return &converter;
    return nullptr;
}

// The first matching row wins. The five card names share code 28, so a search for it ends at the
// begincard row; their writers are the same function, so the choice makes no difference.
const Converter* converterForCode(int code)
{
    for (const Converter& converter : converters())
        if (std::find(converter.codes.begin(), converter.codes.end(), code) != converter.codes.end())
            return &converter;
    return nullptr;
}

// Renames the parse state the document is currently in, or does nothing if there is none.
void nameParseState(QLDocument& document, const std::string& name)
{
    if (QLElementState* state = document.currentElement())
        state->setName(name);
}

// The element goes into the group open on the page, else onto the page.
void attach(QLPage& page, QLElement* element)
{
    // Inside a group the element becomes the current element of both the group and the page. The
    // caller has already released it from its unique_ptr, so it must be handed over on either
    // branch.
    if (QLGroup* group = page.currentGroup()) {
        group->setCurrentElement(element);
        page.setCurrentElement(element);
    } else {
        page.addElement(element);
    }
}

}  // namespace

// A null result does not always mean failure: when a group list is given, the object is appended
// to it and null is returned. Null also stands for an unknown name or a reader that gave nothing.
std::shared_ptr<QLDrawableElement> QLPageFactory::parseElement(const QLElement& element, QLPageObjects* group,
                                                               const QRectF& boundingRect, QLPointPlacement placement)
{
    const std::string name = element.name();
    const Converter* converter = converterForName(name);
    if (converter == nullptr)
        return nullptr;
    // The first code is exact for the readers that use it, since their rows hold one code each.
    // Line and polygon rows hold several, but their readers are not passed the code.
    std::shared_ptr<QLDrawableElement> object = converter->read(element, boundingRect, converter->codes.front(), placement);
    if (object && group != nullptr) {
        group->append(object);
        return nullptr;
    }
    return object;
}

// Writes one object, and a group with its members, to the document's current page. Without a page,
// a converter for the code or a written element, it returns and leaves the document unchanged.
void QLPageFactory::parseElement(const QLDrawableElement& object, QLDocument& document, QLPointPlacement placement)
{
    QLQuillora* root = document.getQuillora();
    QLPage* page = root != nullptr && root->pageset() != nullptr ? root->pageset()->currentPage() : nullptr;
    if (page == nullptr)
        return;
    const int code = object.elementType();
    const Converter* converter = converterForCode(code);
    if (converter == nullptr)
        return;
    std::unique_ptr<QLElement> element = converter->write(object, code, placement);
    if (!element)
        return;
    if (code != kQLElementTypeGroup) {
        QLElement* written = element.release();
        attach(*page, written);
        // The cast relies on the writer in the row for text returning a QLText.
        if (code == kQLElementTypeTextShape)
            document.setCurrentText(static_cast<QLText*>(written));
        return;
    }
    // Safe to cast only because the group row's writer, groupFromShapeGroup, creates a QLGroup.
    auto* group = static_cast<QLGroup*>(element.release());
    QLGroup* outer = page->currentGroup();
    // The outer group is remembered both to link a nested group to its parent and to be restored
    // once the members are written.
    if (outer != nullptr) {
        outer->setCurrentElement(group);
        group->setGroupParent(outer);
        page->setCurrentElement(group);
    } else {
        page->addElement(group);
    }
    // This must come before the members are written: attach looks at the page's current group to
    // decide where each one goes.
    page->setCurrentGroup(group);
    nameParseState(document, names::group);
    // A member that is itself a group opens and closes its own level within this recursion.
    if (const auto* shapeGroup = dynamic_cast<const QLShapeGroup*>(&object))
        for (const auto& member : shapeGroup->groupObjects())
            parseElement(*member, document, placement);
    // Restoring the outer group sends later siblings to the right level. With B inside A, the
    // current group is A again after B, and null after A.
    page->setCurrentGroup(outer);
    nameParseState(document, outer != nullptr ? names::group : names::page);
}

void QLPageFactory::parseCanvasDrawing(const QLCanvasDrawing& drawing, QLDocument& document,
                                       QLPointPlacement placement)
{
    // Only the active layer is written, and only if it is an element owner layer; otherwise the
    // document stays as it is.
    if (auto* layer = drawing.activeLayerOfClass<QLElementOwnerLayer>())
        parseCanvasDrawing(layer->objects(), document, placement);
}

void QLPageFactory::parseCanvasDrawing(const QLPageObjects& objects, QLDocument& document,
                                       QLPointPlacement placement)
{
    // Elements are written in list order, and empty entries are skipped.
    for (const auto& object : objects)
        if (object)
            parseElement(*object, document, placement);
}
