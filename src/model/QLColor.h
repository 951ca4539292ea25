#pragma once

// Colour texts ("#AARRGGBB") and point lists, written by their owners as one attribute.

#include "model/QLAttribute.h"

QL_ATTRIBUTE(QLColor, "Color", "#FFFFFFFF", color, setColor)

class QLFill : public QLAttribute {
public:
    QLFill() : QLAttribute(QLAttributeName<"Fill">(), "#FFFFFFFF") {}
    // A Fill with the value of `other`, which stays the caller's.
    explicit QLFill(const QLFill* other) : QLFill()
    {
        if (other)
            setColor(other->color());
    }
    std::string color() const { return text(); }
    void setColor(const std::string& value) { setText(value); }
};
