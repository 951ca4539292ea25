#pragma once

#include "fileformat/QLDocument.h"
#include "model/QLElementState.h"

// The parse-state nodes that the pages of a conversion open form one chain from the
// document's current node; it is freed with the conversion.
class QLParseStateChain {
public:
    explicit QLParseStateChain(QLDocument& document) : mDocument(document) {}
    ~QLParseStateChain()
    {
        for (QLElementState* node = mDocument.currentElement(); node != nullptr;) {
            QLElementState* parent = node->parent();
            delete node;
            node = parent;
        }
        mDocument.setCurrentElement(nullptr);
        mDocument.setParentElement(nullptr);
    }
    QLParseStateChain(const QLParseStateChain&) = delete;
    QLParseStateChain& operator=(const QLParseStateChain&) = delete;

private:
    QLDocument& mDocument;
};
