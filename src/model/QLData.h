#pragma once

#include "model/QLElement.h"
#include "model/QLMathsWidgetAttributes.h"

// The ranges, steps and options of a graph: a bare "Data" element with ten attributes,
// each written only when held.
class QLData : public QLElement {
public:
    // X and Y from "0" to "10" in steps of "1", one division a step, numbers and labels shown.
    QLData();
    // Only the ten names are read (not the common attributes); each is absent unless read.
    QLData(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLData() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLStartValueX* startValueXElement() const { return mStartValueX.get(); }
    QLStartValueY* startValueYElement() const { return mStartValueY.get(); }
    QLEndValueX* endValueXElement() const { return mEndValueX.get(); }
    QLEndValueY* endValueYElement() const { return mEndValueY.get(); }
    QLStepValueX* stepValueXElement() const { return mStepValueX.get(); }
    QLStepValueY* stepValueYElement() const { return mStepValueY.get(); }
    QLDivisionsX* divisionsXElement() const { return mDivisionsX.get(); }
    QLDivisionsY* divisionsYElement() const { return mDivisionsY.get(); }
    QLHideNumbers* hideNumbersElement() const { return mHideNumbers.get(); }
    QLHideLabels* hideLabelsElement() const { return mHideLabels.get(); }

private:
    std::string mName = "Data";
    std::unique_ptr<QLStartValueX> mStartValueX;
    std::unique_ptr<QLStartValueY> mStartValueY;
    std::unique_ptr<QLEndValueX> mEndValueX;
    std::unique_ptr<QLEndValueY> mEndValueY;
    std::unique_ptr<QLStepValueX> mStepValueX;
    std::unique_ptr<QLStepValueY> mStepValueY;
    std::unique_ptr<QLDivisionsX> mDivisionsX;
    std::unique_ptr<QLDivisionsY> mDivisionsY;
    std::unique_ptr<QLHideNumbers> mHideNumbers;
    std::unique_ptr<QLHideLabels> mHideLabels;
};
