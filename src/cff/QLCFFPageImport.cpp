/*
 * Turns one library page into a lesson page in three passes: the children become elements, the
 * library's groups then gather elements already made, and the background goes on last. The element
 * map links the passes: a converted child adds its library handle with its model element, and
 * after sorting, groups find their members in it by binary search. Converters are picked from a
 * table by library type, with style groups handled apart. Media are not copied here; their files
 * are only noted, with the object that is to receive the path.
 */
#include "cff/QLCFFPageImport.h"

#include "cff/QLCFFImportLog.h"
#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLElementIndex.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLSize.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLText.h"
#include "model/QLValueNameSpaces.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

struct TypeConverter {
    int type;
    QLElement* (QLCFFPageImport::*convert)(IWBHandle);
};

// Library element types to their conversions; any other child (switches, links, style
// groups) is skipped with everything inside it.
constexpr TypeConverter kConverters[] = {
    {IWBTypeTextArea, &QLCFFPageImport::convertFromCFFTextArea},
    {IWBTypeTextBox, &QLCFFPageImport::convertFromCFFTextArea},
    {IWBTypeImage, &QLCFFPageImport::createMedia},
    {IWBTypeVideo, &QLCFFPageImport::createMedia},
    {IWBTypeFlash, &QLCFFPageImport::createMedia},
    {IWBTypeOval, &QLCFFPageImport::createOval},
    {IWBTypeLine, &QLCFFPageImport::createLine},
    {IWBTypeRectangle, &QLCFFPageImport::createPolyLine},
    {IWBTypePolyline, &QLCFFPageImport::createPolyLine},
};

struct PostureStyle {
    int posture;
    const std::string& style;
};

const PostureStyle kPostureStyles[] = {
    {1, QLFillNameSpace::uniform},
    {2, QLFillNameSpace::fillColor},
};
// For this posture the place comes from the media's own location and size; postures 1 and 2 pick
// only a style, and other values leave the background as constructed.
constexpr int kByPosition = 4;

// "Left", "Center" or "Right" (or the vertical names) by thirds of the free extent.
const std::string& positionByThirds(float offset, double pageExtent, float extent, const std::string& nearEdge,
                                    const std::string& farEdge)
{
    // On a page 1000 wide, an image 400 wide leaves 600 free and a third of 200: offsets below 200
    // are near, those from 200 up to 400 are centred, and 400 or more is far.
    double third = std::trunc((pageExtent - extent) / 3);
    if (offset < third)
        return nearEdge;
    if (offset < 2 * third)
        return QLPositionNameSpace::centerPosition;
    return farEdge;
}

}  // namespace

QLCFFPageImport::Converter QLCFFPageImport::converterFor(int elementType)
{
    auto found = std::find_if(std::begin(kConverters), std::end(kConverters),
                              [elementType](const TypeConverter& entry) { return entry.type == elementType; });
    return found == std::end(kConverters) ? nullptr : found->convert;
}

QLPage* QLCFFPageImport::page(IWBHandle pageHandle)
{
    auto page = std::make_unique<QLPage>();
    // The size is stored as text first because GetBackgroundImage reads it back as numbers.
    page->pageSize()->width()->setCharacters(QLCFFPointText::text(mViewBox.width()));
    page->pageSize()->height()->setCharacters(QLCFFPointText::text(mViewBox.height()));
    ElementMap elementMap;
    mGroupMembers = groupedElements(pageHandle);
    createElements(page->elementContainer(), pageHandle, elementMap);
    // createGroups searches by handle, so the map must be in handle order. Entries (7, A), (3, B),
    // (7, C) become (3, B), (7, A), (7, C), and looking up 7 finds A.
    std::stable_sort(elementMap.begin(), elementMap.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    createGroups(page->elementContainer(), pageHandle, elementMap);
    if (IWBHandle identifier = IWB_ElementGetIdentifier(pageHandle); identifier > 0)
        page->setIdValue(QLCFFUtility::GetString(identifier));
    if (IWBHandle media = backgroundMedia(pageHandle)) {
        page->setBackgroundImage(GetBackgroundImage(pageHandle, media, page.get()).get());
        // The background built above was a temporary that is gone by now, so the path element to
        // fill later is taken from the page.
        mMedia.push_back({mediaPath(media), nullptr, page->backgroundImage()->pathElement()});
    }
    if (IWBHandle colour = IWB_PageGetBackgroundColour(pageHandle); colour > QLCFFUtility::getIWBNULL())
        page->pageColor()->setColor(QLCFFUtility::GetColorFromRef(colour));
    return page.release();
}

void QLCFFPageImport::createElements(QLList<QLElement*>* elements, IWBHandle container, ElementMap& elementMap)
{
    IWBHandle children = IWB_ContainerGetChildren(container);
    int count = IWB_ArrayGetCount(children);
    elements->ReserveMore(count);
    // A negative count from the library would turn into an enormous size here, so it is raised to
    // 0; the loop below then does nothing.
    elementMap.reserve(elementMap.size() + std::size_t(std::max(count, 0)));
    for (int index = 0; index < count; ++index)
        if (QLElement* element = convertChild(IWB_ArrayGetAtIndex(children, index), elementMap))
            elements->AddElement(element);
}

QLElement* QLCFFPageImport::convertChild(IWBHandle child, ElementMap& elementMap)
{
    int type = IWB_ElementGetType(child);
    // Style groups are handed the element map themselves; the group as such is neither entered,
    // logged nor given an Id here.
    if (type == IWBTypeStyleGroup)
        return convertStyleGroup(child, elementMap);
    Converter convert = converterFor(type);
    QLElement* element = convert ? (this->*convert)(child) : nullptr;
    if (!element) {
        QLCFFImportLog::leftOut(child);
        return nullptr;
    }
    elementMap.emplace_back(child, element);
    if (IWBHandle identifier = IWB_ElementGetIdentifier(child); identifier > 0)
        element->setIdValue(QLCFFUtility::GetString(identifier));
    return element;
}

// Moves the members of a library group from the page's list into one new QLGroup. Groups listing
// fewer than two members are skipped, as are those with no member left in the list; a larger group
// of which a single member is found still becomes a group.
void QLCFFPageImport::createGroups(QLList<QLElement*>* elements, IWBHandle page, const ElementMap& elementMap)
{
    IWBHandle groups = IWB_PageGetGroup(page);
    int groupCount = IWB_ArrayGetCount(groups);
    for (int groupIndex = 0; groupIndex < groupCount; ++groupIndex) {
        IWBHandle members = IWB_GroupGetChildren(IWB_ArrayGetAtIndex(groups, groupIndex));
        int memberCount = IWB_ArrayGetCount(members);
        if (memberCount < 2)
            continue;
        std::vector<QLElementIndex> found;
        for (int index = 0; index < memberCount; ++index) {
            IWBHandle child = IWB_ArrayGetAtIndex(members, index);
            auto entry = std::lower_bound(elementMap.begin(), elementMap.end(), child,
                                          [](const auto& made, IWBHandle handle) { return made.first < handle; });
            if (entry == elementMap.end() || entry->first != child)
                continue;
            // An element that an earlier group took stays there.
            auto position = std::find(elements->begin(), elements->end(), entry->second);
            if (position == elements->end())
                continue;
            QLElementIndex member;
            member.setItem(entry->second);
            // Positions are taken before anything is removed, so they refer to the list as it
            // stood when this group began.
            member.setIndex(int(position - elements->begin()));
            found.push_back(member);
        }
        if (found.empty() || takeFrame(found, elements))
            continue;
        QLList<QLElement*> collected;
        for (const QLElementIndex& member : found) {
            // DeleteElement takes the pointer out of the list without destroying the element,
            // which lives on in the new group.
            elements->DeleteElement(member.item());
            collected.AddElement(member.item());
        }
        auto* group = new QLGroup;
        group->addElements(&collected);
        // The group goes where its first listed member stood. With A, B, C, D and a group of B and
        // D, A and C remain and the group enters at 1, between them; listed as D and B, the index
        // 3 is cut to 2, the end.
        int at = found.front().index();
        elements->InsertElementAtIndex(group, std::min(at, elements->Count()));
    }
}

bool QLCFFPageImport::takeFrame(const std::vector<QLElementIndex>& members, QLList<QLElement*>* elements)
{
    if (members.size() != 2)
        return false;
    // The two may come in either order; two texts or two frames fail the casts below, since one
    // index is read for each kind.
    bool textFirst = dynamic_cast<QLText*>(members[0].item()) != nullptr;
    auto* text = dynamic_cast<QLText*>(members[textFirst ? 0 : 1].item());
    auto* frame = dynamic_cast<QLCyclicPolygon*>(members[textFirst ? 1 : 0].item());
    // The fill is compared with the exact text that applyElementProperties writes for a colour of
    // none, so both must use the same constant.
    if (!text || !frame || frame->sides()->sidesAsString() != "4" || frame->fill()->color() != kUnfilled)
        return false;
    // Values are compared as text, not as numbers, so the two boxes match only when written
    // identically.
    auto sameText = [](const QLAttribute* first, const QLAttribute* second) { return first->text() == second->text(); };
    if (!sameText(text->leftElement(), frame->leftElement()) || !sameText(text->topElement(), frame->topElement())
        || !sameText(text->widthElement(), frame->widthElement())
        || !sameText(text->heightElement(), frame->heightElement())
        || !sameText(text->rotateAngleElement(), frame->rotateAngleElement()))
        return false;
    // The new stroke is made from the frame's, so this has to come before the frame is deleted.
    text->setStroke(new QLStroke(frame->stroke()));
    elements->DeleteElement(frame);
    delete frame;
    return true;
}

IWBHandle QLCFFPageImport::backgroundMedia(IWBHandle page)
{
    IWBHandle backgroundImage = IWB_PageGetBackgroundImage(page);
    if (IWB_ElementGetType(backgroundImage) != IWBTypeSwitch)
        return 0;
    IWBHandle media = IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(backgroundImage), 0);
    return media > 0 ? media : 0;
}

std::string QLCFFPageImport::mediaPath(IWBHandle media)
{
    return QLCFFUtility::GetString(IWB_FileGetPath(IWB_MediaGetFile(media)));
}

std::unique_ptr<QLBackgroundImage> QLCFFPageImport::GetBackgroundImage(IWBHandle page, IWBHandle media,
                                                                       QLPage* model) const
{
    auto background = std::make_unique<QLBackgroundImage>();
    int posture = IWB_PageGetBackgroundImagePosture(page);
    auto style = std::find_if(std::begin(kPostureStyles), std::end(kPostureStyles),
                              [posture](const PostureStyle& entry) { return entry.posture == posture; });
    if (style != std::end(kPostureStyles))
        background->styleElement()->setStyle(style->style);
    if (posture == kByPosition) {
        double pageWidth = fromString<double>(model->pageSize()->width()->characters());
        double pageHeight = fromString<double>(model->pageSize()->height()->characters());
        background->horizontalPositionElement()->setHorizontalPosition(
            positionByThirds(IWB_ElementGetLocationX(media), pageWidth, IWB_ElementGetWidth(media),
                             QLPositionNameSpace::leftPosition, QLPositionNameSpace::rightPosition));
        background->verticalPositionElement()->setVerticalPosition(
            positionByThirds(IWB_ElementGetLocationY(media), pageHeight, IWB_ElementGetHeight(media),
                             QLPositionNameSpace::topPosition, QLPositionNameSpace::bottomPosition));
    }
    return background;
}
