/*
 * Holds a graph's ten settings as separately owned attributes and writes them back to one element.
 * The two constructors differ on purpose in what an unset value means: a new graph starts with all
 * ten defaults, a parsed one holds just what its source named.
 */
#include "model/QLData.h"

#include "model/QLAttributeMembers.h"
#include "model/QLXmlNodes.h"

QLData::QLData()
    : mStartValueX(std::make_unique<QLStartValueX>("0")),
      mStartValueY(std::make_unique<QLStartValueY>("0")),
      mEndValueX(std::make_unique<QLEndValueX>("10")),
      mEndValueY(std::make_unique<QLEndValueY>("10")),
      mStepValueX(std::make_unique<QLStepValueX>("1")),
      mStepValueY(std::make_unique<QLStepValueY>("1")),
      mDivisionsX(std::make_unique<QLDivisionsX>("1")),
      mDivisionsY(std::make_unique<QLDivisionsY>("1")),
      mHideNumbers(std::make_unique<QLHideNumbers>("false")),
      mHideLabels(std::make_unique<QLHideLabels>("false"))
{
}

// Does not delegate to the default constructor, so all ten pointers start null. A source without
// an end value for X therefore stays without one when written again, rather than gaining "10".
QLData::QLData(const xmlChar*, const xmlChar** attributes, int count)
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        // Each record is offered to all ten members, so the order of attributes in the source does
        // not matter.
        readOptionalAttributes(record, mStartValueX, mStartValueY, mEndValueX, mEndValueY,
                               mStepValueX, mStepValueY, mDivisionsX, mDivisionsY, mHideNumbers,
                               mHideLabels);
    }
}

QLData::~QLData() = default;

xmlNodePtr QLData::createNode()
{
    xmlNodePtr node = createElementNode(name());
    // Pointers of unread attributes are null here and produce no output.
    writeAttributes(node, {mStartValueX.get(), mStartValueY.get(), mEndValueX.get(),
                           mEndValueY.get(), mStepValueX.get(), mStepValueY.get(),
                           mDivisionsX.get(), mDivisionsY.get(), mHideNumbers.get(),
                           mHideLabels.get()});
    return node;
}
