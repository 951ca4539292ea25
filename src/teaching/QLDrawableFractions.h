#pragma once

#include "teaching/QLDrawableMathsWidget.h"

// A fraction: an optional whole number, then a numerator over a bar over a denominator,
// drawn in the widget's own picture on a light panel. It has no labels and sizes itself:
// 133 high, as wide as its digits need.
class QLDrawableFractions : public QLDrawableMathsWidget {
public:
    static constexpr double kNaturalHeight = 133.0;

    QLDrawableFractions();

    const QLFractionValues& values() const { return mValues; }
    // Lays the fraction out; a fraction still 0 wide takes its natural size.
    void setValues(const QLFractionValues& values);

    // In natural units, y downwards; all empty until both numerator and denominator are set.
    QRectF barRect() const { return mBarRect; }
    QRectF wholeNumberRect() const { return mWholeNumberRect; }
    QRectF numeratorRect() const { return mNumeratorRect; }
    QRectF denominatorRect() const { return mDenominatorRect; }

    int type() const override { return kQLWidgetTypeFraction; }
    std::shared_ptr<QLDrawableMathsWidget> copyWidget() const override;
    bool isEqualToWidget(const QLDrawableMathsWidget& other) const override;
    bool hasDrawableValues() const override { return mValues.numerator != 0 && mValues.denominator != 0; }
    QImage createImage(QSize pixels) const override;
    // The numbers on a white card with a shadow, at the natural size.
    QImage createThumbnailImage() const;
    // Lays the fraction out again, renders the thumbnail and takes the natural size.
    void updateThumbnail() override;

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    void calculateAllDisplayRects();
    // The numbers and the bar at the natural size times the scale, on a clear ground.
    QImage fractionImage(double scale) const;

    QLFractionValues mValues;
    QRectF mBarRect, mWholeNumberRect, mNumeratorRect, mDenominatorRect;
    int mWholeNumberFontSize = 0;
    int mFontSize = 0;
};
