/*
 * Converts model elements into library elements and adds them to a page. For each element
 * addElements looks up a converter by name, reads the facts, makes the library element, adds it to
 * the container and only then gives it its Id and rotations. Groups recurse through addGroup,
 * which keeps a running origin and a stack of rotations that must be back to their former state
 * when it returns. Throughout, a positive handle is an element, 0 means nothing to add and a
 * negative one is a library error, which is reported while the other elements go on.
 */
#include "cff/QLCFFExport.h"

#include "cff/QLCFFElementFacts.h"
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

// Pairs a name, held by reference, with a member function. Every converter must therefore have the
// same signature, even one that needs only the facts or only the element.
struct ElementConverter {
    const std::string& name;
    IWBHandle (QLCFFExport::*convert)(QLElement*, const QLCFFElementFacts&);
};

// Model element names to their conversions; any other element is left out of the file.
const ElementConverter kElementConverters[] = {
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

// A shape of 0 means no head at that end. The start and end are those of the line's point order.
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

void leftOut(const QLElement* element, int status)
{
    std::cerr << "IWB export: element " << element->idElement()->text() << " left out ("
              << QLIWBException::message(status) << ")\n";
}

}  // namespace

// converts() asks this same lookup, so its answer can't drift from what addElements really
// converts. A new kind of element needs only a new table entry.
QLCFFExport::Converter QLCFFExport::converterFor(const std::string& elementName)
{
    auto found = std::find_if(std::begin(kElementConverters), std::end(kElementConverters),
                              [&elementName](const ElementConverter& entry) { return entry.name == elementName; });
    return found == std::end(kElementConverters) ? nullptr : found->convert;
}

void QLCFFExport::addElements(QLList<QLElement*>* elements, IWBHandle container, std::vector<IWBHandle>* groupMembers,
                              QLPoint& origin, RotationStack& rotations)
{
    int count = elements->Count();
    for (int index = 0; index < count; ++index) {
        QLElement* element = elements->ElementAtIndex(index);
        // The next element is brought into the cache while this one is made.
        if (index + 1 < count)
            __builtin_prefetch(elements->ElementAtIndex(index + 1));
        const std::string name = element->name();
        // Groups have no entry in the converter table, so they must be caught before the lookup or
        // they would be skipped with all their members.
        if (name == QLElementNameSpace::group) {
            addGroup(element, container, groupMembers, origin, rotations);
            continue;
        }
        Converter convert = converterFor(name);
        if (!convert)
            continue;
        const QLCFFElementFacts facts(*element);
        IWBHandle handle = (this->*convert)(element, facts);
        // Nothing is reported for 0: the converter found nothing to make, such as a drawing
        // without a whole point, or has dealt with the refusal itself.
        if (handle == 0)
            continue;
        // A negative handle is itself the error status, so a failed creation and a refused
        // addition share the one message below.
        int status = handle < 0 ? handle : IWB_ContainerAddChild(container, handle);
        if (status != 0) {
            leftOut(element, status);
            continue;
        }
        // The Id is a view with its own length and need not end in a zero byte, so the byte count
        // goes with it.
        IWB_ElementSetIdentifier(handle,
                                 IWB_StringFromUTF8AndByteCount(facts.id.data(), std::int32_t(facts.id.size())));
        rotate(handle, facts, rotations);
        // The frame is made after the text has been added, so it follows the text in the
        // container.
        IWBHandle frame = name == QLElementNameSpace::text ? addFrame(container, facts, rotations) : 0;
        // Inside a group the text and its frame join the members collected for the top-level
        // group. Outside one they become a group of two, so that they stay together.
        if (groupMembers) {
            groupMembers->push_back(handle);
            if (frame > 0)
                groupMembers->push_back(frame);
        } else if (frame > 0) {
            groupTogether(container, {handle, frame});
        }
    }
}

IWBHandle QLCFFExport::addFrame(IWBHandle container, const QLCFFElementFacts& facts, const RotationStack& rotations)
{
    // The negated comparisons also turn away a width or alpha that is not a number, which a plain
    // test for <= 0 would let through.
    if (!facts.stroked || !(facts.strokeWidth > 0) || !(facts.strokeColour.alpha > 0))
        return 0;
    IWBHandle frame = IWB_RectangleCreate(facts.left, facts.top, facts.width, facts.height);
    // A refused frame costs only the frame: the text is already in the container and stays there.
    if (frame <= 0 || IWB_ContainerAddChild(container, frame) != 0)
        return 0;
    // White with alpha 0 gives the rectangle a fill that can't be seen, so the text under it still
    // shows.
    IWB_ElementSetColour(frame, QLCFFUtility::GetIWBColor({255, 255, 255, 0}));
    elementSetStroke(frame, facts.strokeColour, facts.strokeWidth, 0, 0, 0);
    rotate(frame, facts, rotations);
    return frame;
}

void QLCFFExport::groupTogether(IWBHandle container, const std::vector<IWBHandle>& members)
{
    // The members are already children of the container by now. If the group can't be made they
    // simply stay there ungrouped.
    IWBHandle libraryGroup = IWB_GroupCreate(container);
    if (libraryGroup > 0)
        for (IWBHandle member : members)
            IWB_GroupAddElement(libraryGroup, member);
}

void QLCFFExport::addGroup(QLElement* element, IWBHandle container, std::vector<IWBHandle>* groupMembers,
                           QLPoint& origin, RotationStack& rotations)
{
    auto* group = dynamic_cast<QLGroup*>(element);
    if (!group)
        return;
    float left = number(group->leftElement()->text());
    float top = number(group->topElement()->text());
    // A group's left and top count from its enclosing group, so they are added up on the way down.
    // The sum serves only the rotation centres, as the elements' own boxes are not shifted by it.
    // With the origin at (100, 50), a group at (20, 10) of size 40 by 60 moves the origin to (120,
    // 60) and turns about (140, 90).
    origin = QLPoint(origin.xComponent() + left, origin.yComponent() + top);
    rotations.emplace_back(origin.xComponent() + number(group->widthElement()->text()) * 0.5f,
                           origin.yComponent() + number(group->heightElement()->text()) * 0.5f,
                           fromString<double>(group->rotateAngleElement()->text()));
    std::vector<IWBHandle> members;
    // An inner group hands on the collector it was given, so its elements land in the list of the
    // top-level group. Its own list then stays empty, and the size test below makes no library
    // group for it.
    addElements(group->groupedElements(), container, groupMembers ? groupMembers : &members, origin, rotations);
    // Rotation and origin are undone here for the siblings that follow, which must not inherit
    // this group's turn or position. An early return added between the push and this point would
    // break that.
    rotations.pop_back();
    origin = QLPoint(origin.xComponent() - left, origin.yComponent() - top);
    // Only top-level groups become library groups, and only with two members or more.
    if (members.size() >= 2)
        groupTogether(container, members);
}

void QLCFFExport::rotate(IWBHandle handle, const QLCFFElementFacts& facts, const RotationStack& rotations)
{
    // Written outermost first, so that, read as an SVG transform list, the element's own
    // rotation acts first.
    for (const QLGroupRotation& rotation : rotations)
        if (!(rotation.rotationAngle() == 0))
            IWB_ElementRotate(handle, float(rotation.rotationAngle()), rotation.point()->xComponent(),
                              rotation.point()->yComponent());
    // The element turns about the middle of its unrotated box: left 10 and width 40 give a centre
    // at x 30.
    if (facts.angle != 0)
        IWB_ElementRotate(handle, facts.angle, facts.left + facts.width * 0.5f, facts.top + facts.height * 0.5f);
}

IWBHandle QLCFFExport::createCircle(QLElement* element, const QLCFFElementFacts& facts)
{
    // The library wants a centre and two radii instead of a box. A box at (10, 20) of size 40 by
    // 30 becomes the centre (30, 35) with radii 20 and 15.
    float radiusX = facts.width * 0.5f;
    float radiusY = facts.height * 0.5f;
    IWBHandle handle = IWB_OvalCreate(facts.left + radiusX, facts.top + radiusY, radiusX, radiusY);
    if (handle > 0) {
        // An element that goes by this name but is not a QLCircle gets neither fill nor stroke,
        // though its lock state is still applied.
        const bool circle = dynamic_cast<QLCircle*>(element);
        setProperties(facts, circle, circle, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createRectangle(const QLCFFElementFacts& facts)
{
    IWBHandle handle = IWB_RectangleCreate(facts.left, facts.top, facts.width, facts.height);
    if (handle > 0)
        setProperties(facts, true, true, 0, handle);
    return handle;
}

IWBHandle QLCFFExport::createCyclicPolygon(QLElement* element, const QLCFFElementFacts& facts)
{
    auto* polygon = dynamic_cast<QLCyclicPolygon*>(element);
    if (!polygon)
        return 0;
    // With four sides the shape is written as a rectangle from its box, and its point text is not
    // read. Any other number of sides goes through the points.
    if (fromString<int>(polygon->sides()->sidesAsString()) == 4)
        return createRectangle(facts);
    return createClosedPolyline(polygon, facts);
}

IWBHandle QLCFFExport::createPolygon(QLElement* element, const QLCFFElementFacts& facts)
{
    auto* shape = dynamic_cast<QLPolygonShape*>(element);
    // An element of another class gives 0 and is left out without a message.
    return shape ? createClosedPolyline(shape, facts) : 0;
}

IWBHandle QLCFFExport::createClosedPolyline(QLPolygonShape* shape, const QLCFFElementFacts& facts)
{
    IWBHandle handle = createPolyline(shape->points()->text());
    if (handle > 0) {
        IWB_PolylineSetClosed(handle, 1);
        setProperties(facts, true, true, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createFreehand(QLElement* element, const QLCFFElementFacts& facts)
{
    auto* drawing = dynamic_cast<QLDrawing*>(element);
    IWBHandle handle = drawing ? createPolyline(drawing->points()->text()) : 0;
    if (handle > 0) {
        IWB_PolylineSetFreehand(handle, 1);
        // A drawing is never filled. Its opacity is already part of the stroke colour, as the
        // facts multiplied it in.
        setProperties(facts, false, true, 0, handle);
    }
    return handle;
}

IWBHandle QLCFFExport::createPolyline(std::string_view pointText)
{
    // The numbers may be a temporary that ends with this statement, so polylineThrough has to hand
    // them to the library before it returns.
    return polylineThrough(QLCFFPointText::numbersNotBelowZero(pointText));
}

IWBHandle QLCFFExport::polylineThrough(std::span<const float> numbers)
{
    // A point per two numbers; a lone last number is dropped.
    int count = int(numbers.size() / 2);
    // Five numbers make two points; one number or none makes no point, and 0 is returned before
    // any library polyline exists.
    if (count == 0)
        return 0;
    IWBHandle handle = IWB_PolylineCreate();
    if (handle < 0)
        return handle;
    IWBP_PolylineAddPoints(handle, numbers.data(), count);
    return handle;
}

IWBHandle QLCFFExport::createLine(QLElement* element, const QLCFFElementFacts& facts)
{
    auto* line = dynamic_cast<QLLine*>(element);
    if (!line)
        return 0;
    const std::string& pointText = line->pointsInString()->text();
    std::vector<float> numbers = QLCFFPointText::numbers(pointText);
    IWBHandle handle = 0;
    // Four or five numbers count as two points and make a true line, with the numbers as they
    // stand. Any other count becomes a polyline, and there negative numbers are first raised to 0,
    // as createPolyline does for its text.
    if (numbers.size() / 2 == 2) {
        handle = IWB_LineCreate(numbers[0], numbers[1], numbers[2], numbers[3]);
    } else {
        for (float& number : numbers)
            number = QLCFFPointText::notBelowZero(number);
        handle = polylineThrough(numbers);
    }
    if (handle <= 0)
        return handle;
    // 0 stands for a solid stroke, and it is replaced only for a dashed type.
    IWBHandle dashes = 0;
    const std::string& type = line->lineType()->text();
    auto form = std::find_if(std::begin(kLineForms), std::end(kLineForms),
                             [&type](const LineForm& entry) { return entry.type == type; });
    // Heads and dashes belong to the stroke, so a line without one gets neither. A type that is
    // not in the table is drawn solid and without heads.
    if (line->stroke() && form != std::end(kLineForms)) {
        if (form->startShape || form->endShape)
            IWB_LineSetShapes(handle, form->startShape, form->endShape);
        if (form->dashed) {
            dashes = IWB_FloatArrayCreate();
            for (float length : QLCFFPointText::numbers(line->dashPattern))
                IWB_FloatArrayAppend(dashes, length);
        }
    }
    // The dashes have to be complete by now, since the stroke is created with them inside this
    // call.
    setProperties(facts, false, true, dashes, handle);
    return handle;
}

void QLCFFExport::setProperties(const QLCFFElementFacts& facts, bool filled, bool stroked, IWBHandle dashes,
                                IWBHandle handle)
{
    // Two conditions must hold for each colour: the converter allows it for this kind of element,
    // and the element really has it. A line passes false for the fill, so it is never filled. The
    // lock state below is applied to every kind alike.
    if (filled && facts.filled)
        elementSetColour(handle, facts.fill);
    if (stroked && facts.stroked)
        elementSetStroke(handle, facts.strokeColour, facts.strokeWidth, 0, 0, dashes);
    if (facts.lock == QLCFFElementFacts::Locked)
        IWB_ElementSetLock(handle, 1);
    else if (facts.lock == QLCFFElementFacts::Replicated)
        IWB_ElementSetReplicate(handle, 1);
}

int QLCFFExport::elementSetStroke(IWBHandle element, const QLCFFColour& colour, double width, int lineCap,
                                  int lineJoin, IWBHandle dashes)
{
    // Each call creates a new library stroke for this one element, so changing it later affects no
    // other element.
    return IWB_ElementSetStroke(
        element, IWB_StrokeCreate(QLCFFUtility::GetIWBColor(colour), float(width), lineCap, lineJoin, dashes));
}

int QLCFFExport::elementSetColour(IWBHandle element, const QLCFFColour& colour)
{
    return IWB_ElementSetColour(element, QLCFFUtility::GetIWBColor(colour));
}
