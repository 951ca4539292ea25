/*
 * Reads a flow document from its start tag, collects its blocks and writes both back as a node.
 * The reading constructor empties the five formats first, so that just those in the tag come into
 * being, while the other parts keep their default objects. Blocks arrive later through
 * addElement() and are written after the attributes, in list order.
 */
#include "model/QLFlowDocument.h"

#include "model/QLAttributeMembers.h"
#include "model/QLElementNameSpace.h"
#include "model/QLXmlNodes.h"

namespace {
// Entries per declaration: the one at index 1 has its prefix at entry 2 and its URI at entry 3.
constexpr int kNamespaceRecordSize = 2;

// A block of another name stays in the list and is owned like the rest, but is left out of the
// XML. The block must not be null.
bool isWrittenBlock(const QLElement* block)
{
    const std::string name = block->name();
    return name == QLElementNameSpace::paragraph || name == QLElementNameSpace::textList;
}
}  // namespace

QLFlowDocument::QLFlowDocument() = default;

QLFlowDocument::QLFlowDocument(const xmlChar*, const xmlChar** namespaces, int namespaceCount,
                               const xmlChar** attributes, int count)
    : mFontFamily(nullptr),
      mFontSize(nullptr),
      mForeground(nullptr),
      mTextAlignment(nullptr),
      mFontWeight(nullptr)
{
    for (int index = 0; namespaces && index < namespaceCount; ++index) {
        // A null prefix marks the default namespace; prefixed declarations are passed over and not
        // kept.
        const xmlChar* prefix = namespaces[index * kNamespaceRecordSize];
        const xmlChar* uri = namespaces[index * kNamespaceRecordSize + 1];
        if (!prefix && uri)
            mXmlns->setxmlns(reinterpret_cast<const char*>(uri));
    }
    // The || tries the padding and drop attributes only when no format took the record. A name
    // that fits neither group is ignored.
    for (QLAttributeRecord& record : readAttributeRecords(attributes, count)) {
        readOptionalAttributes(record, mFontFamily, mFontSize, mForeground, mTextAlignment,
                               mFontWeight) ||
            readAttributeInto(record, {mPagePadding.get(), mAllowDrop.get()});
    }
}

QLFlowDocument::~QLFlowDocument() = default;

xmlNodePtr QLFlowDocument::createNode()
{
    xmlNodePtr node = createElementNode(name());
    writeAttributes(node, {mFontFamily.get(), mFontSize.get(), mForeground.get(),
                           mAllowDrop.get(), mXmlns.get()});
    for (QLElement* block : mBlocks) {
        if (isWrittenBlock(block))
            addChildNode(node, block->createNode());
    }
    return node;
}

void QLFlowDocument::setFontFamily(QLFontFamily* fontFamily)
{
    mFontFamily.hold(fontFamily);
}

void QLFlowDocument::setFontSize(QLFontSize* fontSize)
{
    mFontSize.hold(fontSize);
}

void QLFlowDocument::setForeground(QLForeground* foreground)
{
    mForeground.hold(foreground);
}

void QLFlowDocument::setPagePadding(QLPagePadding* pagePadding)
{
    mPagePadding.hold(pagePadding);
}

void QLFlowDocument::setAllowDrop(QLAllowDrop* allowDrop)
{
    mAllowDrop.hold(allowDrop);
}

void QLFlowDocument::setxmlns(QLxmlns* xmlns)
{
    mXmlns.hold(xmlns);
}

void QLFlowDocument::setTextAlignment(const QLTextAlignment* textAlignment)
{
    copyAttributeInto(mTextAlignment, textAlignment);
}

void QLFlowDocument::setFontWeight(const QLFontWeight* fontWeight)
{
    copyAttributeInto(mFontWeight, fontWeight);
}

void QLFlowDocument::addElement(QLElement* block)
{
    // Refusing null here matters to createNode(), which asks each block for its name without a
    // test.
    if (!block)
        return;
    setCurrentElement(block);
    mBlocks.AddElement(block);
}
