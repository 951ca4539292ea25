// Lines ("Line", codes 1 to 9) and freehand strokes ("Drawing", code 10).

#include "factory/QLPageFactory.h"

#include "drawables/LineInterchange.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLDrawableShape.h"
#include "factory/QLElementFactory.h"
#include "factory/QLShapeOutline.h"
#include "factory/QLStrokeConversion.h"
#include "geometry/ColorAdditions.h"
#include "model/QLDrawing.h"
#include "model/QLLine.h"
#include "model/QLStringConversion.h"
#include "model/QLValueNameSpaces.h"
#include "platform/StringConvert.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

namespace lineTypes = QLLineTypeNameSpace;

// Pairs a line's element-type code with its type text, for a search in either direction. Reading
// builds a path from the point text, lets the path decide location and size, and then corrects the
// bounds for the stroke width. Writing goes the other way: the outline's corners are made relative
// and rounded, a box is computed round them, and box and points are stored so that together they
// give the line's place. Freehand strokes take a shorter route, with a box grown by half the
// stroke width on each side.
struct LineKind {
    int code;
    const std::string& text;
};

const LineKind kLineKinds[] = {
    {kQLElementTypeLine, lineTypes::unbroken},
    {kQLElementTypeLineWithStartArrow, lineTypes::unbrokenStartArrow},
    {kQLElementTypeLineWithEndArrow, lineTypes::unbrokenEndArrow},
    {kQLElementTypeDottedLine, lineTypes::dotted},
    {kQLElementTypeDottedLineWithStartArrow, lineTypes::dottedStartArrow},
    {kQLElementTypeDottedLineWithEndArrow, lineTypes::dottedEndArrow},
    {kQLElementTypeRightAngle, lineTypes::rightAngle},
    {kQLElementTypeElbow, lineTypes::elbow},
    {kQLElementTypeCallOut, lineTypes::callout},
};

template <std::size_t N>
std::array<QPointF, N> firstPoints(const platform::BezierPath& path)
{
    // A path with fewer than N elements leaves the remaining points at (0, 0).
    std::array<QPointF, N> points{};
    for (std::size_t i = 0; i < N && int(i) < path.elementCount(); ++i)
        points[i] = path.elementAt(int(i)).points[0];
    return points;
}

// The three jointed kinds have bounds of their own; the other codes, arrows and dotted lines among
// them, are treated as plain segments.
void updateBoundsForKind(QLDrawableShape& shape, int code, int width)
{
    switch (code) {
    case kQLElementTypeRightAngle:
        shape.updateRightAngleBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeElbow:
        shape.updateElbowBoundsWithStrokeWidth(width);
        break;
    case kQLElementTypeCallOut:
        shape.updateCallOutBoundsWithStrokeWidth(width);
        break;
    default:
        shape.updateLineSegmentBoundsWithStrokeWidth(width);
        break;
    }
}

QPointF smallestCoordinates(const QPointF* points, int count)
{
    return CalculatePolygonSize(points, count).min;
}

double toThreeDecimals(double value)
{
    return std::round(value * 1000.0) / 1000.0;
}

QPointF toThreeDecimals(QPointF point)
{
    return QPointF(toThreeDecimals(point.x()), toThreeDecimals(point.y()));
}

// The points relative to their smallest coordinates, to the text's three decimals.
template <std::size_t N>
std::array<QPointF, N> relativeToSmallest(std::array<QPointF, N> points, QPointF smallest)
{
    // Subtracting comes before rounding, so the rounding applies to the numbers that will stand in
    // the text: 10.12345 with a smallest of 10 becomes 0.123.
    for (QPointF& point : points)
        point = toThreeDecimals(point - smallest);
    return points;
}

struct WrittenLine {
    QRectF box;
    QString points;
};

// The box is worked out on the points taken relative to their smallest coordinates and
// rounded as the text holds them, then moved so that the text's smallest numbers are
// exact: the box's origin plus each point of the text is where that point of the line
// lies, and reading the line back and writing it again gives the same texts.
template <std::size_t N>
WrittenLine placedLine(QPointF smallest, const std::array<QPointF, N>& rebased, const QRectF& relativeBox)
{
    const QPointF lowest = smallestCoordinates(rebased.data(), int(N));
    // For a lowest x of 4.0004 the snap is -0.0004: the points move by that much to 4.0 and the
    // box's origin moves by +0.0004, so their sum is unchanged. If the lowest numbers already have
    // three decimals, the snap is zero.
    const QPointF snap = toThreeDecimals(lowest) - lowest;
    std::array<QPointF, N> points = rebased;
    for (QPointF& point : points)
        point += snap;
    return {QRectF(smallest + relativeBox.topLeft() - snap, relativeBox.size()),
            stringFromPoints(points.data(), int(N))};
}

WrittenLine segmentForSaving(const QLDrawableShape& shape, int code, const std::array<QPointF, 2>& ends)
{
    // Stays empty for lines without an arrow, and the box calculation below is then given a null
    // head.
    std::optional<std::array<QPointF, 3>> head;
    if (code == kQLElementTypeLineWithStartArrow || code == kQLElementTypeDottedLineWithStartArrow)
        head = shape.getStartArrowPointsWithRespectToInitialPosition(true);
    else if (code == kQLElementTypeLineWithEndArrow || code == kQLElementTypeDottedLineWithEndArrow)
        head = shape.getEndArrowPointsWithRespectToInitialPosition(true);
    if (head) {
        // The head comes in page coordinates, relative here like the points.
        const auto pageEnds = firstPoints<2>(shape.transformedPathForSaving());
        *head = relativeToSmallest(*head, smallestCoordinates(pageEnds.data(), 2));
    }
    // The ends are in the parent's space while the head was in page space, so each is reduced by
    // the smallest coordinates of the line's ends in its own space. After that the two share one
    // origin.
    const QPointF smallest = smallestCoordinates(ends.data(), 2);
    auto points = relativeToSmallest(ends, smallest);
    const InterchangeFrame frame =
        boundingRectForLineSegmentWithStrokeWidth(shape.strokeWidth(), points, QRectF(), head ? &*head : nullptr);
    return placedLine(smallest, points, frame.frame.translated(frame.dx, frame.dy));
}

// Does for the jointed kinds what segmentForSaving does for segments, with no arrow head to
// include. Compute is the box function for the kind and must accept an array of exactly N points.
template <std::size_t N, class Compute>
WrittenLine jointedForSaving(const QLDrawableShape& shape, const std::array<QPointF, N>& corners, Compute compute)
{
    const QPointF smallest = smallestCoordinates(corners.data(), int(N));
    auto points = relativeToSmallest(corners, smallest);
    const InterchangeFrame frame = compute(shape.strokeWidth(), points, QRectF());
    return placedLine(smallest, points, frame.frame.translated(frame.dx, frame.dy));
}

// The box and point text of the line as the lesson stores it.
WrittenLine lineForSaving(const QLDrawableShape& shape, int code)
{
    // Taken in the parent's space, so the caller only has to add half the innermost group's size
    // to reach that group's corner.
    const platform::BezierPath outline = outlineInParentSpace(shape);
    switch (code) {
    // The number of points is fixed by the kind: three for a right angle or a callout, four for an
    // elbow, two for a segment.
    case kQLElementTypeRightAngle:
        return jointedForSaving(shape, firstPoints<3>(outline), boundingRectForRightAngleWithStrokeWidth);
    case kQLElementTypeElbow:
        return jointedForSaving(shape, firstPoints<4>(outline), boundingRectForElbowWithStrokeWidth);
    case kQLElementTypeCallOut:
        return jointedForSaving(shape, firstPoints<3>(outline), boundingRectForCallOutWithStrokeWidth);
    default:
        return segmentForSaving(shape, code, firstPoints<2>(outline));
    }
}

// Every "x,y" pair of the text moved by the offset, in the same text form.
QString movedPoints(const QString& text, QPointF offset)
{
    // The rectangle serves only to carry the offset as its origin, which is why its size is left
    // empty.
    const platform::BezierPath path = QLElementFactory::sharedElementFactory().pathForPointsinString(
        text, QRectF(offset, QSizeF()));
    QString moved;
    for (int i = 0; i < path.elementCount(); ++i)
        moved += QLElementFactory::pointText(path.elementAt(i).points[0], i == 0);
    return moved;
}

// The step from a group's centre to its top-left corner as origin, or zero for an object outside
// any group, whose place needs no such shift.
QPointF groupHalfSize(const QLDrawableElement& object)
{
    if (const QLDrawableParent* parent = object.parent())
        if (const QLDrawableElement* group = parent->parentGroup())
            return QPointF(group->size().width() / 2, group->size().height() / 2);
    return QPointF(0, 0);
}

}  // namespace

int QLPageFactory::lineTypeCode(const std::string& lineType)
{
    for (const LineKind& kind : kLineKinds)
        if (kind.text == lineType)
            return kind.code;
    // An unknown type text falls back to the plain line, as an unknown code does in lineTypeText,
    // so both searches always give a usable value.
    return kQLElementTypeLine;
}

std::string QLPageFactory::lineTypeText(int code)
{
    for (const LineKind& kind : kLineKinds)
        if (kind.code == code)
            return kind.text;
    return lineTypes::unbroken;
}

std::shared_ptr<QLDrawableElement> QLPageFactory::lineFromQLLine(const QLElement& element, const QRectF& rect,
                                                                 QLPointPlacement placement)
{
    const auto* model = dynamic_cast<const QLLine*>(&element);
    if (model == nullptr)
        return nullptr;
    const float width = strokeWidthOf(*model);
    // The kind comes from the model's type text, because the converter table passes no code to
    // this reader.
    const int code = lineTypeCode(model->lineType()->type());
    // The box is relative to the group's top-left corner, whose members are placed about
    // the group's centre. A lesson's points are relative to the box, an IWB file's are on
    // the page.
    const QRectF box(fromString<float>(element.leftElement()->left()) - rect.width() / 2,
                     fromString<float>(element.topElement()->top()) - rect.height() / 2,
                     fromString<float>(element.widthElement()->width()),
                     fromString<float>(element.heightElement()->height()));
    const QLElementFactory& factory = QLElementFactory::sharedElementFactory();
    // In a group at (100, 50) sized 200 by 100, the centre is (200, 100). A page point (220, 110)
    // therefore ends at (20, 10) from the centre, the same frame in which the box above is
    // expressed.
    const QPointF pointsOrigin = placement == QLPointPlacement::onPage
        ? -QPointF(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2)
        : box.topLeft();
    const platform::BezierPath path =
        factory.pathForPointText(model->pointsInString()->text(), QRectF(pointsOrigin, QSizeF()));

    const auto shape = QLDrawableShape::drawableShapeWithPath(
        path, colorWithHexColorString(platform::toQString(strokeColorTextOf(*model))), 1.0);
    // Location and size as the path itself gives them. They are saved because
    // setPropertiesFromElement replaces both with those of the model's box, which also allows for
    // stroke and arrow head; they are put back straight after it.
    const QPointF location = shape->location();
    const QSizeF size = shape->size();
    setPropertiesFromElement(element, *shape, rect);
    shape->setLocation(location);
    shape->setSize(size);
    // Set again through colorFromModelText, which turns "#00" texts into the clear colour; the
    // constructor above was given the plain hex conversion.
    shape->setStrokeColor(colorFromModelText(strokeColorTextOf(*model)));
    shape->setCanFillPath(false);
    // The cast drops the fraction, so a width of 2.7 is applied as 2, here and in the bounds
    // update.
    shape->setStrokeWidth(int(width));
    readEffect(element, *shape);
    shape->setElementType(code);
    // The frame and stroke corrections for the width, the line staying where its points are.
    shape->setBoundsAfterApplyingStrokeWidth(box);
    updateBoundsForKind(*shape, code, int(width));
    shape->setLocation(location);
    readAction(element, *shape);
    return shape;
}

std::unique_ptr<QLElement> QLPageFactory::lineFromShapeLine(const QLDrawableElement& object, int type,
                                                            QLPointPlacement placement)
{
    auto element = std::make_unique<QLLine>();
    // Writes the shared properties along with a box from the object's own size. That box is
    // replaced below by the one computed for the line, and stays only if the object is not a
    // shape.
    setPropertiesToElement(*element, object, nullptr);
    writeBehaviors(object, *element);
    writeStroke(object, *element);
    writeEffect(object, *element);
    element->setLineType(lineTypeText(type));
    const auto* shape = dynamic_cast<const QLDrawableShape*>(&object);
    if (shape == nullptr)
        return element;

    WrittenLine line = lineForSaving(*shape, type);
    // From the group's centre to its corner: a box at -30 in a group 200 wide is written with left
    // 70.
    const QPointF origin = line.box.topLeft() + groupHalfSize(object);
    // Negative positions are written as 0.
    element->leftElement()->setLeft(toString(std::max(float(origin.x()), 0.0f)));
    element->topElement()->setTop(toString(std::max(float(origin.y()), 0.0f)));
    element->widthElement()->setWidth(toString(float(line.box.width())));
    element->heightElement()->setHeight(toString(float(line.box.height())));
    // In a lesson the points stay relative to the box. For points on the page each pair is moved
    // by the box's origin: (0, 3) with an origin of (70, 20) becomes (70, 23).
    if (placement == QLPointPlacement::onPage)
        line.points = movedPoints(line.points, origin);
    element->setPointsInString(platform::toStdString(line.points));
    return element;
}

std::shared_ptr<QLDrawableElement> QLPageFactory::freehandDrawingFromQLDrawing(const QLElement& element,
                                                                               const QRectF& rect)
{
    const auto* model = dynamic_cast<const QLDrawing*>(&element);
    if (model == nullptr)
        return nullptr;
    const float width = strokeWidthOf(*model);
    platform::BezierPath path =
        QLElementFactory::sharedElementFactory().freehandPathForPointText(model->points()->text(), rect, int(width));
    path.setLineWidth(width);
    path.setLineCapStyle(platform::BezierPath::LineCap::Round);
    path.setLineJoinStyle(platform::BezierPath::LineJoin::Round);
    const auto shape = QLDrawableShape::drawableShapeWithPath(
        std::move(path), colorWithHexColorString(platform::toQString(strokeColorTextOf(*model))), width);
    // Must be set before setPropertiesFromElement, which checks for the freehand type and then
    // leaves the size the path gave. Set later, the stroke would be resized to the model's box.
    shape->setElementType(kQLElementTypeFreehand);
    setPropertiesFromElement(element, *shape, rect);
    shape->setStrokeColor(colorFromModelText(strokeColorTextOf(*model)));
    shape->setCanFillPath(false);
    shape->setPenType(platform::toQString(model->penType()->type()));
    readAction(element, *shape);
    return shape;
}

std::unique_ptr<QLElement> QLPageFactory::freehandDrawingFromShapeFreeHand(const QLDrawableElement& object, int,
                                                                           QLPointPlacement placement)
{
    auto element = std::make_unique<QLDrawing>();
    setPropertiesToElement(*element, object, nullptr);
    writeBehaviors(object, *element);
    writeStroke(object, *element);
    element->setPenType(platform::toStdString(object.penType()));

    const platform::BezierPath saved = object.transformedPathForSaving();
    // With no points there is nothing to measure, so the element keeps the place and size from
    // setPropertiesToElement and gets no point text.
    if (saved.isEmpty())
        return element;
    // Starting from the opposite extremes lets the first point replace both corners, whatever its
    // sign.
    QPointF low(DBL_MAX, DBL_MAX);
    QPointF high(-DBL_MAX, -DBL_MAX);
    for (const auto& pathElement : saved.elements()) {
        // Only the first point of each path element is measured, matching the one point per
        // element that is written.
        const QPointF point = pathElement.points[0];
        low = QPointF(std::min(low.x(), point.x()), std::min(low.y(), point.y()));
        high = QPointF(std::max(high.x(), point.x()), std::max(high.y(), point.y()));
    }
    const int width = object.strokeWidth();
    const double half = width / 2.0;
    // The stroke reaches half its width beyond the points: points from x 10 to 50 with width 4
    // give a left of 8 and a width of 44.
    const QRectF box(low.x() - half, low.y() - half, high.x() - low.x() + width, high.y() - low.y() + width);
    // One point per element, as pointsAsStringForFreeHandPath writes them.
    element->setPoints(
        QLElementFactory::sharedElementFactory().pointTextForShapePath(saved, box, saved.elementCount(), placement));

    // The corners of the enclosing groups add up to the innermost group's place on the page.
    QPointF groupOffset(0, 0);
    for (const QLDrawableParent* parent = object.parent(); parent != nullptr;) {
        const QLDrawableElement* group = parent->parentGroup();
        if (group == nullptr)
            break;
        // A group's location is counted from its parent's centre, so half the parent's size is
        // added to reach the corner. An inner group at (20, 10) sized 40 by 20, in an outer one
        // sized 200 by 100, adds (100, 50); the next turn adds the outer group's own corner.
        groupOffset += group->location() - QPointF(group->size().width() / 2, group->size().height() / 2)
            + groupHalfSize(*group);
        parent = group->parent();
    }
    // The box was measured on the page, so the offset is taken away to make it relative to the
    // innermost group. Outside a group the offset is zero and the page position is written.
    element->leftElement()->setLeft(toString(float(box.x() - groupOffset.x())));
    element->topElement()->setTop(toString(float(box.y() - groupOffset.y())));
    element->widthElement()->setWidth(toString(box.width()));
    element->heightElement()->setHeight(toString(box.height()));
    return element;
}
