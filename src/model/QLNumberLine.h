#pragma once

#include "model/QLChildrenListWidget.h"
#include "model/QLMathsWidgetAttributes.h"

// The maths widget "NumberLine": "Start", "End", "Step" and "HideNumbers", each written only
// when held, then Behaviors and one Children per label.
class QLNumberLine : public QLChildrenListWidget {
public:
    // Start "0", End "0", Step "1", HideNumbers "false".
    QLNumberLine();
    // The common attributes and the four settings, each absent unless read.
    QLNumberLine(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLNumberLine() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLStart* startElement() const { return mStart.get(); }
    QLEnd* endElement() const { return mEnd.get(); }
    QLStep* stepElement() const { return mStep.get(); }
    QLHideNumbers* hideNumbersElement() const { return mHideNumbers.get(); }
    // Replacing setters: each frees the object held so far and keeps the given one.
    void setStartElement(QLStart* start);
    void setEndElement(QLEnd* end);
    void setStepElement(QLStep* step);
    void setHideNumbersElement(QLHideNumbers* hideNumbers);

private:
    std::string mName = "NumberLine";
    std::unique_ptr<QLStart> mStart;
    std::unique_ptr<QLEnd> mEnd;
    std::unique_ptr<QLStep> mStep;
    std::unique_ptr<QLHideNumbers> mHideNumbers;
};
