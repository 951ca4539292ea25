/*
 * Builds, reads and writes the number line's four settings, leaving behaviours and labels to the
 * base class. Its setters take ownership of what they are given, so a caller must not delete it or
 * hand it to a second owner.
 */
#include "model/QLNumberLine.h"

#include "model/QLReplaceHeld.h"
#include "model/QLXmlNodes.h"

QLNumberLine::QLNumberLine()
    : mStart(std::make_unique<QLStart>()),
      mEnd(std::make_unique<QLEnd>()),
      mStep(std::make_unique<QLStep>()),
      mHideNumbers(std::make_unique<QLHideNumbers>())
{
}

// The pointers start out null here, so a setting missing from the attributes stays absent and is
// not written back.
QLNumberLine::QLNumberLine(const xmlChar*, const xmlChar** attributes, int count)
{
    readCommonAndOptionalAttributes(attributes, count, mStart, mEnd, mStep, mHideNumbers);
}

QLNumberLine::~QLNumberLine() = default;

xmlNodePtr QLNumberLine::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttributes(node, {mStart.get(), mEnd.get(), mStep.get(), mHideNumbers.get()});
    addBehaviorsAndChildrenNodes(node);
    return node;
}

void QLNumberLine::setStartElement(QLStart* start)
{
    replaceHeld(mStart, start);
}

void QLNumberLine::setEndElement(QLEnd* end)
{
    replaceHeld(mEnd, end);
}

void QLNumberLine::setStepElement(QLStep* step)
{
    replaceHeld(mStep, step);
}

void QLNumberLine::setHideNumbersElement(QLHideNumbers* hideNumbers)
{
    replaceHeld(mHideNumbers, hideNumbers);
}
