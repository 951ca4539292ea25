/*
 * Reads and writes a text box in two forms: a full element with children, or attributes and plain
 * characters when it belongs to a label. The setters pass each part to its holder, and
 * setCurrentElement keeps a record of the children attached.
 */
#include "model/QLText.h"

#include "model/QLContent.h"
#include "model/QLElementNodes.h"
#include "model/QLReadOnly.h"
#include "model/QLStroke.h"
#include "model/QLXmlNodes.h"

namespace {
// Both texts are used in writing, but reading compares with this one alone, so "True" or "1" reads
// as false.
const std::string kTrue = "true";
const std::string kFalse = "false";
}  // namespace

QLText::QLText() = default;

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
    // Returns before any child is added, so a stroke or content held in this state does not reach
    // the output.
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
    // Uses hold where QLStrokedElement uses replace, and reports true whatever the argument.
    mStroke.hold(stroke);
    return true;
}

void QLText::setReadOnly(QLReadOnly* readOnly)
{
    mReadOnly.hold(readOnly);
}

void QLText::setContent(QLContent* content)
{
    mContent.hold(content);
}

void QLText::setResize(QLAutoResizeText* resize)
{
    mResize.hold(resize);
}

void QLText::setCurrentElement(QLElement* element)
{
    // Setting the element that is already current must not list it a second time.
    if (element == currentElement())
        return;
    QLElementWithBehaviors::setCurrentElement(element);
    mAttachedChildren.AddElement(element);
}
