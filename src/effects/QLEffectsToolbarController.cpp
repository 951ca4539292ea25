/*
 * Keeps the four toolbar controls in step with the selected objects and passes the user's choices
 * on to the document. A timer calls validateEffectsToolbarItems, which has stateOfSelection work
 * out a plain State from the drawing layer and the shared selection rules, and show write only the
 * differences to the controls. The handlers for the pop-ups and buttons read the selection afresh
 * instead of relying on the last State. The controls exist only once view() has run, which also
 * starts the timer.
 */
#include "effects/QLEffectsToolbarController.h"

#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffectRules.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLElementAction.h"
#include "drawables/QLShapeGroup.h"
#include "effects/QLActionDocument.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffectsController.h"
#include "factory/QLDocumentRenderer.h"
#include "platform/LocalizedString.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kFreehand = 10;
constexpr int kWebWidget = 53;

// Walks from the document through its renderer and active page to the drawing layer; a gap
// anywhere gives null. Callers therefore test only the layer, and a layer that is not null also
// proves that the document is not null.
QLElementDrawingLayer* selectionLayer(const QLActionDocument* document)
{
    const QLDocumentRenderer* renderer = document != nullptr ? document->actionRenderer() : nullptr;
    const QLCanvasPageRef page = renderer != nullptr ? renderer->activeCanvasPage() : nullptr;
    return page != nullptr ? page->activeLayerOfClass<QLElementDrawingLayer>() : nullptr;
}

// An object without a behavior counts as type 0, the same number the pop-up uses as the index for
// "no action to show".
int behaviorActionTypeOf(const QLDrawableElement& object)
{
    return object.behavior() != nullptr ? object.behavior()->actionType() : 0;
}

bool isWidget(const QLDrawableElement& object)
{
    // Types 29 to 33 and 53 count as widgets; 28 and 34 do not.
    return (object.elementType() >= 29 && object.elementType() <= 33) || object.elementType() == kWebWidget;
}

QVariantList entries(const QStringList& titles)
{
    QVariantList list;
    for (const QString& title : titles)
        list << title;
    return list;
}

void selectEntry(QLPopUpButton* popUp, int index)
{
    popUp->selectIndex(index);
    popUp->setTitle(popUp->entryText(index));
}

}  // namespace

QLEffectsToolbarController::QLEffectsToolbarController(QLActionDocument* document) : mCurrentDocument(document)
{
    // Only the interval is set here. The timer starts in view(), when there are controls to
    // update.
    mTimer.setInterval(kPollMilliseconds);
    connect(&mTimer, &QTimer::timeout, this, &QLEffectsToolbarController::validateEffectsToolbarItems);
}

// The view is held by a QPointer, so if its parent widget has deleted it already, this deletes
// null and does nothing.
QLEffectsToolbarController::~QLEffectsToolbarController()
{
    mTimer.stop();
    delete mView;
}

QWidget* QLEffectsToolbarController::view()
{
    if (mView != nullptr)
        return mView;
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("QLEffectsToolbar"));
    root->resize(1000, 44);
    auto* row = new QHBoxLayout(root);
    row->setContentsMargins(16, 6, 16, 6);
    const auto popUp = [root, row](const char* name) {
        auto* made = new QLPopUpButton(root);
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedSize(200, 26);
        row->addWidget(made);
        return made;
    };
    const auto button = [root, row](const char* name, const char* titleKey) {
        auto* made = new QLButton(root);
        made->setObjectName(QString::fromLatin1(name));
        made->setText(platform::localizedString(QString::fromLatin1(titleKey)));
        made->setFixedSize(110, 28);
        row->addWidget(made);
        return made;
    };
    mActionsPopUp = popUp("mActionsPopUp");
    mActionButton = button("actionButton", "ACTION_BUTTON");
    row->addSpacing(30);
    mEffectsPopUp = popUp("mEffectsPopUp");
    mEffectsButton = button("effectsButton", "EFFECTS_BUTTON");
    row->addStretch();
    if (mCurrentDocument != nullptr) {
        mActionsPopUp->setDataSource(entries(mCurrentDocument->actionsController()->behaviorTitles()),
                                     QLPopUpButton::kPlainList, 1);
        mEffectsPopUp->setDataSource(entries(mCurrentDocument->effectsController()->effectTitles()),
                                     QLPopUpButton::kPlainList, 0);
    }
    // The handlers are connected after the lists are filled, so filling them cannot start an
    // action or an effect.
    connect(mActionsPopUp, &QLPopUpButton::action, this, &QLEffectsToolbarController::setActionToObject);
    connect(mActionButton, &QAbstractButton::clicked, this, &QLEffectsToolbarController::actionButtonClicked);
    connect(mEffectsPopUp, &QLPopUpButton::action, this, &QLEffectsToolbarController::showDialogForEffects);
    connect(mEffectsButton, &QAbstractButton::clicked, this, &QLEffectsToolbarController::effectButtonClicked);
    mView = root;
    // The first update comes at once rather than 100 ms later. It has to follow the assignment of
    // mView, since it returns early while that is null.
    validateEffectsToolbarItems();
    mTimer.start();
    return mView;
}

// Starts from a State with everything off and index 0, and returns it as it is without a layer,
// rules or selection, or when only widget elements are selected. Play mode skips the actions part
// and then leaves before the effects part, so it ends with everything off too.
QLEffectsToolbarController::State QLEffectsToolbarController::stateOfSelection() const
{
    State state;
    const QLElementDrawingLayer* layer = selectionLayer(mCurrentDocument);
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    if (layer == nullptr || rules == nullptr)
        return state;
    const QList<QLDrawableRef> objects = layer->selectedAvailableObjectsForGrouping();
    if (objects.isEmpty() || rules->isWidgetElementsOnly(objects))
        return state;
    const bool playing = mCurrentDocument->currentDocumentMode() == QLCanvasDocument::kPlayMode;
    const bool sameTarget = rules->isObjectsWithSameTarget(objects);
    if (!playing) {
        state.actionsOn = true;
        state.actionButtonOn = sameTarget;
        if (objects.size() == 1) {
            const QLDrawableElement& only = *objects.first();
            // A single object of type 29 or 53 shows entry 0 whatever behavior it carries.
            state.actionIndex = only.elementType() != kWebWidget && only.elementType() != 29 ? behaviorActionTypeOf(only) : 0;
        } else {
            // Several objects show an action only if they agree. Two shapes of action type 4 with
            // the same target show entry 4; types 4 and 5, a widget among them, or different
            // targets show entry 0.
            const int first = behaviorActionTypeOf(*objects.first());
            const bool differ = std::any_of(objects.cbegin(), objects.cend(), [first](const QLDrawableRef& object) {
                return isWidget(*object) || behaviorActionTypeOf(*object) != first;
            });
            state.actionIndex = differ || !sameTarget ? 0 : first;
        }
    }
    // A selection of nothing but free-hand strokes leaves the effects off; one other object among
    // them is enough to turn the pop-up on.
    const bool freehandOnly = std::all_of(objects.cbegin(), objects.cend(),
                                          [](const QLDrawableRef& object) { return object->elementType() == kFreehand; });
    if (playing || freehandOnly)
        return state;
    state.effectsOn = true;
    // When the effects differ, the pop-up stays enabled so that one can be chosen for all, but it
    // shows entry 0 and its button stays off.
    if (rules->isSelectedObjectsHaveSameEffect(objects)) {
        // A group counts only when it carries an effect itself; the last object decides.
        const QList<QLDrawableRef> selected = layer->selectionLists().selectedObjects();
        if (!selected.isEmpty()) {
            const QLDrawableRef& last = selected.last();
            state.effectButtonOn = dynamic_cast<const QLShapeGroup*>(last.get()) == nullptr || last->hasEffect();
        }
        const QLElementEffect* effect = objects.first()->effect();
        state.effectIndex = effect != nullptr ? effect->effectType() : 0;
    }
    return state;
}

// While mShownOnce is false every control is written, because mShown does not yet describe what is
// on screen. After that each field is compared with mShown, so mShown may be replaced only after
// the last comparison.
void QLEffectsToolbarController::show(const State& state)
{
    if (mShownOnce && state == mShown)
        return;
    ++mControlChanges;
    if (!mShownOnce || state.actionsOn != mShown.actionsOn)
        mActionsPopUp->setEnabled(state.actionsOn);
    if (!mShownOnce || state.actionButtonOn != mShown.actionButtonOn)
        mActionButton->setEnabled(state.actionButtonOn);
    if (!mShownOnce || state.actionIndex != mShown.actionIndex)
        selectEntry(mActionsPopUp, state.actionIndex);
    if (!mShownOnce || state.effectsOn != mShown.effectsOn)
        mEffectsPopUp->setEnabled(state.effectsOn);
    if (!mShownOnce || state.effectButtonOn != mShown.effectButtonOn)
        mEffectsButton->setEnabled(state.effectButtonOn);
    if (!mShownOnce || state.effectIndex != mShown.effectIndex)
        selectEntry(mEffectsPopUp, state.effectIndex);
    mShown = state;
    mShownOnce = true;
}

void QLEffectsToolbarController::validateEffectsToolbarItems()
{
    if (mView == nullptr)
        return;
    show(stateOfSelection());
}

// Clearing mShownOnce forces a full rewrite. If the object has effect 2 and the user picks entry 5
// and cancels, the state still equals mShown; without the reset, show would return early and the
// pop-up would stay on 5.
void QLEffectsToolbarController::showSelectionAgain()
{
    mShownOnce = false;
    validateEffectsToolbarItems();
}

// The index of the chosen entry is passed on as the action type, so the order of the behavior
// titles must match the type numbers.
void QLEffectsToolbarController::setActionToObject()
{
    if (mCurrentDocument == nullptr)
        return;
    mCurrentDocument->applyActionToSelectedObjectsWithType(mActionsPopUp->currentSelectedDataSourceIndex());
    showSelectionAgain();
}

void QLEffectsToolbarController::actionButtonClicked()
{
    const QLElementDrawingLayer* layer = selectionLayer(mCurrentDocument);
    const QList<QLDrawableRef> objects = layer != nullptr ? layer->selectedAvailableObjectsForGrouping() : QList<QLDrawableRef>();
    if (objects.isEmpty())
        return;
    // The type comes from the first object and not from the pop-up, which shows 0 for a mixed
    // selection. Only types 1 to 9 go on to the document.
    const int type = behaviorActionTypeOf(*objects.first());
    if (type > 0 && type < 10)
        mCurrentDocument->applyActionToSelectedObjectsWithType(type);
}

void QLEffectsToolbarController::showDialogForEffects()
{
    const QLElementDrawingLayer* layer = selectionLayer(mCurrentDocument);
    const QList<QLDrawableRef> objects = layer != nullptr ? layer->selectedAvailableObjectsForGrouping() : QList<QLDrawableRef>();
    const QLElementEffect* current = objects.isEmpty() ? nullptr : objects.last()->effect();
    const int index = mEffectsPopUp->currentSelectedDataSourceIndex();
    // Choosing the effect that the last object already has creates nothing; an object without an
    // effect counts as 0, so entry 0 does nothing for it either.
    if (index != (current != nullptr ? current->effectType() : 0))
        mCurrentDocument->effectsController()->createEffectForSelectecedObjectWithType(index);
    showSelectionAgain();
}

// The rule is tested again at the click, since the selection may have changed since the last tick
// enabled the button.
void QLEffectsToolbarController::effectButtonClicked()
{
    const QLElementDrawingLayer* layer = selectionLayer(mCurrentDocument);
    const QLSelectionEffectRules* rules = QLSelectionEffectRules::shared();
    if (layer == nullptr || rules == nullptr || !rules->isSelectedObjectsHaveSameEffect(layer->selectedAvailableObjectsForGrouping()))
        return;
    mCurrentDocument->effectsController()->createEffectForSelectecedObjectWithType(
        mEffectsPopUp->currentSelectedDataSourceIndex());
}

QWidget* QLEffectsToolbarController::setNextKeyViews()
{
    // Builds the controls if needed, as the tab order below uses their pointers directly.
    view();
    QWidget::setTabOrder(mActionsPopUp, mActionButton);
    QWidget::setTabOrder(mActionButton, mEffectsPopUp);
    QWidget::setTabOrder(mEffectsPopUp, mEffectsButton);
    return mEffectsButton;
}
