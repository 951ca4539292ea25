#pragma once

#include <QMetaType>

class QColor;

namespace platform {

// A colour as four floats (red, green, blue, alpha, nominally 0..1) in one calibrated RGB
// space. Equality is exact, component by component. Converted to QColor at the painter.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : mRed(red), mGreen(green), mBlue(blue), mAlpha(alpha)
    {
    }

    static constexpr Color greyColor(float white, float alpha = 1.0f) { return {white, white, white, alpha}; }
    static constexpr Color blackColor() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color whiteColor() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color blueColor() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // All four components zero: the one colour that counts as clear.
    static constexpr Color clearColor() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr float red() const { return mRed; }
    constexpr float green() const { return mGreen; }
    constexpr float blue() const { return mBlue; }
    constexpr float alpha() const { return mAlpha; }

    bool operator==(const Color&) const = default;

    QColor toQColor() const;
    static Color fromQColor(const QColor& color);

private:
    float mRed = 0.0f;
    float mGreen = 0.0f;
    float mBlue = 0.0f;
    float mAlpha = 0.0f;
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::Color)
