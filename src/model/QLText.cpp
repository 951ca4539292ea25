#include "model/QLText.h"

#include "model/QLContent.h"
#include "model/QLElementNodes.h"
#include "model/QLReadOnly.h"
#include "model/QLReplaceHeld.h"
#include "model/QLStroke.h"
#include "model/QLXmlNodes.h"

namespace {
const std::string kTrue = "true";
const std::string kFalse = "false";
}  // namespace

QLText::QLText()
    : mStroke(std::make_unique<QLStroke>()),
      mReadOnly(std::make_unique<QLReadOnly>()),
      mContent(std::make_unique<QLContent>()),
      mResize(std::make_unique<QLAutoResizeText>())
{
}

QLText::QLText(const xmlChar*, const xmlChar** attributes, int count) : QLText()
{
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        if (!readCommonAttribute(record) && record.name == mResize->name())
            mResize->setAutoResize(record.value == kTrue);
    }
}

QLText::~QLText() = default;

xmlNodePtr QLText::createNode()
{
    xmlNodePtr node = createNodeForElementName(name());
    if (mResize)
        writeAttribute(node, mResize->name(), mResize->getAutoResize() ? kTrue : kFalse);
    if (mInsideLabelState) {
        addTextNode(node, mCharacters);
        return node;
    }
    addBehaviorsAndEffectNodes(node);
    addElementNodes(node, {mStroke.get(), mReadOnly.get(), mContent.get()});
    return node;
}

bool QLText::setStroke(QLStroke* stroke)
{
    replaceHeld(mStroke, stroke);
    return true;
}

void QLText::setReadOnly(QLReadOnly* readOnly)
{
    replaceHeld(mReadOnly, readOnly);
}

void QLText::setContent(QLContent* content)
{
    replaceHeld(mContent, content);
}

void QLText::setResize(QLAutoResizeText* resize)
{
    replaceHeld(mResize, resize);
}

void QLText::setCurrentElement(QLElement* element)
{
    if (element == currentElement())
        return;
    QLElementWithBehaviors::setCurrentElement(element);
    mAttachedChildren.AddElement(element);
}
