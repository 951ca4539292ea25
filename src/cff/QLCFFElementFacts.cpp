#include "cff/QLCFFElementFacts.h"

#include "cff/QLCFFPointText.h"
#include "model/QLElementNameSpace.h"
#include "model/QLShape.h"
#include "model/QLStroke.h"

using QLCFFPointText::number;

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
    if (auto* outlined = dynamic_cast<const QLStrokedElement*>(&element); outlined && outlined->stroke()) {
        const QLStroke& stroke = *outlined->stroke();
        stroked = true;
        strokeColour = QLCFFUtility::GetColourFromColorAsString(stroke.colorElement()->text());
        strokeWidth = number(stroke.widthElement()->text());
        // Ink (a highlighter's) keeps its translucency in its stroke: the element's opacity is not written.
        if (element.name() == QLElementNameSpace::drawing) {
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
