/*
 * Stands between the toolbars and the lesson. Validation and actions go to the state machine's
 * current state, so the same button can behave differently in each view mode; actions for the
 * main, general properties and text toolbars then post a selection notification. The press toggle
 * and the drawing flags live in the lesson's tool state, which these methods share with the
 * states. The remaining methods pass values to the lesson or question the active page's element
 * layer, with a plain answer when there is none.
 */
#include "shell/QLLessonToolbars.h"

#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "canvas/QLSelectionLists.h"
#include "drawables/QLDrawableElement.h"
#include "factory/QLDocumentRenderer.h"
#include "shell/QLBaseState.h"
#include "shell/QLStateMachine.h"
#include "shell/QLToolbarNotifications.h"
#include "shell/QLUDocument.h"
#include "toolbars/QLToolTags.h"
#include "toolbars/QLToolbarController.h"
#include "toolbars/QLWidgetToolbarController.h"
#include "uicontrols/QLToolbarButton.h"

#include <algorithm>

namespace {

constexpr int kPenWidth = 6;

}  // namespace

QLCanvasDocument& QLLessonToolbars::canvasDocument()
{
    return mLesson;
}

QLActionDocument* QLLessonToolbars::actionDocument()
{
    return &mLesson.actions();
}

bool QLLessonToolbars::validateMainToolbarItemWithTag(int tag)
{
    // A toolbar tick may come before the windows have a view mode: nothing is enabled then.
    QLBaseState* state = mLesson.stateMachine()->currentState();
    return state != nullptr && state->validateMainToolbarItemWithTag(tag);
}

void QLLessonToolbars::performMainToolbarActionForTag(int tag)
{
    // Needs a current state, as do the other action methods; the validate methods answer false
    // until there is one.
    mLesson.stateMachine()->currentState()->performMainToolbarActionForTag(tag);
    // Posted after the state has acted, so that observers find the result of the action and not
    // what was there before.
    postToolSelectionChanged(tag);
}

bool QLLessonToolbars::validatePageControl(QAbstractButton* control)
{
    // The same rule as for the main toolbar: without a state the control is not enabled.
    QLBaseState* state = mLesson.stateMachine()->currentState();
    return state != nullptr && state->validatePageControl(control);
}

void QLLessonToolbars::performPageAction(QAbstractButton* control)
{
    mLesson.stateMachine()->currentState()->performPageAction(control);
}

void QLLessonToolbars::showNextPage(QAbstractButton* sender)
{
    mLesson.stateMachine()->currentState()->showNextPage(sender);
}

void QLLessonToolbars::showPreviousPage(QAbstractButton* sender)
{
    mLesson.stateMachine()->currentState()->showPreviousPage(sender);
}

bool QLLessonToolbars::validateGeneralPropertiesToolbarWithTag(int tag)
{
    QLBaseState* state = mLesson.stateMachine()->currentState();
    return state != nullptr && state->validateGeneralPropertiesToolbarWithTag(tag);
}

void QLLessonToolbars::performGPToolbarActionForTag(int tag)
{
    mLesson.stateMachine()->currentState()->performGPToolbarActionForTag(tag);
    postToolSelectionChanged(tag);
}

bool QLLessonToolbars::validateTextToolbarWithTag(int tag)
{
    QLBaseState* state = mLesson.stateMachine()->currentState();
    return state != nullptr && state->validateTextToolbarWithTag(tag);
}

bool QLLessonToolbars::isToolbarWithTagActive(int tag)
{
    QLBaseState* state = mLesson.stateMachine()->currentState();
    return state != nullptr && state->isToolbarWithTagActive(tag);
}

// Returns true when the press switches the tool off. With the pen active and the toggle true,
// pressing the pen again makes the toggle false and the select tool active. A third press finds
// select active, so the toggle becomes true again. The pressed tool itself is not made active
// here; that is left to what follows the call.
bool QLLessonToolbars::toggleToolOnPress(int tag)
{
    QLLessonToolState& tools = mLesson.toolState();
    // Pressing another tool gives true whatever the old toggle was; only a repeated press of the
    // active tool flips it.
    tools.toolToggle = tools.activeTool != quint32(tag) || !tools.toolToggle;
    if (!tools.toolToggle)
        tools.activeTool = quint32(kSelectToolTag);
    return !tools.toolToggle;
}

void QLLessonToolbars::didSelectTextTool(QAbstractButton* sender, int tag)
{
    // Must come before the state's call, which can then read from toolToggle whether the tool was
    // switched on or off. The return value is not needed for that.
    toggleToolOnPress(tag);
    mLesson.stateMachine()->currentState()->didSelectTextTool(sender, tag);
    postToolSelectionChanged(tag);
}

void QLLessonToolbars::performDrawingToolbarActionForTag(int tag)
{
    // A second press of the eraser ends here, with select already active. For other tags the state
    // is called even when the press switched the tool off, and it can tell so from toolToggle.
    if (toggleToolOnPress(tag) && tag == kEraserTag)
        return;
    mLesson.stateMachine()->currentState()->performDrawingToolbarActionForTag(tag);
}

void QLLessonToolbars::sendPenToolActionWithPenType(int penTag)
{
    performDrawingToolbarActionForTag(penTag);
}

// Gives null without a toolbar controller, so a button returned from here also proves that the
// controller exists. The callers below rely on that and do not test it again.
QLToolbarButton* QLLessonToolbars::mainToolbarButtonWithTag(int tag) const
{
    QLToolbarController* toolbars = mLesson.lessonWindow().toolbarController();
    return toolbars != nullptr ? toolbars->mainToolbarController().toolbarButtonWithTag(tag) : nullptr;
}

void QLLessonToolbars::sendMainToolbarAction(int toolTag)
{
    // Only the tool and edit buttons have an action of their own.
    if (toolTag < QLMainToolbarController::kFirstToolTag || toolTag > QLMainToolbarController::kLastToolTag)
        return;
    // The press goes through the toolbar's own performAction, as with a real button, rather than
    // straight to performMainToolbarActionForTag.
    if (QLToolbarButton* button = mainToolbarButtonWithTag(toolTag))
        mLesson.lessonWindow().toolbarController()->mainToolbarController().performAction(button);
}

void QLLessonToolbars::sendPageActionWithPage(int pageTag)
{
    // The button is passed on as the sender, so without it no page is turned. Tags other than
    // previous and next do nothing.
    QLToolbarButton* control = mainToolbarButtonWithTag(pageTag);
    if (control == nullptr)
        return;
    if (pageTag == kPreviousPageTag)
        showPreviousPage(control);
    else if (pageTag == kNextPageTag)
        showNextPage(control);
}

void QLLessonToolbars::sendhubMenuButtonActionForDocument()
{
    if (QLToolbarButton* button = mainToolbarButtonWithTag(kHubMenuTag))
        mLesson.lessonWindow().toolbarController()->showToolbarFor(button);
}

// The active page, or null when a tool should not be forced on it because objects are selected
// there. With two objects selected the pen and text setters do nothing; with none they go ahead. A
// missing element layer counts as no selection.
QLCanvasDrawing* QLLessonToolbars::pageTakingTool() const
{
    QLDocumentRenderer* renderer = mLesson.canvasRenderer();
    QLCanvasDrawing* page = renderer != nullptr ? renderer->activeCanvasPage().get() : nullptr;
    const QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    return page == nullptr || (layer != nullptr && layer->selectionLists().countSelectedObjectsForGrouping() != 0) ? nullptr : page;
}

void QLLessonToolbars::setPenAsActiveTool()
{
    QLCanvasDrawing* page = pageTakingTool();
    if (page == nullptr)
        return;
    // The lesson and the page each hold an active tool and a drawing flag, and both pairs must be
    // set together or they would disagree. The page is given the value read back from the lesson.
    mLesson.setActiveTool(quint32(kBlackPenTag));
    page->setActiveTool(mLesson.activeTool());
    mLesson.setStrokeWidth(kPenWidth);
    // The previous width is set as well, so that going back to it keeps the pen's width instead of
    // an older one.
    mLesson.setPreviousStrokeWidth(kPenWidth);
    mLesson.toolState().isDrawingState = true;
    page->setIsDrawingState(true);
}

// Works like setPenAsActiveTool but leaves the stroke widths as they are.
void QLLessonToolbars::setTextAsActiveTool()
{
    QLCanvasDrawing* page = pageTakingTool();
    if (page == nullptr)
        return;
    mLesson.setActiveTool(quint32(kAutoResizingTextTag));
    page->setActiveTool(mLesson.activeTool());
    mLesson.toolState().isDrawingState = true;
    page->setIsDrawingState(true);
}

// Translates the lesson's alignment number into the tag of a text toolbar button: 2 gives the
// centre button, for example. Left serves for 0 and for values not listed.
int QLLessonToolbars::currentAlignment() const
{
    switch (mLesson.currentTextAlignment()) {
    case 1:
        return kTextAlignRightTag;
    case 2:
        return kTextAlignCentreTag;
    case 3:
        return kTextAlignJustifiedTag;
    default:
        return kTextAlignLeftTag;
    }
}

void QLLessonToolbars::setCurrentDocumentMode(int mode)
{
    mLesson.setCurrentDocumentMode(mode);
}

void QLLessonToolbars::setLockAspectRatio(bool lock)
{
    mLesson.toolState().lockAspectRatio = lock;
}

void QLLessonToolbars::setIsSidePanelFR(bool isFirstResponder)
{
    mLesson.toolState().isSidePanelFR = isFirstResponder;
}

bool QLLessonToolbars::isInInkMode() const
{
    return mLesson.handwriting().isInInkMode();
}

// Sets the lesson's flag alone; setPenAsActiveTool and setTextAsActiveTool also set the page's.
void QLLessonToolbars::setIsDrawingState(bool drawing)
{
    mLesson.toolState().isDrawingState = drawing;
}

// Tags are signed in the toolbars and unsigned in the lesson, hence the cast; a negative tag would
// turn into a very large number.
void QLLessonToolbars::setActiveTool(int tool)
{
    mLesson.setActiveTool(quint32(tool));
}

QWidget* QLLessonToolbars::sidePanelButton() const
{
    return mLesson.lessonWindow().sidePanelButton();
}

void QLLessonToolbars::setPreviousStrokeWidth(int width)
{
    mLesson.setPreviousStrokeWidth(width);
}

double QLLessonToolbars::opacity() const
{
    return mLesson.opacity();
}

void QLLessonToolbars::setOpacityValue(double opacity)
{
    mLesson.setOpacityValue(opacity);
}

void QLLessonToolbars::setPreviousFillColor(const std::optional<platform::Color>& colour)
{
    mLesson.setPreviousFillColor(colour);
}

void QLLessonToolbars::setPreviousStrokeColor(const std::optional<platform::Color>& colour)
{
    mLesson.setPreviousStrokeColor(colour);
}

void QLLessonToolbars::setPreviousTextFillColor(const std::optional<platform::Color>& colour)
{
    mLesson.setPreviousTextFillColor(colour);
}

void QLLessonToolbars::setPreviousTextStrokeColor(const std::optional<platform::Color>& colour)
{
    mLesson.setPreviousTextStrokeColor(colour);
}

void QLLessonToolbars::setIsEyeDropperSelected(bool selected)
{
    mLesson.setIsEyeDropperSelected(selected);
}

void QLLessonToolbars::setSelectedEyeDropperForControl(int control)
{
    mLesson.setESelectedEyeDropperForControl(control);
}

// The adapter stays owned by the lesson's media services, so the caller must not delete it.
QLMediaServiceAdopter* QLLessonToolbars::widgetServiceAdopter()
{
    return mLesson.media().widgetServiceAdopter();
}

QLMediaServiceAdopter* QLLessonToolbars::multimediaServiceAdopter()
{
    return mLesson.media().multimediaServiceAdopter();
}

bool QLLessonToolbars::isStoryBoardState() const
{
    return mLesson.isStoryBoardState();
}

QWidget* QLLessonToolbars::documentWindow() const
{
    return mLesson.documentWindow();
}

void QLLessonToolbars::cancelDelayedWindowOrderOut()
{
    mLesson.lessonWindow().cancelDelayedWindowOrderOut();
}

// Without an active element layer the media is dropped and the caller is not told; addFile does
// the same.
void QLLessonToolbars::addWidgetMedia(const QVariantMap& mediaInfo)
{
    if (QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer())
        layer->addWidgetMedia(mediaInfo, QPointF());
}

void QLLessonToolbars::addFile(const QString& path)
{
    if (QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer())
        layer->addFile(path, QPointF());
}

bool QLLessonToolbars::isWidgetToolBarActive() const
{
    QLToolbarController* toolbars = mLesson.lessonWindow().toolbarController();
    // The null test matters: with no toolbar open and no widget toolbar made, two null pointers
    // would compare equal and the answer would be true.
    return toolbars != nullptr && toolbars->currentToolbarController() != nullptr
           && toolbars->currentToolbarController() == toolbars->widgetToolbarController();
}

void QLLessonToolbars::acceleratorMenuDismissed()
{
    const QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    if (const QLDrawableRef selection = layer != nullptr ? layer->singleSelection() : nullptr) {
        // The flag is cleared before the refresh, so that the refresh already finds the menu gone.
        selection->setIsAcceleratorMenuDispalyed(false);
        selection->refresh();
    }
}

// Gives 0 without an element layer; otherwise the selection lists decide.
int QLLessonToolbars::selectionToolBarItemType() const
{
    const QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    return layer != nullptr ? layer->selectionLists().toolBarItemType() : 0;
}

// Gives 0 for no selection, 2 when the selected objects are all text, and 1 for anything else. Two
// text boxes give 2; a text box and a picture give 1.
int QLLessonToolbars::selectionColourKind() const
{
    const QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    if (layer == nullptr || layer->selectionLists().countSelectedObjectsForGrouping() == 0)
        return 0;
    // Takes the objects without regard to grouping, so that the test below looks at objects
    // themselves and not at a group as a whole.
    const QList<QLDrawableRef> objects = layer->selectionLists().selectedAvailableObjectsWithoutConsideringGrouping();
    // all_of is true for an empty list, so the list is tested first; an empty one then gives 1,
    // not 2.
    const bool allText = !objects.isEmpty()
        && std::all_of(objects.begin(), objects.end(), [](const QLDrawableRef& object) { return object->toolBarItemType() == 2; });
    return allText ? 2 : 1;
}

// Without an active element layer there are no objects, so the answer is false.
bool QLLessonToolbars::isObjectsHasEffect() const
{
    const QLElementDrawingLayer* layer = mLesson.lessonWindow().activeElementLayer();
    return layer != nullptr && layer->effects().isObjectsHasEffect();
}
