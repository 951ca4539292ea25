/*
 * Writes an identifier as a text element, and a children element as its list of identifiers
 * followed by its own text, if any.
 */
#include "model/QLChildren.h"

#include "model/QLElementNodes.h"
#include "model/QLXmlNodes.h"

xmlNodePtr QLGuid::createNode()
{
    return createTextElement(name(), mCharacters);
}

xmlNodePtr QLChildren::createNode()
{
    xmlNodePtr node = createElementNode(name());
    addListNodes(node, mGuids);
    if (!mCharacters.empty())
        addTextNode(node, mCharacters);
    return node;
}
