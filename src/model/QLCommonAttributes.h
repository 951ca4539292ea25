/*
 * Gives each common attribute a type that fixes its XML name and default text over QLAttribute.
 * All values are held as text, and nothing here parses a number or checks a range. Width and
 * Height go further and carry a second text, used when the dimension is written as a child
 * element.
 */
#pragma once

// The nine attributes that every element carries.

#include "model/QLAttribute.h"
#include "model/QLDimensionAttribute.h"

// "Id": a fresh lower-case UUID at every construction, or the value given.
class QLId : public QLAttribute {
public:
    QLId();
    // The given text is taken as it is, with no check that it has UUID form or is unique.
    explicit QLId(std::string value) : QLAttribute(QLAttributeName<"Id">(), std::move(value)) {}
    std::string value() const { return text(); }
    void setValue(const std::string& value) { setText(value); }
};

QL_ATTRIBUTE(QLRotateAngle, "RotateAngle", "0.0", rotateAngle, setRotateAngle)
QL_ATTRIBUTE(QLLeft, "Left", "0.0", left, setLeft)
QL_ATTRIBUTE(QLTop, "Top", "0.0", top, setTop)
QL_ATTRIBUTE(QLOpacity, "Opacity", "1.0", opacity, setOpacity)
QL_ATTRIBUTE(QLIsLocked, "IsLocked", "false", isLockedValue, setIsLockedValue)
// Written as "LockStateValue"; readers accept "LockState" too.
QL_ATTRIBUTE(QLLockState, "LockStateValue", "None", lockState, setLockState)

class QLWidth : public QLDimensionAttribute {
public:
    QLWidth() : QLWidth("0.0", "0.0") {}
    QLWidth(const std::string& value, const std::string& characters)
        : QLDimensionAttribute(QLAttributeName<"Width">(), value, characters)
    {
    }
    std::string width() const { return text(); }
    // Changes the attribute text only. On a default object setWidth("120.0") gives width() "120.0"
    // while characters() stays "0.0", so call setCharacters too when both forms must agree.
    void setWidth(const std::string& value) { setText(value); }
    static std::string endTagName() { return "</Width>"; }
};

class QLHeight : public QLDimensionAttribute {
public:
    QLHeight() : QLHeight("0.0", "0.0") {}
    QLHeight(const std::string& value, const std::string& characters)
        : QLDimensionAttribute(QLAttributeName<"Height">(), value, characters)
    {
    }
    std::string height() const { return text(); }
    void setHeight(const std::string& value) { setText(value); }
    static std::string endTagName() { return "</Height>"; }
};
