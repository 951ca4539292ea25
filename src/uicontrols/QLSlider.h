#pragma once

#include <QAbstractButton>
#include <QRectF>

#include <optional>

// A skinned slider, vertical (orientation 1, the maximum at the top) or horizontal (the
// minimum at the left). It tracks the mouse itself and sends its action (clicked) on the
// press and on every drag step; a disabled slider ignores the mouse.
class QLSlider : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kVertical = 1;
    static constexpr qreal kKnobWidth = 13;
    static constexpr qreal kKnobHeight = 14;

    explicit QLSlider(QWidget* parent = nullptr);

    int orientation() const { return mOrientation; }
    // Places the knob at the start of the track; call it after sizing, before range and value.
    void setOrientation(int orientation);
    bool isVertical() const { return mOrientation == kVertical; }

    bool isContinuous() const { return mIsContinuous; }
    void setIsContinuous(bool continuous) { mIsContinuous = continuous; }
    double minValue() const { return mMinValue; }
    void setMinValue(double value) { mMinValue = value; }
    double maxValue() const { return mMaxValue; }
    void setMaxValue(double value) { mMaxValue = value; }

    // No value reads as 0.
    std::optional<double> value() const { return mCurrentValue; }
    void setValue(std::optional<double> value);
    double doubleValue() const { return mCurrentValue.value_or(0.0); }
    float floatValue() const { return float(doubleValue()); }
    // Rounded up, at most the maximum's whole part.
    int intValue() const;

    QRectF knobRect() const { return mKnobRect; }

    // Moves the knob to the value and redraws.
    void updateUIWithNewValue();
    // The value at the knob.
    void computeValue();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Knob travel along the track, as the value mapping uses it.
    qreal valueTravel() const;
    void moveKnobTo(const QPointF& point);

    std::optional<double> mCurrentValue;
    QRectF mKnobRect;
    int mOrientation = 0;
    bool mIsContinuous = true;
    double mMinValue = 0.0;
    double mMaxValue = 10.0;
};
