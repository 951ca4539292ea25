#pragma once

#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLWidgetLayouts.h"

// A number line: a green bar with one tick per step from the start to the end value. Its
// numbers are label objects.
class QLDrawableNumberLine : public QLDrawableMathsWidget {
public:
    QLDrawableNumberLine();

    const QLNumberLineValues& values() const { return mValues; }
    // The label identifiers are the widget's own (childerenIDArray).
    void setValues(const QLNumberLineValues& values);
    double startNumber() const { return mValues.startNumber; }
    double endNumber() const { return mValues.endNumber; }
    double stepCount() const { return mValues.stepCount; }
    bool hideNumbers() const { return mValues.hideNumbers; }

    // A proposed value that would leave (end - start) <= step, a step <= 0, or more ticks than
    // a number line draws is refused: the current value is answered (with a beep unless it was
    // a step <= 0).
    double validateStartNumber(double proposed) const;
    double validateEndNumber(double proposed) const;
    double validateStepCount(double proposed) const;

    // The wizard's thumbnail with its numbers, in page units: 40 between ticks, 80 high, at
    // most 500 wide (scaled down) and 200 ticks (every k-th step).
    struct ThumbnailLayout {
        QSize imageSize;
        double scale = 1.0;
        QList<QRectF> ticks;
        QRectF bar;
        // Each number's text and the bottom-left corner of its box.
        QList<QPair<QPointF, QString>> numbers;
    };
    // No ticks for a step of 0 or values that give no picture.
    ThumbnailLayout thumbnailLayout() const;
    QImage createThumbnailImage() const;
    void updateThumbnail() override { setThumbnail(createThumbnailImage()); }

    int type() const override { return kQLWidgetTypeNumberLine; }
    std::shared_ptr<QLDrawableMathsWidget> copyWidget() const override;
    bool isEqualToWidget(const QLDrawableMathsWidget& other) const override;
    bool hasDrawableValues() const override { return QLWidgetLayouts::isDrawable(mValues); }
    QImage createImage(QSize pixels) const override;
    QSizeF defaultSizeForPageSize(QSizeF pageSize) const override;
    QList<std::shared_ptr<QLTextLabel>> labelsAtPoint(QPointF point, QSizeF pageSize) const override;
    bool handlesSoftGrouping() const override { return true; }
    // The ticks and the bar of a picture of that size.
    QList<QRectF> tickRects(QSize pixels) const;
    QRectF barRect(QSize pixels) const;

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    double validated(double QLNumberLineValues::*part, double proposed) const;

    QLNumberLineValues mValues;
};
