// How the object-owning layer draws its objects.

#include "canvas/QLElementOwnerLayer.h"

#include "platform/gui/RectRules.h"

namespace {

// Both branches pass false, so objects are drawn as not selected; the effect only decides which
// drawing call is used.
void drawUnselected(const QLDrawableElement& object)
{
    if (object.hasEffect())
        object.drawContentWithEffectAndSelectedState(false);
    else
        object.drawContentWithSelectedState(false);
}

}  // namespace

void QLElementOwnerLayer::drawRect(const QRectF& rect)
{
    // A copy: drawing may change the list.
    const QList<QLDrawableRef> objects = mObjects;
    // The list runs from bottom to top, so later objects paint over earlier ones. Hidden objects
    // drop out before their bounds are asked for.
    for (const QLDrawableRef& object : objects)
        if (object->visible() && platform::rectsMeet(object->visibleBoundsWithRespectToLayer(), rect))
            drawUnselected(*object);
}

// Takes no rectangle, so visible objects are drawn wherever they lie on the layer.
void QLElementOwnerLayer::drawObjectsForCreatingImage()
{
    const QList<QLDrawableRef> objects = mObjects;
    for (const QLDrawableRef& object : objects)
        if (object->visible())
            drawUnselected(*object);
}
