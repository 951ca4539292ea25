#pragma once

#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLWidgetLayouts.h"

// A coordinate graph: a grid of 30-unit cells with a green horizontal and vertical axis,
// their ticks and the letters "x" and "y". Its numbers are label objects.
class QLDrawableGraph : public QLDrawableMathsWidget {
public:
    QLDrawableGraph();

    const QLGraphValues& values() const { return mValues; }
    void setValues(const QLGraphValues& values);
    bool isNumberOnLeft() const { return QLWidgetLayouts::isNumberOnLeft(mValues); }
    bool isNumberOnBottom() const { return QLWidgetLayouts::isNumberOnBottom(mValues); }
    // The grid lines the horizontal and the vertical axis stand on, counted from 1.
    int axisRow() const;
    int axisColumn() const;

    // For either axis: a refused value (a step <= 0, (end - start) <= step, or more grid lines
    // than a graph draws) answers the current one, with a beep unless it was a step <= 0.
    double validateStart(bool xAxis, double proposed) const;
    double validateEnd(bool xAxis, double proposed) const;
    double validateStep(bool xAxis, double proposed) const;
    unsigned validateDivisions(bool xAxis, unsigned proposed) const;

    int type() const override { return kQLWidgetTypeGraph; }
    std::shared_ptr<QLDrawableMathsWidget> copyWidget() const override;
    bool isEqualToWidget(const QLDrawableMathsWidget& other) const override;
    bool hasDrawableValues() const override { return QLWidgetLayouts::isDrawable(mValues); }
    QImage createImage(QSize pixels) const override;
    QSizeF defaultSizeForPageSize(QSizeF pageSize) const override;
    QList<std::shared_ptr<QLTextLabel>> labelsAtPoint(QPointF point, QSizeF pageSize) const override;
    bool handlesSoftGrouping() const override { return true; }

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    double validated(bool xAxis, double QLGraphValues::*part, double proposed) const;

    QLGraphValues mValues;
};
