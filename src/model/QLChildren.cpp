#include "model/QLChildren.h"

#include "model/QLXmlNodes.h"

xmlNodePtr QLGuid::createNode()
{
    return createTextElement(name(), mCharacters);
}

xmlNodePtr QLChildren::createNode()
{
    xmlNodePtr node = createElementNode(name());
    for (QLGuid* guid : mGuids)
        addChildNode(node, guid->createNode());
    if (!mCharacters.empty())
        addTextNode(node, mCharacters);
    return node;
}
