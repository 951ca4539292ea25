/*
 * Turns an element's stored texts into the numbers, colours and lock state that the export works
 * with. The box, angle and Id are read from every element, the fill only from a shape that has
 * one, and the stroke from an outlined element or a text box. What is absent keeps its default, so
 * a colour means something only when its filled or stroked flag is set.
 */
#include "cff/QLCFFElementFacts.h"

#include "cff/QLCFFPointText.h"
#include "model/QLElementNameSpace.h"
#include "model/QLShape.h"
#include "model/QLStroke.h"
#include "model/QLText.h"

using QLCFFPointText::number;

// The Id is a view and not a copy, so the facts hold only while the element's own Id text lives
// unchanged.
QLCFFElementFacts::QLCFFElementFacts(const QLElement& element)
    : left(number(element.leftElement()->text())),
      top(number(element.topElement()->text())),
      width(number(element.widthElement()->text())),
      height(number(element.heightElement()->text())),
      angle(number(element.rotateAngleElement()->text())),
      id(element.idElement()->text())
{
    if (auto* shape = dynamic_cast<const QLShape*>(&element); shape && shape->fill()) {
        filled = true;
        fill = QLCFFUtility::GetColourFromColorAsString(shape->fill()->text());
    }
    const QLStroke* outline = nullptr;
    if (auto* outlined = dynamic_cast<const QLStrokedElement*>(&element))
        outline = outlined->stroke();
    else if (auto* text = dynamic_cast<const QLText*>(&element))
        outline = text->stroke();  // a text box's frame
    if (outline) {
        stroked = true;
        strokeColour = QLCFFUtility::GetColourFromColorAsString(outline->colorElement()->text());
        strokeWidth = number(outline->widthElement()->text());
        // Ink (a highlighter's) keeps its translucency in its stroke: the element's opacity is not written.
        if (element.name() == QLElementNameSpace::drawing) {
            // An opacity of 0.5 halves the alpha that the stroke colour already has; a value below
            // 0 or from 1 up leaves it alone.
            float opacity = number(element.opacityElement()->text());
            if (opacity >= 0 && opacity < 1)
                strokeColour.alpha *= opacity;
        }
    }
    const std::string& lockState = element.lockStateElement()->text();
    if (lockState == QLElementNameSpace::lock)
        lock = Locked;
    else if (lockState == "Clone")
        lock = Replicated;
}
