#pragma once

#include "model/QLAttribute.h"

#include <libxml/tree.h>

// A width or height: besides its attribute value it carries the same quantity as element
// text ("characters"), used where it is written as a child element of a "Size".
// The two texts are independent of each other.
class QLDimensionAttribute : public QLAttribute {
public:
    std::string characters() const { return mCharacters; }
    void setCharacters(const std::string& characters) { mCharacters = characters; }

    // A new element named `name()` whose only content is the characters text; the caller owns it.
    xmlNodePtr createNode() const;

protected:
    // `xmlName` as for QLAttribute.
    QLDimensionAttribute(const std::string& xmlName, std::string value, std::string characters)
        : QLAttribute(xmlName, std::move(value)), mCharacters(std::move(characters))
    {
    }
    QLDimensionAttribute(std::string&& xmlName, std::string value, std::string characters) = delete;

private:
    std::string mCharacters;
};
