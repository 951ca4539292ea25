#pragma once

#include "effects/QLEffect.h"
#include "platform/gui/Color.h"

// An effect with a colour of its own (the drop shadow, the transparent colour), archived as
// the colour object "color" after the settings.
class QLEffectWithColour : public QLEffect {
public:
    platform::Color color() const { return mColor; }
    void setColor(const platform::Color& color) { mColor = color; }

    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    QLEffectWithColour(int type, double duration, Curve curve, std::vector<QLEffectValue> values,
                       const platform::Color& color);
    QLEffectWithColour(const QLEffectWithColour&) = default;
    // The colour too.
    std::vector<float> renderState() const override;

private:
    platform::Color mColor;
};
