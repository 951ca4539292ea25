// The selection layer's effect and action commands and questions, the media bank and the
// labels of a widget.

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLLayerHitTest.h"
#include "canvas/QLLabelledWidget.h"
#include "canvas/QLSelectionEffectRules.h"
#include "drawables/QLElementAction.h"
#include "drawables/QLInteractiveShape.h"
#include "drawables/QLShapeGroup.h"

namespace {

// The action type that applyBehaviorToSelectedObjects has to undo before it takes the action away.
constexpr int kShowHideAction = 2;

// Free-hand strokes, maths widgets, labels and web widgets take no effect.
bool takesNoEffect(int type)
{
    // The range depends on the numeric order of the element types, so a type added between 29 and
    // the widget label is refused as well.
    return type == kQLElementTypeFreehand || (type >= 29 && type <= kQLElementTypeWidgetLabel) || type == kQLElementTypeWebWidget;
}

// Maths widgets, Flash and web widgets take no action.
bool takesNoAction(int type)
{
    // Not the same set as in takesNoEffect: a free-hand stroke is refused there but may carry an
    // action.
    return (type >= 29 && type <= 32) || type == kQLElementTypeFlash || type == kQLElementTypeWebWidget;
}

bool hasAction(const QLDrawableElement& object)
{
    return object.behavior() != nullptr && object.behavior()->actionType() != 0;
}

}  // namespace

// Each object gets its own copy of the effect, so the objects do not share one instance, and null
// removes the effect. An object must both accept effects itself and not be of an excluded type.
// The page is redrawn even if no object qualified.
void QLElementDrawingLayer::applyEffectToSelectedObjects(const QLElementEffect* effect)
{
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        if (object->canApplyEffect() && !takesNoEffect(object->elementType()))
            object->setEffect(effect != nullptr ? effect->copy() : nullptr);
    if (QLCanvasDrawing* page = drawing())
        page->setNeedsDisplay(true);
}

// Gives each object its own copy of the action, or removes the action when null is passed. Objects
// of excluded types keep what they have.
void QLElementDrawingLayer::applyBehaviorToSelectedObjects(const QLElementAction* action)
{
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping()) {
        if (takesNoAction(object->elementType()))
            continue;
        QLElementAction* current = object->behavior();
        // The object hidden by a show/hide action is revealed before that action is dropped, while
        // the action is still there to do it. This happens just on removal, not when another
        // action takes its place.
        if (action == nullptr && current != nullptr && current->actionType() == kShowHideAction) {
            // An action read from a lesson has not run yet and so knows no carrier.
            current->setCurrentElement(object);
            current->revealHiddenObject();
        }
        object->setBehavior(action != nullptr ? action->copy() : nullptr);
    }
}

// Answers just when the whole selection agrees: an empty selection, one of widgets only, differing
// effects or an effect of type 0 give null. The pointer is the first object's own effect, not a
// copy, so changing it changes that object.
QLElementEffect* QLElementDrawingLayer::getEffectOfSelectedObjects() const
{
    const QList<QLDrawableRef> objects = selectedAvailableObjectsForGrouping();
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    if (objects.isEmpty() || rules == nullptr || rules->isWidgetElementsOnly(objects)
        || !rules->isSelectedObjectsHaveSameEffect(objects))
        return nullptr;
    QLElementEffect* effect = objects.first()->effect();
    return effect != nullptr && effect->effectType() != 0 ? effect : nullptr;
}

// Follows the same pattern as getEffectOfSelectedObjects, but the actions must also share their
// target, since two equal actions on different targets cannot be shown as one.
QLElementAction* QLElementDrawingLayer::getActionOfSelectedObjects() const
{
    const QList<QLDrawableRef> objects = selectedAvailableObjectsForGrouping();
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    if (objects.isEmpty() || rules == nullptr || rules->isWidgetElementsOnly(objects)
        || !rules->isAllObjectsHaveSameAction(objects) || !rules->isObjectsWithSameTarget(objects))
        return nullptr;
    QLElementAction* action = objects.first()->behavior();
    return action != nullptr && action->actionType() != 0 ? action : nullptr;
}

bool QLElementDrawingLayer::isObjectsHasEffect() const
{
    // Looser than hasAction: a behaviour counts here even if its action type is 0.
    const auto carries = [](const QLDrawableElement& object) { return object.hasEffect() || object.behavior() != nullptr; };
    for (const QLDrawableRef& object : selectedAvailableObjects()) {
        if (carries(*object))
            return true;
        // Looks one level into a group, temporary or lasting; groups nested deeper are judged by
        // what they carry themselves.
        if (const auto* group = dynamic_cast<const QLShapeGroup*>(object.get()))
            for (const QLDrawableRef& member : group->groupObjects())
                if (carries(*member))
                    return true;
    }
    return false;
}

bool QLElementDrawingLayer::selectionContainsObjectsWithBehavior() const
{
    // A lasting group in the list is passed over even if it has an action, and its members are not
    // searched.
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        if (dynamic_cast<const QLShapeGroup*>(object.get()) == nullptr && hasAction(*object))
            return true;
    return false;
}

QImage QLElementDrawingLayer::getPreviewImageForEffect() const
{
    const QList<QLDrawableRef> objects = selectedAvailableObjectsForGrouping();
    // Walks from the end of the list, so the last object that can take an effect supplies the
    // picture. With a rectangle followed by a free-hand stroke, that is the rectangle. If none
    // qualifies, the image is null.
    for (auto object = objects.crbegin(); object != objects.crend(); ++object)
        if (!takesNoEffect((*object)->elementType()))
            return (*object)->imageRepresentation();
    return QImage();
}

int QLElementDrawingLayer::toolBarItemType() const
{
    // A temporary group's members: the group itself asks for no toolbar.
    int type = 0;
    // Merging with OR keeps a toolbar that several objects want from counting twice: 1, 1 and 4
    // give 5.
    for (const QLDrawableRef& object : selectedAvailableObjectsForGrouping())
        type |= object->toolBarItemType();
    return type;
}

void QLElementDrawingLayer::addToMediaBankButtonAction()
{
    // The list leaves out hidden objects but keeps locked ones.
    if (QLCanvasDocument* lesson = document())
        lesson->addSelectedObjectsToMediaBank(selectedAvailableObjectsForGrouping());
}

void QLElementDrawingLayer::computeChilderenIDArray(const QLDrawableRef& widget)
{
    auto* labelled = dynamic_cast<QLLabelledWidget*>(widget.get());
    // Applies to labelled widgets that handle soft grouping, and just while they have no ID array:
    // one that is already set is not computed again.
    if (labelled == nullptr || !widget->handlesSoftGrouping() || labelled->childerenIDArray())
        return;
    QStringList ids;
    // Of the elements that can be softly grouped with the widget, just the labels are remembered,
    // by ID rather than by reference.
    for (const QLDrawableRef& object : hitTesting().getSoftGroupableElementsForElement(widget))
        if (object->elementType() == kQLElementTypeWidgetLabel)
            ids.append(object->elementID());
    labelled->setChilderenIDArray(ids);
}
