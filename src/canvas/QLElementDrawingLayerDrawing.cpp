// How the selection layer draws its objects and their selection highlights.

#include "canvas/QLElementDrawingLayer.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "drawables/QLShapeGroup.h"

#include "platform/gui/GraphicsContext.h"
#include "platform/gui/RectRules.h"

#include <QPainter>

namespace {

// Hidden objects and those whose visible bounds miss the dirty rectangle are skipped.
bool needsDrawing(const QLDrawableElement& object, const QRectF& rect)
{
    return object.visible() && platform::rectsMeet(object.visibleBoundsWithRespectToLayer(), rect);
}

}  // namespace

void QLElementDrawingLayer::drawObject(const QLDrawableElement& object, bool selected)
{
    if (object.hasEffect())
        object.drawContentWithEffectAndSelectedState(selected);
    else
        object.drawContentWithSelectedState(selected);
}

// While the user draws freehand, the cached image stands in for the page and just the topmost
// object is drawn live over it, so a growing stroke does not redraw everything. Without an image,
// a painter or a document, all objects in the rectangle are drawn.
void QLElementDrawingLayer::drawRect(const QRectF& rect)
{
    const QLCanvasDocument* owner = document();
    const QImage cached = objectRederingCacheImage();
    QPainter* painter = platform::GraphicsContext::currentPainter();
    if (owner != nullptr && owner->isFreehandDrawing() && !cached.isNull() && painter != nullptr) {
        // The image is fitted to the whole page from its origin, whatever rectangle was asked for.
        painter->drawImage(QRectF(QPointF(0, 0), drawing()->drawingSize()), cached);
        renderLastObject();
        return;
    }
    drawContentInRect(rect);
}

// Draws the top object without its effect and without a highlight.
void QLElementDrawingLayer::renderLastObject()
{
    if (!objects().isEmpty())
        topObject()->drawContentWithSelectedState(false);
}

void QLElementDrawingLayer::drawContentInRect(const QRectF& rect)
{
    // Images, the page cache's included, get none.
    const bool highlights = mSelectionVisible && platform::GraphicsContext::currentDevice() == platform::DrawingDevice::Screen
                            && platform::GraphicsContext::currentPainter() != nullptr && isActive() && !locked();
    // Highlights come in one of two ways. In place, each is drawn with its object, so objects
    // higher up can cover it; otherwise a second pass draws them after all the objects.
    const bool inPlace = highlights && !mDrawSelectionOnTop;
    // Copies: drawing may change the list.
    const QList<QLDrawableRef> list = objectBottomToTopArrayWithTempararyGroup();
    for (const QLDrawableRef& object : list)
        if (needsDrawing(*object, rect))
            drawObject(*object, inPlace && isSelected(object.get()));
    if (!highlights || !mDrawSelectionOnTop)
        return;
    const QList<QLDrawableRef> top = objects();
    for (const QLDrawableRef& object : top)
        if (needsDrawing(*object, rect) && isSelected(object.get()))
            object->drawSelectedState();
}

// Works on copies in stacking order. Hidden selected objects are among them, because that list
// does not filter by visibility.
void QLElementDrawingLayer::drawSelectedObjects()
{
    for (const QLDrawableRef& object : selectedObjectsPreservingStackingOrder(true))
        object->drawContentWithSelectedState(false);
}

QImage QLElementDrawingLayer::selectedObjectsImage()
{
    const QRectF bounds = selectionBounds();
    QImage image = QLCanvasDrawing::transparentImage(bounds.size());
    // A painter cannot be opened on a null image, so the null image goes back to the caller, who
    // has to expect it.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    platform::GraphicsContext context(painter, platform::DrawingDevice::Image);
    // Moves the selection's top left corner to the image's origin: a selection at (120, 40) is
    // drawn from (0, 0).
    painter.translate(-bounds.topLeft());
    // A temporary group draws nothing itself: its members are drawn in their places.
    drawSelectedObjectsForCreatingImage();
    return image;
}

void QLElementDrawingLayer::drawObjectsForCreatingImage()
{
    // The flag holds just for this walk and has to be cleared afterwards, or later drawing would
    // still see it.
    mForceRenderText = true;
    for (const QLDrawableRef& object : objectBottomToTopArrayWithTempararyGroup())
        drawObject(*object, false);
    mForceRenderText = false;
}

// Replaces a temporary group, looked for at the end of the list, by its members, each put back at
// its own stacking index.
void QLElementDrawingLayer::drawSelectedObjectsForCreatingImage()
{
    QList<QLDrawableRef> list = selectedAvailableObjects();
    const auto* group = list.isEmpty() ? nullptr : dynamic_cast<const QLShapeGroup*>(list.last().get());
    if (group != nullptr && group->groupedTemporarly()) {
        // The members are copied out before the group leaves the list; the group pointer is not
        // used after that.
        const QList<QLDrawableRef> members = group->groupObjects();
        list.removeLast();
        for (const QLDrawableRef& member : members) {
            // With A and B left in the list, a member with index 1 gives A, member, B, while one
            // with index 7 is appended. Each insertion lengthens the list, so a later member's
            // index can fit because earlier ones went in first.
            if (member->elementIndex() >= 0 && member->elementIndex() < list.size())
                list.insert(member->elementIndex(), member);
            else
                list.append(member);
        }
    }
    for (const QLDrawableRef& object : list)
        object->drawContentWithSelectedState(false);
}
