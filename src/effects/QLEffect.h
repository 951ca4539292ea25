#pragma once

#include "drawables/QLElementEffect.h"
#include "effects/QLEffectOutput.h"
#include "effects/QLEffectValue.h"
#include "platform/Animation.h"

#include <QImage>
#include <QVariantMap>

#include <initializer_list>
#include <span>
#include <vector>

namespace platform {
class ImageFilter;
}

// Base of the thirteen image effects: the type code, the shown or hidden flag, the target
// object, the settings and their archive keys, the render chain and the animation that
// plays the effect off and on. A subclass sets its type, timing and settings in its
// constructor, builds its attribute dictionary and renders it, and takes one step per frame.
class QLEffect : public QLElementEffect, public platform::Animation {
public:
    // A new effect of the type code, 1 to 13, at its defaults, initialized; null for any
    // other code.
    static std::shared_ptr<QLEffect> effectWithType(int type);

    int effectType() const override { return mEffectType; }
    void setEffectType(int type) { mEffectType = type; }
    // Shown (true) or hidden; a new effect is shown.
    bool isEnabled() const override { return mEnable; }
    void setEnable(bool enable) { mEnable = enable; }
    std::shared_ptr<QLDrawableElement> targetElement() const { return mTargetElement.lock(); }
    void setTargetElement(std::weak_ptr<QLDrawableElement> element) override;

    // Per-class set-up after construction (effectWithType and the lesson conversion).
    virtual void initializeEffect() {}

    // The settings in the order of the subclass's enumeration.
    int valueCount() const { return int(mValues.size()); }
    const QLEffectValue& value(int index) const { return mValues.at(index); }
    QLEffectValue& value(int index) { return mValues.at(index); }
    // Current values := stored values (a dialog's Cancel).
    void resetValues();
    // Stored values := current values (a dialog's OK).
    virtual void updateValues();

    // The render chain: the target's picture through the effect, kept as the output.
    void applyEffect() override;
    // Renders again only when the target's picture or the values changed (not on a move).
    void update() override;
    void resize() override {}
    void renderCurrentFrameAtPoint(QPointF point) override;
    // The picture rendered at the current values, for the target's size (else its own).
    QImage applyEffectWithElementImage(const QImage& image);
    QImage applyEffectWithElementImage(const QImage& image, QSizeF size) override;
    // The dictionary the engine renders: "inputImage", "inputSize" and the class's own keys.
    virtual QVariantMap attributesFor(const QImage& image, QSizeF size) const = 0;
    // The engine: the rendered picture, or null when it renders nothing.
    virtual QImage applyEffectWithAttributes(const QVariantMap& attributes) = 0;
    QImage outputImage() const { return mOutput.image(); }
    void setOutputImage(QImage image);

    // Playing switches the effect to the other state, in one frame or step by step; a run
    // blocks until it ends.
    virtual void play();
    void stop();
    void pause() { stop(); }
    // The frame callback: one step, the output kept, the target redisplayed.
    void setCurrentProgress(double progress) override;
    // One step of the animation; the new output.
    virtual QImage updateFrameForTimeInterval(double interval) = 0;

    std::shared_ptr<platform::ImageFilter> filter() const { return mFilter; }
    void setFilter(std::shared_ptr<platform::ImageFilter> filter) { mFilter = std::move(filter); }

    void encodeWithCoder(platform::KeyedArchiver& coder) const override;
    void initWithCoder(platform::KeyedUnarchiver& coder) override;

protected:
    QLEffect(int type, double duration, Curve curve, std::vector<QLEffectValue> values);
    QLEffect(const QLEffect&) = default;

    // The subclass's archive keys, written after "effectType" and "enable".
    virtual std::span<const QLEffectValueKey> valueKeys() const { return {}; }
    float stored(int index) const { return mValues.at(index).stored; }
    void setStored(int index, float value) { mValues.at(index).set(value); }
    float current(int index) const { return mValues.at(index).current; }

    // The size handed on for a picture: the target's bounds size, else the picture's.
    virtual QSizeF renderSizeFor(const QImage& image) const;
    // How far an output reaches beyond the picture it was rendered from, on every side.
    virtual double outsetOfOutput(const QImage&) const { return 0.0; }
    // The picture the last render started from (main thread).
    const QImage& renderedPicture() const { return mRenderedPicture; }

    // The effect's filter, made by name on first use (null when no such filter).
    platform::ImageFilter* filterNamed(const QString& name);
    // The filter's output for the inputs, at the size.
    QImage filtered(const QString& name, const QVariantMap& inputs, QSizeF size);
    // The picture at the size: itself when it has it, else scaled.
    static QImage sizedTo(const QImage& picture, QSizeF size);

    // One value of a stepped toggle: its step per frame, where a hiding run leaves it, and
    // whether the step is taken in double precision.
    struct Step {
        int value;
        double step;
        enum End { Minimum, Zero } end = Minimum;
        bool wide = false;
    };
    // The shared step: hide when every value is below its minimum, show when every value is
    // above its stored value, stepping on the flipping frame too; then render.
    QImage steppedToggle(std::initializer_list<Step> steps);
    // The fixed-colour effects' step: stop, flip, render.
    QImage instantToggle();
    // Renders and keeps the output; the step functions end with it.
    QImage renderFrame();
    // The picture through the effect, kept as the output (the plain picture when the effect
    // renders nothing).
    void renderPicture(const QImage& picture);
    // The numbers a render depends on besides the picture: the current values.
    virtual std::vector<float> renderState() const;
    void addStep(const Step& step, int direction);

    // A copy of the effect with the same flag, target and filter, showing its stored values.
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
    std::shared_ptr<platform::ImageFilter> mFilter;
    QLEffectOutput mOutput;
    bool mToldPlain = false;
    // What the output was rendered from, so that a refresh that changes neither renders nothing.
    QImage mRenderedPicture;
    std::vector<float> mRenderedState;
    bool mRenderedEnabled = true;
};
