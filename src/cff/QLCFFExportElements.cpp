#include "cff/QLCFFExport.h"

#include "cff/QLCFFExportPointsAhead.h"
#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLIWBException.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBPage.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBString.h"
#include "iwb/IWBStroke.h"
#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLElementNameSpace.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLValueNameSpaces.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace {

struct ElementConverter {
    const std::string& name;
    IWBHandle (QLCFFExport::*convert)(QLElement*);
};

// Model element names to their conversions; any other element is left out of the file.
const ElementConverter kConverters[] = {
    {QLElementNameSpace::circle, &QLCFFExport::createCircle},
    {QLElementNameSpace::drawing, &QLCFFExport::createFreehand},
    {QLElementNameSpace::cross, &QLCFFExport::createPolygon},
    {QLElementNameSpace::star, &QLCFFExport::createPolygon},
    {QLElementNameSpace::parallelogram, &QLCFFExport::createPolygon},
    {QLElementNameSpace::cyclicPolygon, &QLCFFExport::createCyclicPolygon},
    {QLElementNameSpace::line, &QLCFFExport::createLine},
    {QLElementNameSpace::flash, &QLCFFExport::createMedia},
    {QLElementNameSpace::image, &QLCFFExport::createMedia},
    {QLElementNameSpace::video, &QLCFFExport::createMedia},
    {QLElementNameSpace::text, &QLCFFExport::convertToCFFTextArea},
};

struct LineForm {
    const std::string& type;
    int startShape;
    int endShape;
    bool dashed;
};

constexpr int kArrow = 2;

// Line types with heads or dashes; the others are solid without heads.
const LineForm kLineForms[] = {
    {QLLineTypeNameSpace::unbrokenStartArrow, kArrow, 0, false},
    {QLLineTypeNameSpace::unbrokenEndArrow, 0, kArrow, false},
    {QLLineTypeNameSpace::dotted, 0, 0, true},
    {QLLineTypeNameSpace::dottedStartArrow, kArrow, 0, true},
    {QLLineTypeNameSpace::dottedEndArrow, 0, kArrow, true},
};

using QLCFFPointText::number;

float leftOf(const QLElement* element)
{
    return number(element->leftElement()->text());
}

float topOf(const QLElement* element)
{
    return number(element->topElement()->text());
}

float widthOf(const QLElement* element)
{
    return number(element->widthElement()->text());
}

float heightOf(const QLElement* element)
{
    return number(element->heightElement()->text());
}

void leftOut(const QLElement* element, int status)
{
    std::cerr << "IWB export: element " << element->idElement()->text() << " left out ("
              << QLIWBException::message(status) << ")\n";
}

}  // namespace

QLCFFExport::Converter QLCFFExport::converterFor(const std::string& elementName)
{
    auto found = std::find_if(std::begin(kConverters), std::end(kConverters),
                              [&elementName](const ElementConverter& entry) { return entry.name == elementName; });
    return found == std::end(kConverters) ? nullptr : found->convert;
}

void QLCFFExport::addElements(QLList<QLElement*>* elements, IWBHandle container, std::vector<IWBHandle>* groupMembers,
                              QLPoint& origin, RotationStack& rotations)
{
    int count = elements->Count();
    for (int index = 0; index < count; ++index) {
        QLElement* element = elements->ElementAtIndex(index);
        const std::string name = element->name();
        if (name == QLElementNameSpace::group) {
            addGroup(element, container, groupMembers, origin, rotations);
            continue;
        }
        Converter convert = converterFor(name);
        IWBHandle handle = convert ? (this->*convert)(element) : 0;
        if (handle == 0)
            continue;
        int status = handle < 0 ? handle : IWB_ContainerAddChild(container, handle);
        if (status != 0) {
            leftOut(element, status);
            continue;
        }
        const std::string& id = element->idElement()->text();
        IWB_ElementSetIdentifier(handle, IWB_StringFromUTF8AndByteCount(id.data(), std::int32_t(id.size())));
        rotate(handle, element, rotations);
        if (groupMembers)
            groupMembers->push_back(handle);
    }
}

void QLCFFExport::addGroup(QLElement* element, IWBHandle container, std::vector<IWBHandle>* groupMembers,
                           QLPoint& origin, RotationStack& rotations)
{
    auto* group = dynamic_cast<QLGroup*>(element);
    if (!group)
        return;
    float left = leftOf(group);
    float top = topOf(group);
    origin = QLPoint(origin.xComponent() + left, origin.yComponent() + top);
    rotations.emplace_back(origin.xComponent() + widthOf(group) * 0.5f, origin.yComponent() + heightOf(group) * 0.5f,
                           fromString<double>(group->rotateAngleElement()->text()));
    std::vector<IWBHandle> members;
    addElements(group->groupedElements(), container, groupMembers ? groupMembers : &members, origin, rotations);
    rotations.pop_back();
    origin = QLPoint(origin.xComponent() - left, origin.yComponent() - top);
    // Only top-level groups become library groups, and only with two members or more.
    if (members.size() < 2)
        return;
    IWBHandle libraryGroup = IWB_GroupCreate(container);
    if (libraryGroup > 0)
        for (IWBHandle member : members)
            IWB_GroupAddElement(libraryGroup, member);
}

void QLCFFExport::rotate(IWBHandle handle, QLElement* element, const RotationStack& rotations)
{
    // Written outermost first, so that, read as an SVG transform list, the element's own
    // rotation acts first.
    for (const QLGroupRotation& rotation : rotations)
        if (!(rotation.rotationAngle() == 0))
            IWB_ElementRotate(handle, float(rotation.rotationAngle()), rotation.point()->xComponent(),
                              rotation.point()->yComponent());
    float angle = number(element->rotateAngleElement()->text());
    if (angle != 0)
        IWB_ElementRotate(handle, angle, leftOf(element) + widthOf(element) * 0.5f,
                          topOf(element) + heightOf(element) * 0.5f);
}

IWBHandle QLCFFExport::createCircle(QLElement* element)
{
    float radiusX = widthOf(element) * 0.5f;
    float radiusY = heightOf(element) * 0.5f;
    IWBHandle handle = IWB_OvalCreate(leftOf(element) + radiusX, topOf(element) + radiusY, radiusX, radiusY);
    if (handle > 0) {
        auto* circle = dynamic_cast<QLCircle*>(element);
        setProperties(element, circle, circle, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createRectangle(QLShape* shape)
{
    IWBHandle handle = IWB_RectangleCreate(leftOf(shape), topOf(shape), widthOf(shape), heightOf(shape));
    if (handle > 0)
        setProperties(shape, shape, shape, 0, handle);
    return handle;
}

IWBHandle QLCFFExport::createCyclicPolygon(QLElement* element)
{
    auto* polygon = dynamic_cast<QLCyclicPolygon*>(element);
    if (!polygon)
        return 0;
    if (fromString<int>(polygon->sides()->sidesAsString()) == 4)
        return createRectangle(polygon);
    return createClosedPolyline(polygon);
}

IWBHandle QLCFFExport::createPolygon(QLElement* element)
{
    auto* shape = dynamic_cast<QLPolygonShape*>(element);
    return shape ? createClosedPolyline(shape) : 0;
}

IWBHandle QLCFFExport::createClosedPolyline(QLPolygonShape* shape)
{
    IWBHandle handle = createPolyline(shape->points()->text());
    if (handle > 0) {
        IWB_PolylineSetClosed(handle, 1);
        setProperties(shape, shape, shape, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createFreehand(QLElement* element)
{
    auto* drawing = dynamic_cast<QLDrawing*>(element);
    IWBHandle handle = drawing ? createPolyline(drawing->points()->text()) : 0;
    if (handle > 0) {
        IWB_PolylineSetFreehand(handle, 1);
        setProperties(element, nullptr, drawing, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createPolyline(std::string_view pointText)
{
    std::vector<float> scratch;
    std::span<const float> numbers =
        mPointsAhead ? mPointsAhead->numbers(pointText, scratch)
                     : std::span<const float>(scratch = QLCFFPointText::numbersNotBelowZero(pointText));
    // A point per two numbers; a lone last number is dropped.
    int count = int(numbers.size() / 2);
    if (count == 0)
        return 0;
    IWBHandle handle = IWB_PolylineCreate();
    if (handle < 0)
        return handle;
    IWBP_PolylineAddPoints(handle, numbers.data(), count);
    return handle;
}

IWBHandle QLCFFExport::createLine(QLElement* element)
{
    auto* line = dynamic_cast<QLLine*>(element);
    if (!line)
        return 0;
    const std::string& pointText = line->pointsInString()->text();
    std::vector<float> numbers = QLCFFPointText::numbers(pointText);
    IWBHandle handle = numbers.size() / 2 == 2 ? IWB_LineCreate(numbers[0], numbers[1], numbers[2], numbers[3])
                                                : createPolyline(pointText);
    if (handle <= 0)
        return handle;
    IWBHandle dashes = 0;
    const std::string& type = line->lineType()->text();
    auto form = std::find_if(std::begin(kLineForms), std::end(kLineForms),
                             [&type](const LineForm& entry) { return entry.type == type; });
    if (line->stroke() && form != std::end(kLineForms)) {
        if (form->startShape || form->endShape)
            IWB_LineSetShapes(handle, form->startShape, form->endShape);
        if (form->dashed) {
            dashes = IWB_FloatArrayCreate();
            for (float length : QLCFFPointText::numbers(line->dashPattern))
                IWB_FloatArrayAppend(dashes, length);
        }
    }
    setProperties(element, nullptr, line, dashes, handle);
    return handle;
}

void QLCFFExport::setProperties(QLElement* element, QLShape* shape, QLStrokedElement* stroked, IWBHandle dashes,
                                IWBHandle handle)
{
    if (shape)
        elementSetColour(handle, shape->fill()->text());
    if (stroked && stroked->stroke())
        elementSetStroke(handle, stroked->stroke()->colorElement()->text(),
                         number(stroked->stroke()->widthElement()->text()), 0, 0, dashes);
    const std::string& lockState = element->lockStateElement()->text();
    if (lockState == QLElementNameSpace::lock)
        IWB_ElementSetLock(handle, 1);
    else if (lockState == "Clone")
        IWB_ElementSetReplicate(handle, 1);
}

int QLCFFExport::elementSetStroke(IWBHandle element, const std::string& colour, double width, int lineCap,
                                  int lineJoin, IWBHandle dashes)
{
    return IWB_ElementSetStroke(
        element, IWB_StrokeCreate(QLCFFUtility::GetIWBColorFromColorAsString(colour), float(width), lineCap, lineJoin,
                                  dashes));
}

int QLCFFExport::elementSetColour(IWBHandle element, const std::string& colour)
{
    return IWB_ElementSetColour(element, QLCFFUtility::GetIWBColorFromColorAsString(colour));
}
