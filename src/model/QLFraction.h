#pragma once

#include "model/QLElementWithBehaviors.h"
#include "model/QLMathsWidgetAttributes.h"

// The maths widget "Fraction": "Numerator", "Denominator" and "WholeNumber", each written
// only when held, then Behaviors. Values are changed through the attribute objects.
class QLFraction : public QLElementWithBehaviors {
public:
    // The three numbers present with empty texts.
    QLFraction();
    // The common attributes and the three numbers, each absent unless read.
    QLFraction(const xmlChar* localName, const xmlChar** attributes, int count);
    ~QLFraction() override;

    std::string name() const override { return mName; }
    xmlNodePtr createNode() override;

    QLNumerator* numeratorElement() const { return mNumerator.get(); }
    QLDenominator* denominatorElement() const { return mDenominator.get(); }
    QLWholeNumber* wholeNumberElement() const { return mWholeNumber.get(); }

private:
    std::string mName = "Fraction";
    std::unique_ptr<QLNumerator> mNumerator;
    std::unique_ptr<QLDenominator> mDenominator;
    std::unique_ptr<QLWholeNumber> mWholeNumber;
};
