/*
 * Writes the dimension's characters text, not its attribute value, as an element.
 */
#include "model/QLDimensionAttribute.h"

#include "model/QLXmlNodes.h"

xmlNodePtr QLDimensionAttribute::createNode() const
{
    return createTextElement(name(), mCharacters);
}
