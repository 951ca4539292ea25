#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// A rounded border painted over a button (mouse input goes through to the button): the
// pulse of a button that just entered the recent text tools. An opaque white border with a
// bloom that swells and fades (intensity 0 to 2 and back each 2 s, three times), so that it
// is not taken for the blue of a button under the pointer. Width 0 paints nothing.
class QLPulseBorderView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 5.0;
    static constexpr double kBloomRadius = 5.0;
    static constexpr double kMaximumBloom = 2.0;
    static constexpr int kBloomMilliseconds = 1000;
    static constexpr int kBloomRepeats = 3;
    static inline const QColor kColour{Qt::white};

    explicit QLPulseBorderView(QWidget* parent = nullptr);

    double borderWidth() const { return mBorderWidth; }
    void setBorderWidth(double width);

    // The bloom's strength now, 0 to kMaximumBloom; it runs from startBloom until it ends or
    // the border's width becomes 0.
    double bloomIntensity() const { return mBloomIntensity; }
    void startBloom();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mBorderWidth = 0.0;
    double mBloomIntensity = 0.0;
    QVariantAnimation mBloom;
};
