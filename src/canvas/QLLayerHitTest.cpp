// Hit testing and soft grouping of the selection layer.

#include "canvas/QLLayerHitTest.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerRendering.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawablePath.h"
#include "drawables/QLShapeGroup.h"
#include "drawables/QLViewScalePin.h"

#include <algorithm>

namespace {

// hitTest returns an object reporting this part at once, without testing its path or any object
// below it.
constexpr int kMoveHandlePart = 105;
constexpr int kSoftGroupSamples = 10;

// Whether the point falls on what the object draws; objects without such a test never hit.
bool pointHitsPath(const QLDrawableElement& object, QPointF point)
{
    if (const auto* shape = dynamic_cast<const QLDrawableShape*>(&object))
        return shape->pointHitsPath(point);
    if (const auto* path = dynamic_cast<const QLDrawablePath*>(&object))
        return path->pointHitsPath(point);
    return false;
}

// Whether sampled points of the object's outline all lie inside the area. Close elements
// carry no point and are not sampled.
bool liesInside(const QLDrawableElement& object, const platform::BezierPath& area)
{
    // An approximate test: only the first point of each sampled element is checked, so an outline
    // that bulges out of the area between samples still counts as inside.
    const platform::BezierPath outline = object.renderingPath();
    const int count = outline.elementCount();
    // Without this check an object with no outline would pass the loop untested and count as
    // inside.
    if (count == 0)
        return false;
    // Integer division makes ten a lower bound for longer outlines, not a cap: 19 elements give
    // step 1 and 19 samples, 25 give step 2 and 13 samples, 40 give step 4 and 10.
    const int step = count > kSoftGroupSamples ? count / kSoftGroupSamples : 1;
    for (int index = 0; index < count; index += step) {
        const platform::BezierPath::Element& element = outline.elementAt(index);
        if (element.pointCount() > 0 && !area.contains(element.points[0]))
            return false;
    }
    return true;
}

}  // namespace

QLDrawableRef QLLayerHitTest::hitTest(QPointF point, int* partcode) const
{
    QLCanvasDocument* doc = mLayer.document();
    if (doc != nullptr && doc->isActiveToolFreehand())
        return nullptr;
    // A named object, so that it lasts until the whole test has finished.
    const QLViewScalePin pin(mLayer);
    // Copies the stored part code to the caller, so mCurrentPartCode must be final before this is
    // called.
    const auto answer = [this, partcode](const QLDrawableRef& object) {
        if (partcode != nullptr)
            *partcode = mCurrentPartCode;
        return object;
    };
    if (mLayer.rendering().drawsSelectionHighlightsOnTop()) {
        const QList<QLDrawableRef> selected = mLayer.selectionLists().selectedObjectsPreservingStackingOrder(false);
        for (auto it = selected.crbegin(); it != selected.crend(); ++it) {
            mCurrentPartCode = (*it)->hitPart(point);
            // 0 is a miss and -1 the body of the object. Only the other codes, the knobs, win
            // here; a body hit has to compete in the stacking order below.
            if (mCurrentPartCode != 0 && mCurrentPartCode != -1)
                return answer(*it);
        }
    }
    mCurrentPartCode = 0;
    QLDrawableRef pathHit;
    QLDrawableRef groupHit;
    int memberPart = 0;
    const QList<QLDrawableRef> list = mLayer.objects();
    const QLHitReachIndex& reaches = mLayer.objectReaches();
    // The index serves both the object list and the reach index, so the two must describe the same
    // order.
    for (qsizetype index = list.size() - 1; index >= 0; --index) {
        const QLDrawableRef& object = list[index];
        if (reaches.missesPoint(index, point)) {
            // The choice after the loop reads the code of the last object looked at, so a skipped
            // object has to count as a miss.
            mCurrentPartCode = 0;
            continue;
        }
        mCurrentPartCode = object->hitPart(point);
        if (mCurrentPartCode == kMoveHandlePart)
            return answer(object);
        if (mCurrentPartCode == 0)
            continue;
        if (const QLShapeGroup* group = object->asShapeGroup()) {
            bool memberHit = false;
            for (const QLDrawableRef& member : group->groupObjectswithoutAnySubgroup()) {
                // memberPart outlives the loop and keeps the result of the last member tested,
                // which the final choice reads.
                memberPart = member->hitPart(point);
                if (memberPart != -1)
                    continue;
                // A member's body was hit, which settles on this group and ends the search.
                // pathHit moves to the group only if the point is on what the member draws;
                // otherwise an object noted earlier from above keeps its claim.
                groupHit = object;
                if (pointHitsPath(*member, point))
                    pathHit = object;
                memberHit = true;
                break;
            }
            if (memberHit)
                break;
            // The point is in the group but on no member's body, so the group is only remembered
            // while the objects below get their chance.
            groupHit = object;
            continue;
        }
        // Noted even when the point misses the drawn path, and replaced by each lower ungrouped
        // object that is hit. A hit on the drawn path ends the search.
        pathHit = object;
        if (pointHitsPath(*object, point))
            break;
    }
    QLDrawableRef found;
    // Code 0 means the last object looked at was missed. A remembered group then wins only if the
    // last member tested was missed as well; otherwise the path hit is taken.
    if (mCurrentPartCode == 0)
        found = groupHit != nullptr && memberPart == 0 ? groupHit : pathHit;
    else
        found = pathHit != nullptr ? pathHit : groupHit;
    // Any object found in this pass is reported by its body, even if hitPart gave another code.
    // When nothing is found the code is 0.
    if (found != nullptr)
        mCurrentPartCode = -1;
    return answer(found);
}

QList<QLDrawableRef> QLLayerHitTest::getSoftGroupableElementsForElement(const QLDrawableRef& widget) const
{
    QList<QLDrawableRef> result;
    if (widget == nullptr || !widget->handlesSoftGrouping())
        return result;
    const platform::BezierPath area = widget->renderingPath();
    const QList<QLDrawableRef> list = mLayer.objects();
    // Walks from the top down to the widget, so only objects above it are considered, and
    // prepending restores bottom to top order. If the widget is not in the layer, every object is
    // examined.
    for (auto it = list.crbegin(); it != list.crend() && *it != widget; ++it)
        if (liesInside(**it, area))
            result.prepend(*it);
    return result;
}

QLDrawableRef QLLayerHitTest::getSoftGroupElementForElement(const QLDrawableRef& object)
{
    const QList<QLDrawableRef> carried = getSoftGroupableElementsForElement(object);
    if (carried.isEmpty())
        return object;
    QList<QLDrawableRef> members = carried;
    // The widget goes first, as the lowest member, matching the bottom to top order of the others.
    members.prepend(object);
    QLDrawableRef group = mLayer.createAndAddTempGroupWithObjects(members);
    const double turn = object->angle();
    if (group == nullptr || turn == 0.0)
        return group != nullptr ? group : object;
    // Turned back so that the group's frame lies along the widget, then turned with it.
    auto* first = static_cast<QLShapeGroup*>(group.get());
    // For a widget turned by 30, the first group is turned by -30 and dissolved, which leaves the
    // members upright. The second group then gets a frame along the widget's sides and is turned
    // by 30, bringing everything back to where it was.
    first->rotateByAngle(-turn);
    first->ungroupToLayer(mLayer);
    mLayer.removeObject(group);
    group = mLayer.createAndAddTempGroupWithObjects(members);
    if (group != nullptr)
        static_cast<QLShapeGroup*>(group.get())->rotateByAngle(turn);
    return group != nullptr ? group : object;
}
