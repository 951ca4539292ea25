/*
 * Gives a newly made element what the library says of its looks and place: fill, stroke, opacity,
 * position, size, lock and transforms. The creating code passes the element together with the
 * parts of it that exist, and applyElementProperties works through them in an order its steps
 * depend on. The stroke width comes before the size, which may not fall below it; the opacity
 * comes before the steps that multiply it; and the transforms come last, on an element already
 * placed.
 */
#include "cff/QLCFFPageImport.h"

#include "cff/QLCFFPointText.h"
#include "cff/QLCFFUtility.h"
#include "cff/QLTransformation.h"
#include "iwb/IWBColour.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBMedia.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "model/QLColor.h"
#include "model/QLElementNameSpace.h"
#include "model/QLShape.h"
#include "model/QLStringConversion.h"
#include "model/QLStroke.h"
#include "model/QLStrokedElement.h"

#include <algorithm>

namespace {

// "none" paints nothing, and SVG draws no outline without a stroke: both come in clear.
constexpr const char* kClearStroke = "#00000000";

bool isNoneColour(IWBHandle colour)
{
    // The red component alone marks a colour of none, by holding a special value.
    return IWB_ColourGetRed(colour) == QLCFFUtility::getColorValue();
}

// The stroke width below which Width and Height do not fall: shapes' and lines'.
float strokeFloor(const QLCFFPageImport::ElementParts& parts)
{
    // Drawings and elements without a stroke may shrink to zero width or height.
    if (!parts.stroked || parts.element->name() == QLElementNameSpace::drawing)
        return 0;
    QLStroke* stroke = parts.stroked->stroke();
    return stroke ? fromString<float>(stroke->widthElement()->width()) : 0;
}

// Moves a translucent library colour's alpha from the colour text into the element's
// opacity, which the page draws with (it draws colours opaque); true when it was translucent.
template <typename ColourAttribute>
bool carryTranslucency(IWBHandle colour, ColourAttribute* text, QLElement* element)
{
    float alpha = colour > 0 ? IWB_ColourGetAlpha(colour) : -1;
    // The length 9 stands for "#AARRGGBB", the form whose alpha can be replaced. With alpha 0.5,
    // opacity 0.8 and "#80FF0000", the opacity becomes 0.4 and the colour "#FFFF0000".
    if (!(alpha > 0 && alpha < 1) || text->color().size() != 9)
        return false;
    float opacity = fromString<float>(element->opacityElement()->opacity()) * alpha;
    element->opacityElement()->setOpacity(QLCFFPointText::text(opacity));
    text->setColor("#FF" + text->color().substr(3));
    return true;
}

}  // namespace

void QLCFFPageImport::applyElementProperties(const ElementParts& parts, IWBHandle handle,
                                             const std::optional<QLCFFPointText::Box>& pointBox)
{
    QLElement* element = parts.element;
    IWBHandle fillColour = 0;
    if (parts.shape) {
        fillColour = IWB_ElementGetColour(handle);
        // A shape's own colour of none has a valid handle, so it stays unfilled and does not take
        // the group's fill.
        if (fillColour <= 0)
            fillColour = inheritedColour();
        if (fillColour > 0)
            parts.shape->fill()->setColor(isNoneColour(fillColour) ? kUnfilled
                                                                   : QLCFFUtility::GetColorFromRef(fillColour));
    }
    if (QLStroke* stroke = parts.stroked ? parts.stroked->stroke() : nullptr) {
        IWBHandle libraryStroke = IWB_ShapeGetStroke(handle);
        bool groupStroke = std::any_of(mStyleGroups.begin(), mStyleGroups.end(),
                                       [](IWBHandle group) { return IWB_StyleGroupGetStroke(group) > 0; });
        if (libraryStroke < 1 && !groupStroke) {
            stroke->colorElement()->setColor(kClearStroke);
            stroke->widthElement()->setWidth("1.0");
        } else {
            // The shape's own stroke may be missing here when a style group has one; getStroke
            // settles colour and width separately.
            stroke->widthElement()->setWidth(QLCFFPointText::text(getStroke(libraryStroke, stroke)));
        }
    }
    if (element->name() != QLElementNameSpace::text) {
        // A negative answer counts as not set and gives full opacity, so the later steps have a
        // number to multiply.
        float opacity = IWB_ImageGetOpacity(handle);
        element->opacityElement()->setOpacity(opacity >= 0 ? QLCFFPointText::text(opacity) : "1.0");
    }
    if (!parts.placedByPoints)
        applyAdjustedSizeLocation(element, handle);
    else if (pointBox)
        applySizeLocation(parts, *pointBox);
    // The strokes other programs write as groups of filled outlines, and ink, are translucent
    // by their colours.
    if (parts.shape && !mStyleGroups.empty() && !isNoneColour(fillColour))
        carryTranslucency(fillColour, parts.shape->fill(), element);
    // Highlighting is applied only if the stroke colour was not translucent, so ink is not
    // lightened twice: alpha 0.5 on a highlighter gives 0.5, not 0.25.
    if (element->name() == QLElementNameSpace::drawing
        && !carryTranslucency(inheritedStrokeColour(IWB_ShapeGetStroke(handle)), parts.stroked->stroke()->colorElement(),
                              element))
        applyHighlight(handle, element);
    applyLock(handle, element);
    // The element's own transforms, then those of its groups from the innermost out.
    QLPoint viewOrigin(float(mViewBox.left()), float(mViewBox.top()));
    // Left and Top are relative to the view box by now, hence the origin passed along with the
    // library's transforms.
    QLTransformation::ApplyTransformation(element, IWB_ElementGetTransformations(handle), viewOrigin);
    for (auto group = mStyleGroups.rbegin(); group != mStyleGroups.rend(); ++group)
        QLTransformation::ApplyTransformation(element, IWB_StyleGroupGetTransformations(*group), viewOrigin);
}

float QLCFFPageImport::getStroke(IWBHandle stroke, QLStroke* modelStroke)
{
    IWBHandle colour = inheritedStrokeColour(stroke);
    if (colour > 0)
        modelStroke->colorElement()->setColor(isNoneColour(colour) ? kClearStroke
                                                                   : QLCFFUtility::GetColorFromRef(colour));
    float width = inheritedStrokeWidth(stroke);
    return width == float(QLCFFUtility::getUndefined()) ? 1.0f : width;
}

void QLCFFPageImport::applyLock(IWBHandle handle, QLElement* element)
{
    if (IWB_ElementGetLocked(handle) == IWBTriStateTrue)
        element->lockStateElement()->setLockState(QLElementNameSpace::lock);
    // Checked second, so an element both locked and replicating ends up as "Clone".
    if (IWB_ElementGetReplicate(handle) == IWBTriStateTrue)
        element->lockStateElement()->setLockState("Clone");
}

void QLCFFPageImport::applyHighlight(IWBHandle handle, QLElement* element)
{
    if (IWB_PolylineIsHighlight(handle) != IWBTriStateTrue)
        return;
    float opacity = fromString<float>(element->opacityElement()->opacity());
    element->opacityElement()->setOpacity(QLCFFPointText::text(opacity * 0.5f));
}

void QLCFFPageImport::applySizeLocation(const ElementParts& parts, const QLCFFPointText::Box& box)
{
    QLElement* element = parts.element;
    element->leftElement()->setLeft(QLCFFPointText::text(double(box.minX) - mViewBox.left()));
    element->topElement()->setTop(QLCFFPointText::text(double(box.minY) - mViewBox.top()));
    float width = box.maxX - box.minX;
    float height = box.maxY - box.minY;
    // A level line from (10, 50) to (110, 50) with a stroke 3 wide would have height 0; it gets
    // width 100 and height 3.
    float floor = strokeFloor(parts);
    element->widthElement()->setWidth(QLCFFPointText::text(std::max(width, floor)));
    element->heightElement()->setHeight(QLCFFPointText::text(std::max(height, floor)));
}

void QLCFFPageImport::applyAdjustedSizeLocation(QLElement* element, IWBHandle handle)
{
    element->leftElement()->setLeft(QLCFFPointText::text(IWB_ElementGetLocationX(handle) - float(mViewBox.left())));
    element->topElement()->setTop(QLCFFPointText::text(IWB_ElementGetLocationY(handle) - float(mViewBox.top())));
    // A text box keeps the width and height it already has; text areas and other types take the
    // library's.
    if (IWB_ElementGetType(handle) == IWBTypeTextBox)
        return;
    element->widthElement()->setWidth(QLCFFPointText::text(IWB_ElementGetWidth(handle)));
    element->heightElement()->setHeight(QLCFFPointText::text(IWB_ElementGetHeight(handle)));
}
