/*
 * Runs a fade on timer ticks: hideReveal fixes the direction once, then each tick takes a step
 * through hide or reveal until finish sets the exact end value, registers the undo and stops the
 * timer.
 */
#include "canvas/QLObjectFade.h"

#include "canvas/QLElementOwnerLayer.h"
#include "drawables/QLDrawableElement.h"
#include "drawables/QLDrawableParent.h"

namespace {

constexpr int kTickMs = 20;
constexpr double kStep = 0.1;

// The object itself, or the outermost group holding it.
const QLDrawableElement& outermost(const QLDrawableElement& element)
{
    // Climbs to the top because the layer is asked for the whole group, not for a member inside
    // it.
    const QLDrawableElement* result = &element;
    while (result->parent() != nullptr && result->parent()->parentGroup() != nullptr)
        result = result->parent()->parentGroup();
    return *result;
}

}  // namespace

QLObjectFade::QLObjectFade(const QLElementOwnerLayer& layer)
    : mLayer(layer)
{
    mTimer.setInterval(kTickMs);
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
        const std::shared_ptr<QLDrawableElement> element = mElement.lock();
        if (element == nullptr || !onLayer(*element)) {
            // Stops without finish, so no undo is registered.
            mTimer.stop();
            return;
        }
        if (mFadingOut)
            hide(*element);
        else
            reveal(*element);
    });
}

void QLObjectFade::hideReveal(const std::shared_ptr<QLDrawableElement>& element)
{
    if (element == nullptr || timerActive())
        return;
    mElement = element;
    mFadingOut = element->opacity() > 0;
    mTimer.start();
}

void QLObjectFade::hide(QLDrawableElement& element)
{
    // Zero still takes a step, so the fade ends only after the opacity has gone below zero; finish
    // then sets it to exactly 0.
    if (element.opacity() >= 0)
        element.setElementOpacity(element.opacity() - kStep);
    else
        finish(element, 0.0, 1.0);
}

void QLObjectFade::reveal(QLDrawableElement& element)
{
    if (element.opacity() < 1.0)
        element.setElementOpacity(element.opacity() + kStep);
    else
        finish(element, 1.0, 0.0);
}

void QLObjectFade::finish(QLDrawableElement& element, double end, double undoTo)
{
    element.setElementOpacity(end);
    element.registerOpacityForUndo(undoTo);
    mTimer.stop();
}

bool QLObjectFade::onLayer(const QLDrawableElement& element) const
{
    return mLayer.containsObject(&outermost(element));
}
