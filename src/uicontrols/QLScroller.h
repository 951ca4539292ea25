#pragma once

#include <QLinearGradient>
#include <QScrollBar>

// A scroll bar painted with grey gradients, a rounded knob and small triangle arrows. Its
// orientation and corner radius follow the shape it was made with: wider than high is
// horizontal with radius height / 2, anything else vertical with radius width / 2.
class QLScroller : public QScrollBar {
    Q_OBJECT
public:
    explicit QLScroller(const QSize& size, QWidget* parent = nullptr);

    bool isVerticalScroller() const { return mIsVerticalScroller; }
    void setIsVerticalScroller(bool vertical);
    qreal radius() const { return mRadius; }

    // The parts as drawn: arrows, slot and knob (empty when the content fits).
    QRectF incrementArrowRect() const;
    QRectF decrementArrowRect() const;
    QRectF knobSlotRect() const;
    QRectF knobRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF partRect(int part) const;
    QLinearGradient gradientOver(const QRectF& rect, const QColor& from, const QColor& to) const;
    void drawArrow(QPainter& painter, bool increment) const;

    bool mIsVerticalScroller = true;
    qreal mRadius = 0;
};
