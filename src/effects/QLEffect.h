#pragma once

#include "drawables/QLElementEffect.h"
#include "effects/QLEffectValue.h"

#include <QImage>

#include <span>
#include <vector>

// Base of the thirteen image effects: the type code, the shown or hidden flag, the target
// object, the settings and their archive keys. A subclass sets its type and settings in its
// constructor and names its archive keys; copies and archives show the stored values.
class QLEffect : public QLElementEffect {
public:
    // A new effect of the type code, 1 to 13, at its defaults; null for any other code.
    static std::shared_ptr<QLEffect> effectWithType(int type);

    int effectType() const override { return mEffectType; }
    void setEffectType(int type) { mEffectType = type; }
    // Shown (true) or hidden; a new effect is shown.
    bool isEnabled() const { return mEnable; }
    void setEnable(bool enable) { mEnable = enable; }
    std::shared_ptr<QLDrawableElement> targetElement() const { return mTargetElement.lock(); }
    void setTargetElement(std::weak_ptr<QLDrawableElement> element) override;

    // The settings in the order of the subclass's enumeration.
    int valueCount() const { return int(mValues.size()); }
    const QLEffectValue& value(int index) const { return mValues.at(index); }
    QLEffectValue& value(int index) { return mValues.at(index); }
    // Current values := stored values.
    void resetValues();

    // The output is the target's plain picture: the effects' filters come with their
    // rendering, so no effect is drawn yet.
    void applyEffect() override;
    void update() override { applyEffect(); }
    void resize() override {}
    void renderCurrentFrameAtPoint(QPointF point) override;
    const QImage& outputImage() const { return mOutputImage; }

    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    QLEffect(int type, std::vector<QLEffectValue> values);
    QLEffect(const QLEffect&) = default;

    // The subclass's archive keys, written after "effectType" and "enable".
    virtual std::span<const QLEffectValueKey> valueKeys() const { return {}; }
    float stored(int index) const { return mValues.at(index).stored; }
    void setStored(int index, float value) { mValues.at(index).set(value); }

    // A copy of the effect with the same flag and target, showing its stored values.
    template <class T>
    static std::shared_ptr<QLElementEffect> copyOf(const T& effect)
    {
        auto result = std::shared_ptr<T>(new T(effect));
        result->resetValues();
        return result;
    }

private:
    int mEffectType = 0;
    bool mEnable = true;
    std::weak_ptr<QLDrawableElement> mTargetElement;
    std::vector<QLEffectValue> mValues;
    QImage mOutputImage;
};
