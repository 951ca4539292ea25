// The selection layer's background image of its page and its fades.

#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLLayerRenderCache.h"
#include "canvas/QLObjectFade.h"

void QLElementDrawingLayer::makeRenderingCacheAndFade()
{
    // The cache asks for its objects through the first callback and draws them through the second.
    // Passing false keeps selection highlights out of the image.
    mRenderCache = std::make_unique<QLLayerRenderCache>(
        *this,
        [this] {
            QList<QLDrawableRef> shown = objectBottomToTopArrayWithTempararyGroup();
            // The list is a local copy, so dropping hidden objects from it leaves the layer's own
            // list alone.
            shown.removeIf([](const QLDrawableRef& object) { return !object->visible(); });
            return shown;
        },
        [](const QLDrawableElement& object) { drawObject(object, false); });
    mFade = std::make_unique<QLObjectFade>(*this);
}

// Needs makeRenderingCacheAndFade to have run, since the cache is used without a test. The
// recordings are dropped before the view is told to repaint, so that it does not draw from
// outdated ones.
void QLElementDrawingLayer::redrawEntireScene()
{
    setCanClearCache(true);
    mRenderCache->forgetRecordings();
    if (QLDrawingView* view = currentView())
        view->setNeedsDisplay(true);
}

void QLElementDrawingLayer::startCreatingRenderingCache()
{
    mRenderCache->start();
}

void QLElementDrawingLayer::stopCreatingRenderingCache()
{
    mRenderCache->stop();
}

void QLElementDrawingLayer::hideReveal(const QLDrawableRef& element)
{
    mFade->hideReveal(element);
}

bool QLElementDrawingLayer::timerActive() const
{
    return mFade->timerActive();
}
