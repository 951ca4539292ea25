#include "model/QLStrokedElement.h"

#include "model/QLElementNodes.h"
#include "model/QLReplaceHeld.h"
#include "model/QLStroke.h"
#include "model/QLXmlNodes.h"

QLStrokedElement::QLStrokedElement() : mStroke(std::make_unique<QLStroke>())
{
}

QLStrokedElement::~QLStrokedElement() = default;

xmlNodePtr QLStrokedElement::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    for (const QLAttribute* attribute : ownAttributes())
        writeAttribute(node, attribute);
    addBehaviorsAndEffectNodes(node);
    addElementNodes(node, {mStroke.get()});
    return node;
}

bool QLStrokedElement::setStroke(QLStroke* stroke)
{
    return replaceRequired(mStroke, stroke);
}

void QLStrokedElement::readOwnAttributes(const xmlChar** attributes, int count)
{
    std::vector<QLAttribute*> own = ownAttributes();
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        if (!readCommonAttribute(record))
            readAttributeInto(record, own);
    }
}
