// The actions and effects toolbar follows the selection on its timer.

#include "ActionFixtures.h"
#include "canvas/CanvasFakes.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionArrangement.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/QLShapeGroup.h"
#include "effects/QLBehaviorController.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectsController.h"
#include "effects/QLEffectsSelectionRules.h"
#include "effects/QLEffectsToolbarController.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "support/WaitFor.h"
#include "uicontrols/QLButton.h"
#include "uicontrols/QLPopUpButton.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a one-page document whose active layer the tests select on, with the toolbar reading that
// selection through the fake document. The members that take an address come after what they point
// to: rules before its registration, and document before the two controllers and the toolbar. They
// are thus destroyed in the reverse order, while their targets still exist.
class EffectsToolbar : public testing::Test {
protected:
    void SetUp() override
    {
        auto page = QLCanvasDrawing::create(QSizeF(1000, 750));
        page->setUndoManager(undo);
        page->setDocument(&canvasDocument);
        // The bare pointer relies on the page keeping the layer, and on the renderer keeping the
        // page once this function's own reference is gone.
        layer = page->addNewLayer<QLElementDrawingToolLayer>().get();
        renderer.addCanvasPage(page);
        renderer.setActiveCanvasPage(page);
        // The fake document is filled in here because the renderer and the controllers are built
        // after it and themselves take its address.
        document.renderer = &renderer;
        document.behaviors = &behaviors;
        document.effects = &effects;
    }

    // Position and id come from the number of objects on the layer before this one is added. With
    // two there already, the new shape starts at x = 200 and is named id-2; a step of 50 and a
    // width of 40 leave a gap of 10.
    std::shared_ptr<QLDrawableShape> shape(int type = 15)
    {
        auto made = std::make_shared<QLDrawableShape>();
        made->setElementType(type);
        made->initWithRect(QRectF(100 + 50 * layer->countObjects(), 100, 40, 40));
        made->setElementID(QStringLiteral("id-%1").arg(layer->countObjects()));
        layer->addObject(made);
        return made;
    }

    static std::shared_ptr<QLShowHideAction> hideReveal(const QString& target)
    {
        auto action = std::make_shared<QLShowHideAction>();
        action->setTargetElementId(target);
        return action;
    }

    std::shared_ptr<platform::UndoManager> undo = pageUndoManager();
    FakeDocument canvasDocument;
    FakeActionDocument document;
    QLDocumentRenderer renderer;
    QLElementDrawingToolLayer* layer = nullptr;
    QLEffectsSelectionRules rules;
    RulesRegistration registration{&rules};
    QLBehaviorController behaviors{&document};
    QLEffectsController effects{&document};
    QLEffectsToolbarController toolbar{&document};
};

TEST_F(EffectsToolbar, TheControlsFollowTheSelection)
{
    // The expected state of both lists and their buttons. Index 0 is the row for no action or no
    // effect, and other rows have the number of the type, so an effect of type 4 expects row 4. In
    // these cases a button is on exactly where its list shows a row other than 0.
    struct Case {
        const char* name;
        std::function<void()> select;
        bool actionsOn, actionButtonOn;
        int actionIndex;
        bool effectsOn, effectButtonOn;
        int effectIndex;
    };
    // The cases share one layer and leave their shapes on it, so later shapes lie further right;
    // what separates the cases is the selection, which is cleared before each.
    const std::vector<Case> cases = {
        {"a shape with a page link",
         [this] {
             auto link = std::make_shared<QLLinkAction>();
             link->setActionType(3);
             link->setLinkedPageId(QStringLiteral("page"));
             auto one = shape();
             one->setBehavior(link);
             layer->addToSelection(one);
         },
         true, true, 3, true, false, 0},
        {"hide/reveal on one object, ids differing in case",
         [this] {
             // Two separate actions count as one shared action when their kind and target agree,
             // and the target is compared without regard to case.
             for (const char* id : {"TARGET-A", "target-a"}) {
                 auto one = shape();
                 one->setBehavior(hideReveal(QString::fromLatin1(id)));
                 layer->addToSelection(one);
             }
         },
         true, true, 2, true, false, 0},
        {"hide/reveal on different objects",
         [this] {
             // With two targets there is no common action to show or reopen, so the row falls back
             // to 0 and the button goes off. The list stays on, since a new action can still be
             // given to both.
             for (const char* id : {"target-a", "target-b"}) {
                 auto one = shape();
                 one->setBehavior(hideReveal(QString::fromLatin1(id)));
                 layer->addToSelection(one);
             }
         },
         true, false, 0, true, false, 0},
        {"a number line and a shape",
         [this] {
             // Type 31 takes neither actions nor effects, but the plain shape beside it takes
             // both, and one such object is enough to keep the lists on.
             layer->addToSelection(shape(31));
             layer->addToSelection(shape());
         },
         true, false, 0, true, false, 0},
        {"freehand strokes only",
         [this] {
             // Type 10 takes actions but no effects, so here the two lists differ.
             layer->addToSelection(shape(10));
             layer->addToSelection(shape(10));
         },
         true, false, 0, false, false, 0},
        {"a group with an effect",
         [this] {
             layer->addToSelection(shape());
             layer->addToSelection(shape());
             // Grouping takes two steps: the selected shapes are first held in a temporary group,
             // which is then made a lasting one. The selection is afterwards that single group, so
             // the effect is set on the group and not on its shapes.
             layer->arrangement().groupObjectsTemporarly();
             layer->arrangement().groupObjects();
             layer->singleSelection()->setEffect(QLEffect::effectWithType(4));
         },
         true, false, 0, true, true, 4},
        {"a plain shape", [this] { layer->addToSelection(shape()); }, true, false, 0, true, false, 0},
        {"a shape with an effect",
         [this] {
             auto one = shape();
             one->setEffect(QLEffect::effectWithType(1));
             layer->addToSelection(one);
         },
         true, false, 0, true, true, 1},
        {"play mode",
         [this] {
             auto one = shape();
             one->setEffect(QLEffect::effectWithType(1));
             layer->addToSelection(one);
             // The same selection as in the case before, so the mode alone accounts for everything
             // being off.
             document.mode = 1;
         },
         false, false, 0, false, false, 0},
        {"nothing selected", [] {}, false, false, 0, false, false, 0},
    };
    // This also starts the polling. The cases call the validation directly instead of waiting for
    // a tick.
    toolbar.view();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        layer->deselectAll();
        // The mode is put back before select runs, because the play mode case sets it there and
        // the next case must not inherit it.
        document.mode = 0;
        entry.select();
        toolbar.validateEffectsToolbarItems();
        EXPECT_EQ(toolbar.actionsPopUp()->isEnabled(), entry.actionsOn);
        EXPECT_EQ(toolbar.actionButton()->isEnabled(), entry.actionButtonOn);
        EXPECT_EQ(toolbar.actionsPopUp()->currentSelectedDataSourceIndex(), entry.actionIndex);
        EXPECT_EQ(toolbar.effectsPopUp()->isEnabled(), entry.effectsOn);
        EXPECT_EQ(toolbar.effectsButton()->isEnabled(), entry.effectButtonOn);
        EXPECT_EQ(toolbar.effectsPopUp()->currentSelectedDataSourceIndex(), entry.effectIndex);
    }
}

TEST_F(EffectsToolbar, TheActionButtonReopensTheSelectionsKind)
{
    auto link = std::make_shared<QLLinkAction>();
    link->setActionType(3);
    link->setLinkedPageId(QStringLiteral("page"));
    auto one = shape();
    one->setBehavior(link);
    layer->addToSelection(one);
    toolbar.validateEffectsToolbarItems();
    // The button takes no kind as an argument; it opens the dialog for the action the last
    // validation found, type 3 here, which the fake document records in its calls.
    toolbar.actionButtonClicked();
    EXPECT_EQ(document.calls, QStringList{QStringLiteral("action dialog 3")});
    // Ten rows are the nine action types and the row for none; fourteen are the thirteen effects
    // and the row for none.
    EXPECT_EQ(toolbar.actionsPopUp()->popUpButtonDataSource().size(), 10);
    EXPECT_EQ(toolbar.effectsPopUp()->popUpButtonDataSource().size(), 14);
}

TEST_F(EffectsToolbar, AfterADialogTheListsShowWhatTheSelectionHas)
{
    layer->addToSelection(shape());
    toolbar.validateEffectsToolbarItems();
    ModalSteps steps;
    // The step must be in place before a row is picked, because the pick runs the modal dialog and
    // returns after it has closed.
    steps.step = [](QWidget* window) { press(window, "cancelButton"); };
    // Stands for the user picking row 1. The list is then set from the selection and not from the
    // pick, so a cancelled dialog brings it back to row 0.
    toolbar.effectsPopUp()->popButtonSelectionDidChange(1);
    EXPECT_EQ(steps.runs, 1);
    EXPECT_EQ(toolbar.effectsPopUp()->currentSelectedDataSourceIndex(), 0) << "Cancel leaves no swirl";
    // This lesson's action dialogs give nothing.
    toolbar.actionsPopUp()->popButtonSelectionDidChange(2);
    EXPECT_EQ(document.calls, QStringList{QStringLiteral("action dialog 2")});
    EXPECT_EQ(toolbar.actionsPopUp()->currentSelectedDataSourceIndex(), 0);
}

TEST_F(EffectsToolbar, TicksThatFindNothingChangedTouchNoControlAndClosingStopsThem)
{
    layer->addToSelection(shape());
    toolbar.view();
    ASSERT_TRUE(toolbar.isPolling());
    // The count is taken after view(), which has already brought the controls in line with the
    // selected shape. Otherwise the first tick would add to it and the comparison below would
    // fail.
    const int changes = toolbar.controlChanges();
    int ticks = 0;
    // A second timer with the toolbar's own interval measures the waiting, so ten of its ticks
    // give the toolbar time for about as many polls.
    QTimer counter;
    QObject::connect(&counter, &QTimer::timeout, [&ticks] { ++ticks; });
    counter.start(QLEffectsToolbarController::kPollMilliseconds);
    EXPECT_TRUE(waitFor([&ticks] { return ticks >= 10; }));
    EXPECT_EQ(toolbar.controlChanges(), changes);
    layer->deselectAll();
    // Deselecting turns off both lists, yet the count rises by one: it counts updates, not single
    // controls.
    EXPECT_TRUE(waitFor([&] { return toolbar.controlChanges() == changes + 1; }));
    toolbar.stopPolling();
    EXPECT_FALSE(toolbar.isPolling());
}

}  // namespace
