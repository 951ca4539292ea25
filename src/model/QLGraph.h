#pragma once

#include "model/QLElementWithBehaviors.h"

class QLChildren;
class QLData;

// The maths widget "Graph": the common attributes, then Behaviors, one Children holding a
// "guid" per label, and Data. The graph owns its Children and Data.
class QLGraph : public QLElementWithBehaviors {
public:
    // An empty Children and a default Data.
    QLGraph();
    // The common attributes only; an empty Children and no Data until the reader sets them.
    QLGraph(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLGraph() override;

    std::string name() const override { return mName; }
    // Leaves out the Children or Data when absent.
    xmlNodePtr createNode() override;

    QLChildren* childrenElement() const { return mChildren.get(); }
    QLData* dataElement() const { return mData.get(); }
    // Replacing setters: each frees the object held so far and keeps the given one.
    void setChildrenElement(QLChildren* children);
    void setDataElement(QLData* data);

private:
    std::string mName = "Graph";
    std::unique_ptr<QLChildren> mChildren;
    std::unique_ptr<QLData> mData;
};
