#pragma once

#include <QColor>
#include <QWidget>

// A rounded border painted over a button (mouse input goes through to the button): the
// pulse of a button that just entered the recent text tools. Width 0 paints nothing. It is
// drawn in the skin's accent blue: white does not show on the light toolbar skin.
class QLPulseBorderView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kCornerRadius = 5.0;
    static inline const QColor kColour{43, 95, 186};

    explicit QLPulseBorderView(QWidget* parent = nullptr);

    double borderWidth() const { return mBorderWidth; }
    void setBorderWidth(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mBorderWidth = 0.0;
};
