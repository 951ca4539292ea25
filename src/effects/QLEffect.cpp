#include "effects/QLEffect.h"

#include "drawables/QLDrawableElement.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <cmath>

QLEffect::QLEffect(int type, std::vector<QLEffectValue> values) : mEffectType(type), mValues(std::move(values)) {}

void QLEffect::setTargetElement(std::weak_ptr<QLDrawableElement> element)
{
    mTargetElement = std::move(element);
}

void QLEffect::resetValues()
{
    for (QLEffectValue& value : mValues)
        value.current = value.stored;
}

void QLEffect::applyEffect()
{
    const auto target = targetElement();
    mOutputImage = target ? target->imageRepresentation() : QImage();
}

void QLEffect::renderCurrentFrameAtPoint(QPointF)
{
    if (const auto target = targetElement())
        target->renderCurrentFrame(mOutputImage);
}

void QLEffect::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodeInt("effectType", mEffectType);
    coder.encodeBool("enable", mEnable);
    for (const QLEffectValueKey& key : valueKeys()) {
        const QLEffectValue& value = mValues.at(key.value);
        const float number = key.field == QLEffectValueKey::Stored    ? value.stored
                             : key.field == QLEffectValueKey::Minimum ? value.minimum
                                                                       : value.maximum;
        coder.encodeDouble(key.key, number);
    }
}

void QLEffect::initWithCoder(platform::KeyedUnarchiver& coder)
{
    setEffectType(coder.decodeInt("effectType"));
    setEnable(coder.decodeBool("enable"));
    for (const QLEffectValueKey& key : valueKeys()) {
        QLEffectValue& value = mValues.at(key.value);
        const float number = float(coder.decodeDouble(key.key));
        if (!std::isfinite(number)) {
            coder.markMalformed();
            return;
        }
        switch (key.field) {
        case QLEffectValueKey::Stored:
            value.set(number);
            break;
        case QLEffectValueKey::Minimum:
            value.minimum = number;
            break;
        case QLEffectValueKey::Maximum:
            value.maximum = number;
            break;
        }
    }
}
