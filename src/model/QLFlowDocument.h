#pragma once

#include "model/QLElement.h"
#include "model/QLHeldPart.h"
#include "model/QLOwningList.h"
#include "model/QLTextAttributes.h"

// The default namespace of the flow-document vocabulary.
inline const std::string kQLFlowDocumentNamespace =
    "http://schemas.microsoft.com/winfx/2006/xaml/presentation";

QL_ATTRIBUTE(QLxmlns, "xmlns", kQLFlowDocumentNamespace, xmlns, setxmlns)
QL_ATTRIBUTE(QLAllowDrop, "AllowDrop", "True", allowDropvalue, setAllowDrop)

// The rich text of a text box: a "FlowDocument" root holding "Paragraph" and "List" blocks.
// It is written as a document of its own (see QLContent). A format object that is absent
// states no value; the writer leaves it out.
class QLFlowDocument : public QLElement {
public:
    QLFlowDocument();
    // `namespaces` are the start tag's declarations as the SAX2 parser reports them (prefix
    // and URI pairs); the default one becomes the xmlns value. The five formats are absent
    // unless the start tag carries them.
    QLFlowDocument(const xmlChar* localName, const xmlChar** namespaces, int namespaceCount,
                   const xmlChar** attributes, int count);
    ~QLFlowDocument() override;

    std::string name() const override { return mName; }
    // "FontFamily", "FontSize", "Foreground", "AllowDrop" and the namespace declaration,
    // then the paragraphs and lists. TextAlignment, FontWeight and PagePadding are not
    // written.
    xmlNodePtr createNode() override;

    QLFontFamily* fontFamily() const { return mFontFamily.get(); }
    QLFontSize* fontSize() const { return mFontSize.get(); }
    QLForeground* foreground() const { return mForeground.get(); }
    QLTextAlignment* textAlignment() const { return mTextAlignment.get(); }
    QLFontWeight* fontWeight() const { return mFontWeight.get(); }
    QLPagePadding* pagePadding() const { return mPagePadding.get(); }
    QLAllowDrop* allowDrop() const { return mAllowDrop.get(); }
    QLxmlns* xmlns() const { return mXmlns.get(); }

    // Replacing setters: free the object held so far and keep the given one.
    void setFontFamily(QLFontFamily* fontFamily);
    void setFontSize(QLFontSize* fontSize);
    void setForeground(QLForeground* foreground);
    void setPagePadding(QLPagePadding* pagePadding);
    void setAllowDrop(QLAllowDrop* allowDrop);
    void setxmlns(QLxmlns* xmlns);
    // Copying setters: the argument stays the caller's.
    void setTextAlignment(const QLTextAlignment* textAlignment);
    void setFontWeight(const QLFontWeight* fontWeight);

    // The blocks, owned by the flow document.
    QLList<QLElement*>* elementContainer() { return &mBlocks; }
    // Makes the block the current element, then appends it and takes it over.
    void addElement(QLElement* block);
    QLElement* currentElement() const { return mCurrentElement; }
    void setCurrentElement(QLElement* element) override { mCurrentElement = element; }

    // The whole plain text, kept beside the blocks for the character positions; not written.
    std::string flowDocumentText() const { return mFlowDocumentText; }
    void setFlowDocumentText(const std::string& text) { mFlowDocumentText = text; }

private:
    std::string mName = "FlowDocument";
    QLHeldPart<QLFontFamily> mFontFamily;
    QLHeldPart<QLFontSize> mFontSize;
    QLHeldPart<QLForeground> mForeground;
    QLHeldPart<QLTextAlignment> mTextAlignment;
    QLHeldPart<QLFontWeight> mFontWeight;
    QLHeldPart<QLPagePadding> mPagePadding;
    QLHeldPart<QLAllowDrop> mAllowDrop;
    QLHeldPart<QLxmlns> mXmlns;
    QLOwningList<QLElement> mBlocks;
    QLElement* mCurrentElement = nullptr;
    std::string mFlowDocumentText;
};
