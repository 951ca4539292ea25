/*
 * Renders pictures through a named composition with an offline renderer that is created on demand.
 * The first render sets the renderer up for the picture's size, later ones reuse it until
 * destroyEffect drops it, and play does nothing while there is none. Each render sets the inputs,
 * draws at the given time and then reads the output back.
 */
#include "effects/QLQuartzEffect.h"

#include "platform/StandardFolders.h"

QLQuartzEffect::QLQuartzEffect(int type, double duration, std::vector<QLEffectValue> values)
    : QLEffect(type, duration, Curve::Linear, std::move(values))
{
}

void QLQuartzEffect::play()
{
    if (mOfflineRenderer)
        QLEffect::play();
}

void QLQuartzEffect::setupRenderWithSize(QSizeF size)
{
    if (mOfflineRenderer || compositionName().isEmpty())
        return;
    const QString path = platform::pathForResource(QString::fromLatin1(platform::kMainBundle),
                                                   QStringLiteral("Compositions/") + compositionName(), QStringLiteral("qtz"));
    // Zero, negative and NaN sizes become 0, since converting a negative double to unsigned is
    // undefined.
    const auto dimension = [](double value) { return value > 0 ? unsigned(value) : 0u; };
    mOfflineRenderer = std::make_unique<QLOfflineEffectRenderer>(path, dimension(size.width()), dimension(size.height()));
    // A renderer without a context is dropped again, so offlineRenderer stays null and the next
    // render makes a fresh attempt.
    if (!mOfflineRenderer->setupRenderingContext())
        destroyEffect();
}

void QLQuartzEffect::destroyEffect()
{
    stop();
    mOfflineRenderer.reset();
}

QImage QLQuartzEffect::renderComposition(const QImage& picture, const QVariantMap& inputs, double time)
{
    if (!mOfflineRenderer)
        setupRenderWithSize(picture.size());
    if (!mOfflineRenderer)
        return {};
    // Set before the other inputs, so an "inputImage" entry among them replaces the picture.
    mOfflineRenderer->setValueForKey(picture, QStringLiteral("inputImage"));
    for (auto input = inputs.cbegin(); input != inputs.cend(); ++input)
        mOfflineRenderer->setValueForKey(input.value(), input.key());
    if (!mOfflineRenderer->renderAtTime(time))
        return {};
    // The renderer keeps drawing into its buffer: the effect keeps a copy.
    const QImage output = mOfflineRenderer->valueForKey(QStringLiteral("outputImage")).value<QImage>().copy();
    return sizedTo(output, picture.size());
}
