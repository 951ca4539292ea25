/*
 * Holds the live widgets that stand in for certain drawable elements, with one controller per
 * element ID in mDrawableElementToViewMap. addElement gets the controller from the shared factory
 * and deleteElement removes it; the calls in between look it up through controllerFor and do
 * nothing, or return a neutral value, for an element that has none. The container also remembers
 * which element receives keys, and maps points into live views that are turned or flipped.
 */
#include "canvas/QLContainerView.h"

#include "canvas/QLElementViewController.h"
#include "drawables/QLDrawableParent.h"
#include "drawables/QLDrawableShape.h"

#include <QTransform>

namespace {

// The object's turn and those of the groups around it, in radians.
double totalAngle(const QLDrawableElement& element)
{
    // Angles add up on the way outwards: an element turned by 0.2 in a group turned by 0.3 gives
    // 0.5.
    double angle = element.angle();
    const QLDrawableParent* parent = element.parent();
    const QLDrawableElement* group = parent != nullptr ? parent->parentGroup() : nullptr;
    while (group != nullptr) {
        angle += group->angle();
        parent = group->parent();
        group = parent != nullptr ? parent->parentGroup() : nullptr;
    }
    return angle;
}

}  // namespace

QLContainerView::QLContainerView(QWidget* parent)
    : QWidget(parent)
{
}

QLContainerView::~QLContainerView()
{
    deleteAllElements();
}

bool QLContainerView::hasLiveView(int elementType)
{
    return elementType >= 50 && elementType <= 53;
}

QLElementViewController* QLContainerView::controllerFor(const QLDrawableElement* element) const
{
    // value() yields an empty pointer for an unknown ID, so the result is then null. The raw
    // pointer lasts only as long as the map keeps its controller.
    return element != nullptr ? mDrawableElementToViewMap.value(element->elementID()).get() : nullptr;
}

void QLContainerView::addElement(QLDrawableElement* element)
{
    // The ID decides: a second add with a known ID keeps the controller already there.
    if (element == nullptr || mDrawableElementToViewMap.contains(element->elementID()) ||
        !hasLiveView(element->elementType()))
        return;
    QLElementViewControllerFactory* factory = QLElementViewControllerFactory::shared();
    std::shared_ptr<QLElementViewController> controller =
        factory != nullptr ? factory->controllerForElement(element) : nullptr;
    if (controller == nullptr)
        return;
    // Entered before addToView, so lookups made during that call already find the controller.
    mDrawableElementToViewMap.insert(element->elementID(), controller);
    controller->addToView(this);
}

void QLContainerView::deleteElement(QLDrawableElement* element)
{
    if (element == nullptr)
        return;
    // Tested while the element still exists, so no key is sent to an element whose live view is
    // going.
    if (keyEventElement() == element)
        mKeyEventElement.reset();
    // Taken out of the map before remove() runs, so a lookup from within finds nothing. The local
    // pointer keeps the controller alive until the call is over.
    const std::shared_ptr<QLElementViewController> controller = mDrawableElementToViewMap.take(element->elementID());
    if (controller != nullptr)
        controller->remove();
}

void QLContainerView::updateElement(QLDrawableElement* element)
{
    if (QLElementViewController* controller = controllerFor(element))
        controller->update();
}

void QLContainerView::setActivate(bool activate, QLDrawableElement* element)
{
    if (QLElementViewController* controller = controllerFor(element))
        controller->setActivate(activate);
}

void QLContainerView::updateAllElements()
{
    for (const auto& controller : std::as_const(mDrawableElementToViewMap))
        controller->update();
}

void QLContainerView::deleteAllElements()
{
    // The map is emptied first, so a call back into the container during remove() cannot change
    // the list being walked.
    const auto controllers = std::exchange(mDrawableElementToViewMap, {});
    for (const auto& controller : controllers)
        controller->remove();
    mKeyEventElement.reset();
}

QWidget* QLContainerView::viewForElement(const QLDrawableElement* element) const
{
    QLElementViewController* controller = controllerFor(element);
    return controller != nullptr ? controller->view() : nullptr;
}

QWidget* QLContainerView::postEventViewForElement(const QLDrawableElement* element) const
{
    QLElementViewController* controller = controllerFor(element);
    return controller != nullptr ? controller->postEventView() : nullptr;
}

bool QLContainerView::mouseHitForElement(const QLDrawableElement* element) const
{
    QLElementViewController* controller = controllerFor(element);
    return controller != nullptr && controller->isMouseHitOnBG();
}

void QLContainerView::resetMouseHitForElement(const QLDrawableElement* element)
{
    if (QLElementViewController* controller = controllerFor(element))
        controller->setIsMouseHitOnBG(false);
}

QLDrawableElement* QLContainerView::keyEventElement() const
{
    // Null once the element is gone. The pointer handed out owns nothing, so the caller must not
    // store it.
    return mKeyEventElement.lock().get();
}

void QLContainerView::setKeyEventElement(QLDrawableElement* element)
{
    // Needs an element owned by a shared_ptr; for any other, lock() gives null and no element
    // receives keys.
    mKeyEventElement = element != nullptr ? std::dynamic_pointer_cast<QLDrawableElement>(element->weak_from_this().lock())
                                          : nullptr;
}

QPointF QLContainerView::transformedPoint(QPointF point, const QLDrawableElement* element, double) const
{
    QLElementViewController* controller = controllerFor(element);
    // The point stays as it is when there is no live view to map into, or when the controller
    // deals with the turn itself.
    if (controller == nullptr || controller->handlesRotation() || controller->view() == nullptr)
        return point;
    const QRectF frame = controller->view()->geometry();
    const QPointF centre = frame.center();
    QTransform turn;
    // Qt applies the scale below to a point before this turn, so the inverse undoes the turn first
    // and the flip second. With the centre at (100, 100) and a quarter turn, the point (100, 110)
    // maps back to (110, 100).
    turn.rotateRadians(totalAngle(*element));
    const auto* shape = dynamic_cast<const QLDrawableShape*>(element);
    if (controller->needFlipedPoints() && shape != nullptr)
        turn.scale(shape->flipH() ? -1 : 1, shape->flipV() ? -1 : 1);
    const QPointF mapped = centre + turn.inverted().map(point - centre);
    // A point that lands outside the widget's upright frame is returned unmapped.
    return frame.contains(mapped) ? mapped : point;
}

int QLContainerView::compareController(const QLElementViewController& first, const QLElementViewController& second)
{
    return first.elementIndex() < second.elementIndex() ? -1 : 1;
}
