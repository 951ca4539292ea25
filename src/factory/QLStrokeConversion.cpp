/*
 * Moves a stroke between a lesson element and a canvas object. The readers take width and colour
 * text from an element, which may have no stroke; in the other direction writeStroke gives the
 * element a stroke newly built from the object.
 */
#include "factory/QLStrokeConversion.h"

#include "drawables/QLDrawableElement.h"
#include "factory/QLPageFactory.h"
#include "model/QLStroke.h"
#include "model/QLStrokedElement.h"
#include "model/QLStringConversion.h"

float strokeWidthOf(const QLStrokedElement& element)
{
    const QLStroke* stroke = element.stroke();
    // An element without a stroke reads as width 0.
    return stroke != nullptr ? fromString<float>(stroke->widthElement()->width()) : 0.0f;
}

std::string strokeColorTextOf(const QLStrokedElement& element)
{
    const QLStroke* stroke = element.stroke();
    return stroke != nullptr ? stroke->colorElement()->color() : std::string();
}

QLStroke* newStrokeOf(const QLDrawableElement& object)
{
    auto* stroke = new QLStroke();
    stroke->colorElement()->setColor(QLPageFactory::modelTextForColor(object.strokeColor()));
    stroke->widthElement()->setWidth(toString(object.strokeWidth()));
    return stroke;
}

void writeStroke(const QLDrawableElement& object, QLStrokedElement& element)
{
    element.setStroke(newStrokeOf(object));
}
