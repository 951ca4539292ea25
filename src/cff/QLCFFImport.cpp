#include "cff/QLCFFImport.h"

#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLElementIndex.h"
#include "cff/QLIWBSession.h"
#include "fileformat/QLDocument.h"
#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBDocumentFile.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBGeometry.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBString.h"
#include "model/QLBackgroundImage.h"
#include "model/QLColor.h"
#include "model/QLGroup.h"
#include "model/QLPage.h"
#include "model/QLPageset.h"
#include "model/QLQuillora.h"
#include "model/QLSize.h"
#include "model/QLStringConversion.h"
#include "model/QLUtility.h"
#include "model/QLValueNameSpaces.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

struct TypeConverter {
    int type;
    QLElement* (QLCFFImport::*convert)(IWBHandle);
};

// Library element types to their conversions; any other child (switches, links, style
// groups) is skipped with everything inside it.
constexpr TypeConverter kConverters[] = {
    {IWBTypeTextArea, &QLCFFImport::convertFromCFFTextArea},
    {IWBTypeTextBox, &QLCFFImport::convertFromCFFTextArea},
    {IWBTypeImage, &QLCFFImport::createMedia},
    {IWBTypeVideo, &QLCFFImport::createMedia},
    {IWBTypeFlash, &QLCFFImport::createMedia},
    {IWBTypeOval, &QLCFFImport::createOval},
    {IWBTypeLine, &QLCFFImport::createLine},
    {IWBTypeRectangle, &QLCFFImport::createPolyLine},
    {IWBTypePolyline, &QLCFFImport::createPolyLine},
};

struct PostureStyle {
    int posture;
    const std::string& style;
};

const PostureStyle kPostureStyles[] = {
    {1, QLFillNameSpace::uniform},
    {2, QLFillNameSpace::fillColor},
};
constexpr int kByPosition = 4;

// "Left", "Center" or "Right" (or the vertical names) by thirds of the free extent.
const std::string& positionByThirds(float offset, double pageExtent, float extent, const std::string& nearEdge,
                                    const std::string& farEdge)
{
    double third = std::trunc((pageExtent - extent) / 3);
    if (offset < third)
        return nearEdge;
    if (offset < 2 * third)
        return QLPositionNameSpace::centerPosition;
    return farEdge;
}

}  // namespace

QLCFFImport::Converter QLCFFImport::converterFor(int elementType)
{
    auto found = std::find_if(std::begin(kConverters), std::end(kConverters),
                              [elementType](const TypeConverter& entry) { return entry.type == elementType; });
    return found == std::end(kConverters) ? nullptr : found->convert;
}

QLDocument* QLCFFImport::openCFFFile(const std::string& temporaryIWBFolder, const std::string& documentFolder,
                                     const std::string& filePath)
{
    mTemporaryFilePath = temporaryIWBFolder + QLUtility::DirectorySeparatorChar + mTemporaryFileName;
    mResources.setFolder(QLCFFUtility::PathCombine(documentFolder, "resources"));
    QLIWBSession session(temporaryIWBFolder);
    if (session.status() < 0)
        return nullptr;
    QLCFFUtility::CopyFile(filePath, mTemporaryFilePath);
    if (IWB_DocumentLoad(IWB_StringFromUTF8(mTemporaryFilePath.c_str())) != 0)
        return nullptr;
    std::unique_ptr<QLRect> view = viewBox();
    if (!view)
        return nullptr;
    mViewBox = *view;
    auto document = std::make_unique<QLDocument>();
    QLList<QLPage*>* pageList = document->getQuillora()->pageset()->getPageList();
    IWBHandle pages = IWB_GetPages();
    int count = IWB_ArrayGetCount(pages);
    for (int index = 0; index < count; ++index) {
        IWBHandle pageHandle = IWB_ArrayGetAtIndex(pages, index);
        auto* page = new QLPage;
        page->pageSize()->width()->setCharacters(QLCFFPointText::text(mViewBox.width()));
        page->pageSize()->height()->setCharacters(QLCFFPointText::text(mViewBox.height()));
        pageList->AddElement(page);
        ElementMap elementMap;
        createElements(page->elementContainer(), pageHandle, elementMap);
        createGroups(page->elementContainer(), pageHandle, elementMap);
        if (IWBHandle identifier = IWB_ElementGetIdentifier(pageHandle); identifier > 0)
            page->setIdValue(QLCFFUtility::GetString(identifier));
        if (std::unique_ptr<QLBackgroundImage> background =
                GetBackgroundImage(pageHandle, IWB_PageGetBackgroundImage(pageHandle), page)) {
            background->pathElement()->setPath(getResource(background->pathElement()->path()));
            page->setBackgroundImage(background.get());
        }
        if (IWBHandle colour = IWB_PageGetBackgroundColour(pageHandle); colour > QLCFFUtility::getIWBNULL())
            page->pageColor()->setColor(QLCFFUtility::GetColorFromRef(colour));
    }
    return document.release();
}

std::unique_ptr<QLRect> QLCFFImport::viewBox()
{
    IWBHandle location = IWB_ViewGetClientLocation();
    IWBHandle size = IWB_ViewGetClientSize();
    if (location <= QLCFFUtility::getIWBNULL() || size <= QLCFFUtility::getIWBNULL())
        return nullptr;
    return std::make_unique<QLRect>(IWB_PointGetX(location), IWB_PointGetY(location), IWB_SizeGetWidth(size),
                                    IWB_SizeGetHeight(size));
}

void QLCFFImport::createElements(QLList<QLElement*>* elements, IWBHandle container, ElementMap& elementMap)
{
    IWBHandle children = IWB_ContainerGetChildren(container);
    int count = IWB_ArrayGetCount(children);
    for (int index = 0; index < count; ++index) {
        IWBHandle child = IWB_ArrayGetAtIndex(children, index);
        Converter convert = converterFor(IWB_ElementGetType(child));
        QLElement* element = convert ? (this->*convert)(child) : nullptr;
        if (!element)
            continue;
        elements->AddElement(element);
        elementMap.emplace(child, element);
        if (IWBHandle identifier = IWB_ElementGetIdentifier(child); identifier > 0)
            element->setIdValue(QLCFFUtility::GetString(identifier));
    }
}

void QLCFFImport::createGroups(QLList<QLElement*>* elements, IWBHandle page, const ElementMap& elementMap)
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
            auto entry = elementMap.find(IWB_ArrayGetAtIndex(members, index));
            if (entry == elementMap.end())
                continue;
            // An element that an earlier group took stays there.
            auto position = std::find(elements->begin(), elements->end(), entry->second);
            if (position == elements->end())
                continue;
            QLElementIndex member;
            member.setItem(entry->second);
            member.setIndex(int(position - elements->begin()));
            found.push_back(member);
        }
        if (found.empty())
            continue;
        QLList<QLElement*> collected;
        for (const QLElementIndex& member : found) {
            elements->DeleteElement(member.item());
            collected.AddElement(member.item());
        }
        auto* group = new QLGroup;
        group->addElements(&collected);
        int at = found.front().index();
        elements->InsertElementAtIndex(group, std::min(at, elements->Count()));
    }
}

std::unique_ptr<QLBackgroundImage> QLCFFImport::GetBackgroundImage(IWBHandle page, IWBHandle backgroundImage,
                                                                   QLPage* model)
{
    if (IWB_ElementGetType(backgroundImage) != IWBTypeSwitch)
        return nullptr;
    IWBHandle media = IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(backgroundImage), 0);
    if (media <= 0)
        return nullptr;
    auto background = std::make_unique<QLBackgroundImage>();
    background->pathElement()->setPath(QLCFFUtility::GetString(IWB_FileGetPath(IWB_MediaGetFile(media))));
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

std::string QLCFFImport::getResource(const std::string& path)
{
    return mResources.place(path);
}
