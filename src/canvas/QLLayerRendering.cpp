/*
 * Paints a layer's objects on screen or into images, and leaves the background image and the fade
 * to two helper objects. On screen, drawRect() either puts the topmost object over the cached page
 * image or goes through drawContentInRect(), which also decides about highlights. The image routes
 * paint the objects unselected. The background cache calls back into drawObject() and leaves its
 * result in the layer, where drawRect() and renderToTexture() read it.
 */
#include "canvas/QLLayerRendering.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLCanvasNotifications.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerRenderCache.h"
#include "canvas/QLObjectFade.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLShapeGroup.h"
#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QPainter>

namespace {

bool needsDrawing(const QLDrawableElement& object, const QRectF& rect)
{
    return object.visible() && platform::rectsMeet(object.visibleBoundsWithRespectToLayer(), rect);
}

}  // namespace

QLLayerRendering::QLLayerRendering(QLElementDrawingLayer& layer)
    : mLayer(layer)
    , mFade(std::make_unique<QLObjectFade>(layer))
    , mRenderCache(std::make_unique<QLLayerRenderCache>(
          layer,
          [&layer] {
              // The cache calls drawObject() without asking needsDrawing(), so hidden objects have
              // to be dropped here or they would appear in the page image.
              QList<QLDrawableRef> shown = layer.objectBottomToTopArrayWithTempararyGroup();
              shown.removeIf([](const QLDrawableRef& object) { return !object->visible(); });
              return shown;
          },
          [](const QLDrawableElement& object) { drawObject(object, false); }))
{
}

// The cache first: its worker may be drawing.
QLLayerRendering::~QLLayerRendering()
{
    // Left to member destruction, the two observer tokens would go before the cache, as they are
    // declared after it; this way the worker has ended while the other members still exist.
    mRenderCache.reset();
}

void QLLayerRendering::observeDrawing()
{
    QLCanvasDrawing* page = mLayer.drawing();
    auto& centre = platform::NotificationCenter::defaultCenter();
    mSizeObserver = centre.addObserver(kQLDrawingDidChangeSize, page, [this](const platform::Notification&) { drawingSizeChanged(); });
    mMarginsObserver = centre.addObserver(kQLDrawingDidChangeMargins, page, [this](const platform::Notification&) { drawingSizeChanged(); });
    drawingSizeChanged();
}

void QLLayerRendering::drawingSizeChanged()
{
    QLCanvasDrawing* page = mLayer.drawing();
    setDragExclusionRect(page != nullptr ? page->interior() : QRectF());
}

void QLLayerRendering::drawObject(const QLDrawableElement& object, bool selected)
{
    if (object.hasEffect())
        object.drawContentWithEffectAndSelectedState(selected);
    else
        object.drawContentWithSelectedState(selected);
}

void QLLayerRendering::drawRect(const QRectF& rect)
{
    const QLCanvasDocument* owner = mLayer.document();
    const QImage cached = mLayer.objectRederingCacheImage();
    QPainter* painter = platform::GraphicsContext::currentPainter();
    // On this path the image is scaled to the page's size and the rectangle is ignored; without an
    // image or a painter the content is drawn in full instead.
    if (owner != nullptr && owner->isFreehandDrawing() && !cached.isNull() && painter != nullptr) {
        painter->drawImage(QRectF(QPointF(0, 0), mLayer.drawing()->drawingSize()), cached);
        renderLastObject();
        return;
    }
    drawContentInRect(rect);
}

void QLLayerRendering::renderLastObject()
{
    if (!mLayer.objects().isEmpty())
        mLayer.topObject()->drawContentWithSelectedState(false);
}

void QLLayerRendering::drawContentInRect(const QRectF& rect)
{
    // Images, the page cache's included, get none.
    const bool highlights = mSelectionVisible && platform::GraphicsContext::currentDevice() == platform::DrawingDevice::Screen
                            && platform::GraphicsContext::currentPainter() != nullptr && mLayer.isActive() && !mLayer.locked();
    // Highlights go either with each object or in a second pass, not both: with
    // mDrawSelectionOnTop true, inPlace is false and the first loop paints everything unselected;
    // with it false, the method ends after that loop.
    const bool inPlace = highlights && !mDrawSelectionOnTop;
    // Copies: drawing may change the list.
    const QList<QLDrawableRef> list = mLayer.objectBottomToTopArrayWithTempararyGroup();
    for (const QLDrawableRef& object : list)
        if (needsDrawing(*object, rect))
            drawObject(*object, inPlace && mLayer.isSelected(object.get()));
    if (!highlights || !mDrawSelectionOnTop)
        return;
    // This pass paints highlights alone, so none is covered by an object lying above its owner.
    const QList<QLDrawableRef> top = mLayer.objects();
    for (const QLDrawableRef& object : top)
        if (needsDrawing(*object, rect) && mLayer.isSelected(object.get()))
            object->drawSelectedState();
}

void QLLayerRendering::drawSelectedObjects()
{
    for (const QLDrawableRef& object : mLayer.selectionLists().selectedObjectsPreservingStackingOrder(true))
        object->drawContentWithSelectedState(false);
}

QImage QLLayerRendering::selectedObjectsImage()
{
    const QRectF bounds = mLayer.selectionBounds();
    QImage image = QLCanvasDrawing::transparentImage(bounds.size());
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    // Moves the selection's corner to the image's origin: with bounds starting at (40, 30), a
    // point at (45, 30) is drawn at (5, 0).
    painter.translate(-bounds.topLeft());
    // A temporary group draws nothing itself: its members are drawn in their places.
    mLayer.drawSelectedObjectsForCreatingImage();
    return image;
}

void QLLayerRendering::drawObjectsForCreatingImage()
{
    for (const QLDrawableRef& object : mLayer.objectBottomToTopArrayWithTempararyGroup())
        drawObject(*object, false);
}

void QLLayerRendering::drawSelectedObjectsForCreatingImage()
{
    QList<QLDrawableRef> list = mLayer.selectionLists().selectedAvailableObjects();
    // A temporary group is looked for only in the last place of the list.
    const auto* group = list.isEmpty() ? nullptr : dynamic_cast<const QLShapeGroup*>(list.last().get());
    if (group != nullptr && group->groupedTemporarly()) {
        const QList<QLDrawableRef> members = group->groupObjects();
        list.removeLast();
        for (const QLDrawableRef& member : members) {
            // The list grows with each member, so an index is tested against its present length.
            // With one other object A and members M and N of index 0 and 2, M gives [M, A], and N,
            // as 2 is not below 2, is appended: [M, A, N]. A negative index is appended too.
            if (member->elementIndex() >= 0 && member->elementIndex() < list.size())
                list.insert(member->elementIndex(), member);
            else
                list.append(member);
        }
    }
    for (const QLDrawableRef& object : list)
        object->drawContentWithSelectedState(false);
}

void QLLayerRendering::redrawEntireScene()
{
    mLayer.setCanClearCache(true);
    // Marking the layer stale only asks for a new pass; with the recordings kept, that pass would
    // reuse those of unchanged objects.
    mRenderCache->forgetRecordings();
    if (QLDrawingView* view = mLayer.currentView())
        view->setNeedsDisplay(true);
}

void QLLayerRendering::startCreatingRenderingCache()
{
    mRenderCache->start();
}

void QLLayerRendering::stopCreatingRenderingCache()
{
    mRenderCache->stop();
}

// Draws nothing; the image is the one last stored in the layer and may be older than the objects.
QImage QLLayerRendering::renderToTexture() const
{
    return mLayer.objectRederingCacheImage();
}

void QLLayerRendering::hideReveal(const QLDrawableRef& element)
{
    mFade->hideReveal(element);
}

bool QLLayerRendering::timerActive() const
{
    return mFade->timerActive();
}
