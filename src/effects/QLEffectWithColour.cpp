/*
 * Adds one colour to an effect's settings and carries it through the archive and the render state,
 * each time after the base class has done its part.
 */
#include "effects/QLEffectWithColour.h"

#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

QLEffectWithColour::QLEffectWithColour(int type, double duration, Curve curve, std::vector<QLEffectValue> values,
                                       const platform::Color& color)
    : QLEffect(type, duration, curve, std::move(values)), mColor(color)
{
}

void QLEffectWithColour::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    QLEffect::encodeWithCoder(coder);
    coder.encodeVariant("color", QVariant::fromValue(mColor));
}

void QLEffectWithColour::initWithCoder(platform::KeyedUnarchiver& coder)
{
    QLEffect::initWithCoder(coder);
    // An archive without a readable colour leaves the present one in place.
    if (const auto color = coder.decodeValue<platform::Color>("color"))
        setColor(*color);
}

std::vector<float> QLEffectWithColour::renderState() const
{
    std::vector<float> state = QLEffect::renderState();
    // Effects that differ only in colour or alpha thus give different states.
    state.insert(state.end(), {mColor.red(), mColor.green(), mColor.blue(), mColor.alpha()});
    return state;
}
