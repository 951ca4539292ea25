/*
 * Runs the shared life of an effect: it fetches the target's picture, renders it through the
 * subclass and keeps the result for drawing. Every render passes through renderPicture, which also
 * records the picture, current values and flag so that update can skip work. Each animation frame
 * enters at setCurrentProgress, moves the current values in steppedToggle or flips at once in
 * instantToggle, then renders and redisplays the target. Stored values are where a showing run
 * ends, and they are archived together with the bounds under the subclass's keys.
 */
#include "effects/QLEffect.h"

#include "drawables/QLDrawableElement.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/ImageFilter.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

// The number of settings is fixed here. Later access goes through at(), so an index outside the
// subclass's list throws instead of reading past the end.
QLEffect::QLEffect(int type, double duration, Curve curve, std::vector<QLEffectValue> values)
    : platform::Animation(duration, curve), mEffectType(type), mValues(std::move(values))
{
}

void QLEffect::setTargetElement(std::weak_ptr<QLDrawableElement> element)
{
    mTargetElement = std::move(element);
}

void QLEffect::resetValues()
{
    for (QLEffectValue& value : mValues)
        value.current = value.stored;
}

void QLEffect::updateValues()
{
    for (QLEffectValue& value : mValues)
        value.set(value.current);
}

std::vector<float> QLEffect::renderState() const
{
    std::vector<float> values;
    for (const QLEffectValue& value : mValues)
        values.push_back(value.current);
    return values;
}

void QLEffect::update()
{
    const auto target = targetElement();
    const QImage picture = target ? target->imageRepresentation() : QImage();
    // QImage compares by content, so an equal picture in a different buffer still counts as
    // unchanged. A null picture never does: it goes on to renderPicture and replaces the old
    // output with a null one.
    if (!picture.isNull() && picture == mRenderedPicture && renderState() == mRenderedState && mEnable == mRenderedEnabled)
        return;
    renderPicture(picture);
}

// Unlike update, this renders even when nothing has changed.
void QLEffect::applyEffect()
{
    const auto target = targetElement();
    renderPicture(target ? target->imageRepresentation() : QImage());
}

void QLEffect::renderPicture(const QImage& picture)
{
    const auto target = targetElement();
    // This must be set before setOutputImage runs, because a subclass's outsetOfOutput may compare
    // the output with renderedPicture().
    mRenderedPicture = picture;
    mRenderedState = renderState();
    mRenderedEnabled = mEnable;
    QImage rendered = picture;
    if (target && target->shouldRenderEffect() && !picture.isNull()) {
        rendered = applyEffectWithElementImage(picture);
        // An effect that renders nothing leaves the plain picture showing rather than an
        // invisible object.
        if (rendered.isNull()) {
            // Told once per effect object, or an animation would log it on each frame.
            if (!mToldPlain)
                qInfo("Effect %d rendered nothing for its picture; the plain picture shows", mEffectType);
            mToldPlain = true;
            rendered = picture;
        }
    }
    setOutputImage(rendered);
}

void QLEffect::setOutputImage(QImage image)
{
    // The outset is measured before the image is moved away, and both are stored in one call so
    // that a reader gets a matching pair.
    const double outset = outsetOfOutput(image);
    mOutput.setImage(std::move(image), outset);
}

void QLEffect::renderCurrentFrameAtPoint(QPointF point)
{
    const auto [output, outset] = mOutput.imageWithOutset();
    // With a target, the object places the output itself and the point is ignored. The point
    // matters only for drawing straight to the current painter.
    if (const auto target = targetElement()) {
        target->renderCurrentFrame(output, outset);
        return;
    }
    if (QPainter* painter = platform::GraphicsContext::currentPainter(); painter && !output.isNull())
        painter->drawImage(point, output);
}

QSizeF QLEffect::renderSizeFor(const QImage& image) const
{
    const auto target = targetElement();
    return target ? target->bounds().size() : QSizeF(image.size());
}

QImage QLEffect::applyEffectWithElementImage(const QImage& image)
{
    return applyEffectWithElementImage(image, renderSizeFor(image));
}

QImage QLEffect::applyEffectWithElementImage(const QImage& image, QSizeF size)
{
    return applyEffectWithAttributes(attributesFor(image, size));
}

platform::ImageFilter* QLEffect::filterNamed(const QString& name)
{
    // The name counts only while no filter is held; after that the same filter is returned
    // whatever name is passed, until setFilter replaces it.
    if (!mFilter)
        mFilter = platform::ImageFilter::filterWithName(name);
    return mFilter.get();
}

QImage QLEffect::filtered(const QString& name, const QVariantMap& inputs, QSizeF size)
{
    platform::ImageFilter* engine = filterNamed(name);
    if (engine == nullptr)
        return {};
    for (auto input = inputs.cbegin(); input != inputs.cend(); ++input)
        engine->setValue(input.key(), input.value());
    return sizedTo(engine->outputImage(), size);
}

QImage QLEffect::sizedTo(const QImage& picture, QSizeF size)
{
    // Fractions are cut off, so 100.7 becomes 100. A size with no pixels leaves the picture as it
    // is rather than scaling it to nothing.
    const QSize pixels(std::max(0, int(size.width())), std::max(0, int(size.height())));
    if (picture.isNull() || pixels.isEmpty() || picture.size() == pixels)
        return picture;
    return picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void QLEffect::play()
{
    if (!isAnimating())
        startAnimation();
}

void QLEffect::stop()
{
    if (isAnimating())
        stopAnimation();
}

void QLEffect::setCurrentProgress(double progress)
{
    // The new output must be in place before the target is redisplayed, or the old frame would be
    // drawn again.
    setOutputImage(updateFrameForTimeInterval(progress));
    if (const auto target = targetElement())
        target->dispaly();
}

QImage QLEffect::renderFrame()
{
    applyEffect();
    return outputImage();
}

void QLEffect::addStep(const Step& step, int direction)
{
    float& value = mValues.at(step.value).current;
    // The wide form adds in double and rounds once to float; the other first rounds the step
    // itself to float. Over many frames the two can drift apart and reach a bound on different
    // frames.
    value = step.wide ? float(double(value) + direction * step.step) : value + float(direction * step.step);
}

QImage QLEffect::steppedToggle(std::initializer_list<Step> steps)
{
    const auto all = [&](auto test) {
        for (const Step& step : steps)
            if (!test(mValues.at(step.value)))
                return false;
        return true;
    };
    if (mEnable) {
        // Every value has to pass its bound, so faster ones run on below theirs. A drop shadow at
        // angle 315 and distance 5 reaches -5 and about -7.8 after 64 frames, and flips on the
        // 65th.
        if (all([](const QLEffectValue& v) { return v.current < v.minimum; })) {
            mEnable = false;
            for (const Step& step : steps) {
                QLEffectValue& v = mValues.at(step.value);
                // The stepping below still follows, so an angle put back to a minimum of 0 is
                // rendered at -5 on this frame.
                v.current = step.end == Step::Zero ? 0.0f : v.minimum;
            }
            stop();
        }
        for (const Step& step : steps)
            addStep(step, -1);
    } else {
        // The test is strict: a value exactly equal to its stored one takes another step before
        // the effect counts as shown.
        if (all([](const QLEffectValue& v) { return v.current > v.stored; })) {
            mEnable = true;
            resetValues();
            stop();
        }
        for (const Step& step : steps)
            addStep(step, +1);
    }
    return renderFrame();
}

QImage QLEffect::instantToggle()
{
    // Stopping on the first frame makes the whole run a single flip.
    stop();
    mEnable = !mEnable;
    return renderFrame();
}

void QLEffect::encodeWithCoder(platform::KeyedArchiver& coder) const
{
    coder.encodeInt("effectType", mEffectType);
    coder.encodeBool("enable", mEnable);
    // The same key table drives reading, so a key added to a subclass is both written and expected
    // back.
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
        // Tested after narrowing to float and before anything is assigned. Reading ends at the
        // first bad number, and the settings read before it keep their new values.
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
