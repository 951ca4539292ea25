// Questions other parts of the program ask about what lies under the pointer.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLDrawingView.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "drawables/QLElementAction.h"
#include "drawables/QLShapeGroup.h"
#include "platform/UndoManager.h"

#include <algorithm>

namespace {

constexpr quint32 kSelectToolTag = 50;
constexpr quint32 kPlayToolTag = 51;
constexpr int kWholeObjectPart = -1;
constexpr int kHideRevealAction = 2;

}  // namespace

// Walks the objects from the top down and answers an unselected one that requires a rendering view
// and is hit as a whole. The first object hit settles the result, so one that does not qualify
// hides those beneath it.
QLDrawableRef QLElementDrawingToolLayer::getClickedInteractiveElement(const platform::MouseEvent& event,
                                                                       QLDrawingView* view) const
{
    const QLCanvasDocument* doc = document();
    if (mMouseEverMoved || doc == nullptr || (doc->activeTool() != kSelectToolTag && doc->activeTool() != kPlayToolTag))
        return nullptr;
    const QPointF point = drawingPoint(event, view);
    // A hit on any part of the only selected object, knob or body, yields no element, even where
    // another object lies above it.
    if (const QLDrawableRef single = singleSelection(); single != nullptr && single->hitPart(point) != 0)
        return nullptr;
    const QList<QLDrawableRef>& all = objects();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        const QLDrawableRef& object = *it;
        if (isSelected(object.get())) {
            // In a drag, meeting a selected object ends the walk without testing the point. For
            // other events it is hit-tested below and, when hit, gives null.
            if (event.kind == platform::MouseEvent::Kind::Dragged)
                return nullptr;
        } else if (const auto* group = dynamic_cast<const QLShapeGroup*>(object.get());
                   group != nullptr && object->elementType() == kQLElementTypeGroup) {
            const QList<QLDrawableRef> members = group->groupObjectswithoutAnySubgroup();
            for (auto member = members.crbegin(); member != members.crend(); ++member)
                if ((*member)->requireRenderingView() && (*member)->hitPart(point) == kWholeObjectPart)
                    return *member;
            // A group is judged only by its members. When none of them qualifies the walk goes on
            // below it, so a group never hides what lies under it.
            continue;
        }
        const int part = object->hitPart(point);
        if (part == 0)
            continue;
        // Part -1 passes here, while any other nonzero part, such as 3, gives null although the
        // object was hit.
        return object->requireRenderingView() && !isSelected(object.get()) && part == kWholeObjectPart ? object
                                                                                                      : nullptr;
    }
    return nullptr;
}

QLDrawableRef QLElementDrawingToolLayer::elementWithId(const QString& elementId) const
{
    const QList<QLDrawableRef>& all = objects();
    const auto found = std::find_if(all.cbegin(), all.cend(), [&](const QLDrawableRef& object) {
        return object->elementID().compare(elementId, Qt::CaseInsensitive) == 0;
    });
    return found != all.cend() ? *found : nullptr;
}

QLDrawableRef QLElementDrawingToolLayer::objectForPickerPoint(QPointF point) const
{
    return hitTest(point);
}

QLDrawableRef QLElementDrawingToolLayer::mouseDraggedEventOnPickerView(QPointF screenPoint, const QLDrawingView& view) const
{
    return objectForPickerPoint(view.convertScreenToDrawing(screenPoint));
}

QLDrawableRef QLElementDrawingToolLayer::mouseUpEventOnPickerView(QPointF screenPoint, const QLDrawingView& view) const
{
    return mouseDraggedEventOnPickerView(screenPoint, view);
}

void QLElementDrawingToolLayer::mouseMoved(const platform::MouseEvent& event, QLDrawingView* view)
{
    QLDrawableRef target;
    {
        // Hovering changes nothing to undo.
        platform::UndoManager* undo = undoManager();
        // The manager is fetched once and tested twice, so that each disable is matched by an
        // enable on the same manager.
        if (undo != nullptr)
            undo->disableUndoRegistration();
        // Only the target written through the pointer is wanted; the returned mode is dropped. The
        // target stays null when nothing is written.
        draggingModeForPoint(drawingPoint(event, view), &target);
        if (undo != nullptr)
            undo->enableUndoRegistration();
    }
    QLElementAction* action = target != nullptr ? target->behavior() : nullptr;
    if (action != nullptr && action->actionType() == kHideRevealAction) {
        action->setCurrentElement(target);
        if (action->isSelfTargetElement()) {
            if (view != nullptr)
                view->showCrosshairCursor();
            // Returning here keeps cursorUpdate() from running after the crosshair has been shown.
            return;
        }
    }
    if (view != nullptr)
        view->cursorUpdate();
}
