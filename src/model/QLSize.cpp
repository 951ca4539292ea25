/*
 * Builds a Size element from two owned parts and writes it as an XML node. The constructors fill
 * both parts, the setters swap them through replaceHeld, and createNode asks each part for its own
 * child node.
 */
#include "model/QLSize.h"

#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLSize::QLSize() : mWidth(std::make_unique<QLWidth>()), mHeight(std::make_unique<QLHeight>())
{
}

QLSize::QLSize(const std::string& widthValue, const std::string& widthCharacters,
               const std::string& heightValue, const std::string& heightCharacters)
    : mWidth(std::make_unique<QLWidth>(widthValue, widthCharacters)),
      mHeight(std::make_unique<QLHeight>(heightValue, heightCharacters))
{
}

QLSize::~QLSize() = default;

xmlNodePtr QLSize::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // An absent part adds no child; Width goes in before Height.
    if (mWidth)
        addChildNode(node, mWidth->createNode());
    if (mHeight)
        addChildNode(node, mHeight->createNode());
    return node;
}

void QLSize::setWidth(QLWidth* width)
{
    replaceHeld(mWidth, width);
}

void QLSize::setHeight(QLHeight* height)
{
    replaceHeld(mHeight, height);
}
