#pragma once

#include "model/QLElement.h"
#include "model/QLFlowDocument.h"
#include "model/QLHeldPart.h"


// The rich text holder of a text box: a bare "Content" element whose only child is a CDATA
// section holding the flow document, serialised as an XML document of its own without the
// XML declaration.
class QLContent : public QLElement {
public:
    QLContent();
    ~QLContent() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLFlowDocument* flowDocument() const { return mFlowDocument.get(); }
    // Frees the flow document held so far and keeps the given one.
    void setFlowDocument(QLFlowDocument* flowDocument);

    QLElement* currentElement() const { return mCurrentElement; }
    void setCurrentElement(QLElement* element) override { mCurrentElement = element; }

    // The flow document's text as the CDATA section holds it: the indented dump of a
    // document whose root is the flow document, from the line break after the declaration.
    static std::string serializedFlowDocument(QLFlowDocument& flowDocument);

private:
    std::string mName = "Content";
    QLHeldPart<QLFlowDocument> mFlowDocument;
    QLElement* mCurrentElement = nullptr;
};
