#pragma once

#include "effects/QLEffect.h"
#include "effects/QLOfflineEffectRenderer.h"

#include <memory>

// Base of the effects that render through a composition: the renderer is made by the first
// render that needs it, for the picture's size, and dropped when the object is resized; the
// effect plays only while it has one.
class QLQuartzEffect : public QLEffect {
public:
    void resize() override { destroyEffect(); }
    void play() override;
    // Makes the renderer for the size when there is none; none is left when that fails.
    void setupRenderWithSize(QSizeF size);
    void destroyEffect();
    const QLOfflineEffectRenderer* offlineRenderer() const { return mOfflineRenderer.get(); }

protected:
    QLQuartzEffect(int type, double duration, std::vector<QLEffectValue> values);
    // A copy makes its own renderer.
    QLQuartzEffect(const QLQuartzEffect& other) : QLEffect(other) {}

    virtual QString compositionName() const = 0;
    // The picture through the composition with the inputs, at the time; null when it could
    // not render. The result has the picture's size.
    QImage renderComposition(const QImage& picture, const QVariantMap& inputs, double time);

private:
    std::unique_ptr<QLOfflineEffectRenderer> mOfflineRenderer;
};
