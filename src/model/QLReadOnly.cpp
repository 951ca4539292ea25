/*
 * Builds the element from its name and text alone.
 */
#include "model/QLReadOnly.h"

#include "model/QLXmlNodes.h"

xmlNodePtr QLReadOnly::createNode()
{
    return createTextElement(name(), mCharacters);
}
