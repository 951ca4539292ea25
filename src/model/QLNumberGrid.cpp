/*
 * Builds, reads and writes the number grid's five settings. A grid made by default holds all five,
 * while one read from a tag holds those that its attributes supplied. createNode writes the held
 * settings, then leaves the behaviours and labels to the base class.
 */
#include "model/QLNumberGrid.h"

#include "model/QLXmlNodes.h"

QLNumberGrid::QLNumberGrid()
    : mStartNumber(std::make_unique<QLStartNumber>()),
      mStepNumber(std::make_unique<QLStepNumber>()),
      mRowNumbers(std::make_unique<QLRowNumbers>()),
      mColumnNumbers(std::make_unique<QLColumnNumbers>()),
      mHideNumbers(std::make_unique<QLHideNumbers>())
{
}

// Does not go through the default constructor, so the five pointers start out null and a missing
// attribute gets no default value.
QLNumberGrid::QLNumberGrid(const xmlChar*, const xmlChar** attributes, int count)
{
    readCommonAndOptionalAttributes(attributes, count, mStartNumber, mStepNumber, mRowNumbers,
                                    mColumnNumbers, mHideNumbers);
}

QLNumberGrid::~QLNumberGrid() = default;

xmlNodePtr QLNumberGrid::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    writeAttributes(node, {mStartNumber.get(), mStepNumber.get(), mRowNumbers.get(),
                           mColumnNumbers.get(), mHideNumbers.get()});
    addBehaviorsAndChildrenNodes(node);
    return node;
}

// This setter and the four below copy, so later changes to the argument do not reach the grid.
void QLNumberGrid::setStartNumber(const QLStartNumber* startNumber)
{
    copyAttributeInto(mStartNumber, startNumber);
}

void QLNumberGrid::setStepNumber(const QLStepNumber* stepNumber)
{
    copyAttributeInto(mStepNumber, stepNumber);
}

void QLNumberGrid::setRowNumbers(const QLRowNumbers* rowNumbers)
{
    copyAttributeInto(mRowNumbers, rowNumbers);
}

void QLNumberGrid::setColumnNumbers(const QLColumnNumbers* columnNumbers)
{
    copyAttributeInto(mColumnNumbers, columnNumbers);
}

void QLNumberGrid::setHideNumbers(const QLHideNumbers* hideNumbers)
{
    copyAttributeInto(mHideNumbers, hideNumbers);
}
