/*
 * Holds the three numbers of a fraction and writes them between the common attributes and the
 * Behaviors node.
 */
#include "model/QLFraction.h"

#include "model/QLXmlNodes.h"

QLFraction::QLFraction()
    : mNumerator(std::make_unique<QLNumerator>()),
      mDenominator(std::make_unique<QLDenominator>()),
      mWholeNumber(std::make_unique<QLWholeNumber>())
{
}

QLFraction::QLFraction(const xmlChar*, const xmlChar** attributes, int count)
{
    // The numbers are null at this point: a tag with just Numerator and Denominator leaves
    // wholeNumberElement() null, so test before use.
    readCommonAndOptionalAttributes(attributes, count, mNumerator, mDenominator, mWholeNumber);
}

QLFraction::~QLFraction() = default;

xmlNodePtr QLFraction::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttributes(node, {mNumerator.get(), mDenominator.get(), mWholeNumber.get()});
    addBehaviorsNode(node);
    return node;
}
