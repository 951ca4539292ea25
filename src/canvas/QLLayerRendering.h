#pragma once

#include "platform/NotificationCenter.h"

#include <QImage>
#include <QRectF>

#include <memory>

class QLDrawableElement;
class QLElementDrawingLayer;
using QLDrawableRef = std::shared_ptr<QLDrawableElement>;
class QLLayerRenderCache;
class QLObjectFade;

// How a selection layer shows its objects: drawn bottom to top with the selection's
// highlights on top, the image of the page kept in the background while the page is shown,
// the fade of one object, and the drawing flags (the page interior a drag keeps to follows
// the page's size and margins).
class QLLayerRendering {
public:
    explicit QLLayerRendering(QLElementDrawingLayer& layer);
    ~QLLayerRendering();

    // Follows the size and margins of the layer's page.
    void observeDrawing();

    // The objects bottom to top, then the selection's highlights on top; while a pen stroke
    // is drawn, the cached page image and the topmost object only.
    void drawRect(const QRectF& rect);
    // The topmost object, unselected.
    void renderLastObject();
    void drawContentInRect(const QRectF& rect);
    void drawSelectedObjects();
    void drawObjectsForCreatingImage();
    void drawSelectedObjectsForCreatingImage();
    // The selected objects (a temporary group's members) drawn unselected into an image of
    // the selection's bounds; null when nothing is selected.
    QImage selectedObjectsImage();

    // The image of the page kept in the background while the page is shown.
    void redrawEntireScene();
    void startCreatingRenderingCache();
    void stopCreatingRenderingCache();
    // Null before the first pass.
    QImage renderToTexture() const;
    const QLLayerRenderCache& renderingCache() const { return *mRenderCache; }

    // Fades the object out, or in when it is clear; one fade at a time.
    void hideReveal(const QLDrawableRef& element);
    bool timerActive() const;

    // Flags.
    QRectF dragExclusionRect() const { return mDragExcludeRect; }
    void setDragExclusionRect(const QRectF& rect) { mDragExcludeRect = rect; }
    bool drawsSelectionHighlightsOnTop() const { return mDrawSelectionOnTop; }
    void setDrawsSelectionHighlightsOnTop(bool onTop) { mDrawSelectionOnTop = onTop; }
    bool selectionVisible() const { return mSelectionVisible; }
    void setSelectionVisible(bool visible) { mSelectionVisible = visible; }

private:
    static void drawObject(const QLDrawableElement& object, bool selected);
    void drawingSizeChanged();

    QLElementDrawingLayer& mLayer;
    QRectF mDragExcludeRect;
    bool mDrawSelectionOnTop = true;
    bool mSelectionVisible = true;
    std::unique_ptr<QLObjectFade> mFade;
    std::unique_ptr<QLLayerRenderCache> mRenderCache;
    platform::ObserverToken mSizeObserver;
    platform::ObserverToken mMarginsObserver;
};
