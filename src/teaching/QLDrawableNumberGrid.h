#pragma once

#include "teaching/QLDrawableMathsWidget.h"
#include "teaching/QLWidgetLayouts.h"

// A number grid: a panel of cells, one per number. Its numbers are label objects; the
// picture's cells follow from the natural size, a whole number of 35-unit cells.
class QLDrawableNumberGrid : public QLDrawableMathsWidget {
public:
    QLDrawableNumberGrid();

    const QLNumberGridValues& values() const { return mValues; }
    void setValues(const QLNumberGridValues& values);
    // The wizard's kind of numbering: archived, copied and compared, not saved in lessons.
    int gridType() const { return mGridType; }
    void setGridType(int type) { mGridType = type; }

    // A proposed step of 0 becomes -1 from 1, 1 from -1, else the current step.
    int validateStepNumber(int proposed) const;

    int type() const override { return kQLWidgetTypeNumberGrid; }
    std::shared_ptr<QLDrawableMathsWidget> copyWidget() const override;
    bool isEqualToWidget(const QLDrawableMathsWidget& other) const override;
    bool hasDrawableValues() const override { return QLWidgetLayouts::isDrawable(mValues); }
    QImage createImage(QSize pixels) const override;
    QSizeF defaultSizeForPageSize(QSizeF pageSize) const override;
    QList<std::shared_ptr<QLTextLabel>> labelsAtPoint(QPointF point, QSizeF pageSize) const override;
    bool handlesSoftGrouping() const override { return true; }
    // The area the cells fill and one cell's size, before the cells' insets.
    QRectF cellArea(QSize pixels) const;
    QSizeF cellSize(QSize pixels) const;

    std::shared_ptr<QLDrawableElement> copy() const override;
    QString archiveClassName() const override;
    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    void copyInto(QLDrawableElement& copy) const override;

private:
    QLNumberGridValues mValues;
    int mGridType = 0;
};
