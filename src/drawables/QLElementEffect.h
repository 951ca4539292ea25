#pragma once

#include "platform/Archivable.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <memory>

class QLDrawableElement;

// The image effect drawn in place of an object. The effects and actions subsystem
// implements it and registers its classes for archiving.
class QLElementEffect : public platform::Archivable {
public:
    // 1 to 13.
    virtual int effectType() const = 0;
    // Shown (true) or hidden.
    virtual bool isEnabled() const { return true; }
    virtual void setTargetElement(std::weak_ptr<QLDrawableElement> element) = 0;
    // Renders the effect's output again from the target's image.
    virtual void applyEffect() = 0;
    virtual void update() = 0;
    // The target's size changed.
    virtual void resize() = 0;
    // Draws the current output: through the target's renderCurrentFrame, or at the point
    // when there is no target.
    virtual void renderCurrentFrameAtPoint(QPointF point) = 0;
    // The picture (a movie frame) rendered at the current values for the given size.
    virtual QImage applyEffectWithElementImage(const QImage& image, QSizeF) { return image; }
    // How far the output reaches beyond the object's bounds on every side.
    virtual double drawingOutset() const { return 0.0; }
    virtual std::shared_ptr<QLElementEffect> copy() const = 0;
};
