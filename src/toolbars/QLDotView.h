#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

// The row of page dots beside a media strip: one dot a page of seven items, the page
// shown drawn white, the others black.
class QLDotView : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 2.5;
    static constexpr qreal kGap = 3.5;
    static constexpr int kItemsPerDot = 7;

    explicit QLDotView(QWidget* parent = nullptr);

    int count() const { return mCount; }
    void setCount(int count);
    int activeIndex() const { return mActiveIndex; }
    // The dot of the page that starts at or holds the item index.
    void setIndex(int index);

    // The dots' centres in a view of the size, left to right.
    static QList<QPointF> dotCentres(int count, const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mCount = 0;
    int mActiveIndex = 0;
};
