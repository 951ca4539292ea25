#pragma once

#include "model/QLChildrenListWidget.h"
#include "model/QLMathsWidgetAttributes.h"

// The maths widget "NumberGrid": "StartNumber", "StepNumber", "RowNumbers", "ColumnNumbers"
// and "HideNumbers", each written only when held, then Behaviors and one Children per label.
class QLNumberGrid : public QLChildrenListWidget {
public:
    // "0", "0", "0", "0", "false".
    QLNumberGrid();
    // The common attributes and the five settings, each absent unless read.
    QLNumberGrid(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLNumberGrid() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLStartNumber* startNumber() const { return mStartNumber.get(); }
    QLStepNumber* stepNumber() const { return mStepNumber.get(); }
    QLRowNumbers* rowNumbers() const { return mRowNumbers.get(); }
    QLColumnNumbers* columnNumbers() const { return mColumnNumbers.get(); }
    QLHideNumbers* hideNumbers() const { return mHideNumbers.get(); }
    // Copying setters: the value goes into the grid's own object, made when absent; the
    // argument stays the caller's.
    void setStartNumber(const QLStartNumber* startNumber);
    void setStepNumber(const QLStepNumber* stepNumber);
    void setRowNumbers(const QLRowNumbers* rowNumbers);
    void setColumnNumbers(const QLColumnNumbers* columnNumbers);
    void setHideNumbers(const QLHideNumbers* hideNumbers);

private:
    std::string mName = "NumberGrid";
    std::unique_ptr<QLStartNumber> mStartNumber;
    std::unique_ptr<QLStepNumber> mStepNumber;
    std::unique_ptr<QLRowNumbers> mRowNumbers;
    std::unique_ptr<QLColumnNumbers> mColumnNumbers;
    std::unique_ptr<QLHideNumbers> mHideNumbers;
};
