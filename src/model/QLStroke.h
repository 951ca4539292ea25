#pragma once

#include "model/QLColor.h"
#include "model/QLElement.h"
#include "model/QLHeldPart.h"

// The outline of a shape, line, drawing or text box: a bare "Stroke" element with the
// attributes Color and Width (its own Width, not the common one).
class QLStroke : public QLElement {
public:
    QLStroke();
    // A new stroke (with a new Id) with the colour and width value of `other`, which stays
    // the caller's. The width's characters text keeps its default.
    explicit QLStroke(const QLStroke* other);
    // Reads "Color" and "Width"; every other attribute, the common ones included, is ignored.
    QLStroke(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLStroke() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLColor* colorElement() const { return mColor.get(); }
    QLWidth* widthElement() const { return mWidth.get(); }
    // Replacing setters: the stroke frees the object it held and keeps the given one; null is
    // refused.
    QLColor* setColor(QLColor* color);
    void setWidth(QLWidth* width);

private:
    std::string mName = "Stroke";
    QLHeldPart<QLColor> mColor;
    QLHeldPart<QLWidth> mWidth;
};
