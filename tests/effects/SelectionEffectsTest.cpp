/*
 * Checks how a layer applies actions and effects to its selected objects and what it reports as
 * common to them. The tests put shapes of chosen element types on one layer, select them through
 * the fixture's helper and then call the layer's effects(). Which types take an action or an
 * effect is decided by a rules object that is shared across the process, so the fixture installs
 * it at the start and withdraws it at the end. Setting an effect or action directly on a shape
 * goes round those rules, which some tests use to prepare a state.
 */
#include "canvas/QLCanvasDocument.h"
#include "canvas/QLCanvasDrawing.h"
#include "canvas/QLElementDrawingToolLayer.h"
#include "canvas/QLSelectionEffects.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectsSelectionRules.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "platform/UndoManager.h"

#include <gtest/gtest.h>

namespace {

// Drops the change counts, so the page can report edits without a real document behind it.
struct Lesson : QLCanvasDocument {
    void updateChangeCount(int) override {}
};

// The layer finds the rules through a shared pointer to this fixture's member. The destructor's
// body clears that pointer before the member is destroyed, so it never outlives what it points to.
class SelectionEffects : public testing::Test {
protected:
    SelectionEffects()
    {
        page->setUndoManager(undo);
        undo->setLevelsOfUndo(32);
        page->setDocument(&lesson);
        layer = page->addNewLayer<QLElementDrawingToolLayer>();
        QLSelectionEffectRules::setShared(&rules);
    }
    ~SelectionEffects() override { QLSelectionEffectRules::setShared(nullptr); }

    // Shapes stand 60 apart and are 50 wide, so the third starts at x = 130. With an empty id the
    // shape keeps the one it already has.
    std::shared_ptr<QLDrawableShape> addShape(int type = 15, const QString& id = QString())
    {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(type);
        shape->initWithRect(QRectF(10 + 60 * layer->countObjects(), 10, 50, 50));
        if (!id.isEmpty())
            shape->setElementID(id);
        layer->addObject(shape);
        return shape;
    }
    // A single object becomes the selection itself, while several are first joined in a temporary
    // group that is then selected. Both forms therefore get tested through the same helper.
    // Callers pass at least one object.
    void select(const QList<QLDrawableRef>& objects)
    {
        layer->deselectAll();
        if (objects.size() == 1)
            layer->replaceSelection(objects.first());
        else
            layer->replaceSelection(layer->createAndAddTempGroupWithObjects(objects));
    }
    static std::shared_ptr<QLElementEffect> effect(int type) { return QLEffect::effectWithType(type); }

    // Declared before the page, which holds its address, so that it is destroyed after it.
    Lesson lesson;
    std::shared_ptr<QLCanvasDrawing> page = QLCanvasDrawing::create(QSizeF(1024, 768));
    std::shared_ptr<platform::UndoManager> undo = std::make_shared<platform::UndoManager>();
    std::shared_ptr<QLElementDrawingToolLayer> layer;
    QLEffectsSelectionRules rules;
};

// Taking away a hide action must not leave its target invisible for good. One action points to
// another object, by an id that differs in case, and one points to its own carrier.
TEST_F(SelectionEffects, RemovingAHideActionBringsTheHiddenObjectBackFirst)
{
    const auto hidden = addShape(15, QStringLiteral("AB12"));
    hidden->setOpacityValue(0);
    const auto carrier = addShape();
    auto hide = std::make_shared<QLShowHideAction>();
    hide->setTargetElementId(QStringLiteral("ab12"));
    hide->setCurrentElement(carrier);
    carrier->setBehavior(hide);
    const auto self = addShape();
    self->setOpacityValue(0);
    auto hideSelf = std::make_shared<QLShowHideAction>();
    // This id stands for the carrier, so the object meant can be found only through the current
    // element set on the next line.
    hideSelf->setTargetElementId(QLTargetedAction::kSelfTargetId);
    hideSelf->setCurrentElement(self);
    self->setBehavior(hideSelf);
    // The object hidden by the first action is not selected; it has to be found by its id.
    select({carrier, self});
    // A null action means removal. The opacity of both targets goes from 0 back to 1 and both
    // carriers lose their action.
    layer->effects().applyBehaviorToSelectedObjects(nullptr);
    EXPECT_EQ(hidden->opacity(), 1.0);
    EXPECT_EQ(self->opacity(), 1.0);
    EXPECT_EQ(carrier->behavior(), nullptr);
    EXPECT_EQ(self->behavior(), nullptr);
}

TEST_F(SelectionEffects, ActionsAndEffectsGoToTheObjectsThatTakeThem)
{
    struct Case {
        int type;
        bool takesEffect;
        bool takesAction;
    };
    // The types cover the four combinations: 15 takes both, 10 and 33 an action only, 52 an effect
    // only, and 29, 31 and 53 neither. The objects are made in the same order, so index i links an
    // object to its row.
    const Case cases[] = {{15, true, true},   {10, false, true}, {29, false, false}, {31, false, false},
                          {33, false, true},  {52, true, false}, {53, false, false}};
    QList<QLDrawableRef> objects;
    for (const Case& c : cases)
        objects.append(addShape(c.type));
    select(objects);
    auto link = std::make_shared<QLLinkAction>();
    link->setActionType(4);
    link->setActionTarget(QStringLiteral("https://example.org"));
    // Both calls go to the whole mixed selection at once. Objects that do not take the action or
    // effect are passed over and do not stop the others from getting it.
    layer->effects().applyBehaviorToSelectedObjects(link.get());
    layer->effects().applyEffectToSelectedObjects(*effect(3));
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QLDrawableElement& object = *objects.at(i);
        EXPECT_EQ(object.behavior() != nullptr, cases[i].takesAction) << cases[i].type;
        // An object that takes the action gets one of its own, not the object passed in, so a
        // later change to one does not reach the others.
        EXPECT_NE(object.behavior(), link.get()) << cases[i].type;
        EXPECT_EQ(object.hasEffect(), cases[i].takesEffect) << cases[i].type;
    }
}

TEST_F(SelectionEffects, DifferingEffectsGiveNone)
{
    const auto first = addShape();
    const auto second = addShape();
    first->setEffect(effect(3));
    second->setEffect(effect(5));
    select({first, second});
    // Types 3 and 5 have nothing in common to show, so the answer is null although both shapes
    // have an effect.
    EXPECT_EQ(layer->effects().getEffectOfSelectedObjects(), nullptr);
    second->setEffect(effect(3));
    // Effects set by separate calls count as the same when they match, and the one returned
    // belongs to the first object. The selection is not renewed here: the answer is worked out
    // from its present state.
    EXPECT_EQ(layer->effects().getEffectOfSelectedObjects(), first->effect());
    EXPECT_TRUE(layer->effects().isObjectsHasEffect());
}

TEST_F(SelectionEffects, WidgetsOnlyOrNoEffectGiveNone)
{
    const auto label = addShape(33);
    // The effect is set directly on the label, past the rules, which give type 33 none. The query
    // has to ignore it all the same.
    label->setEffect(effect(3));
    select({label});
    EXPECT_EQ(layer->effects().getEffectOfSelectedObjects(), nullptr);
    const auto plain = addShape();
    select({plain});
    EXPECT_EQ(layer->effects().getEffectOfSelectedObjects(), nullptr);
    EXPECT_FALSE(layer->effects().isObjectsHasEffect());
}

TEST_F(SelectionEffects, TheSharedActionNeedsTheSameKindAndTarget)
{
    struct Case {
        const char* first;
        const char* second;
        bool shared;
    };
    // Both rows use the same kind of action, so the target alone decides: abc and ABC agree, abc
    // and def do not.
    const Case cases[] = {{"abc", "ABC", true}, {"abc", "def", false}};
    for (const Case& c : cases) {
        const auto a = addShape();
        const auto b = addShape();
        for (const auto& [object, target] : {std::pair{a, c.first}, std::pair{b, c.second}}) {
            auto order = std::make_shared<QLObjectOrderAction>();
            order->setTargetElementId(QString::fromLatin1(target));
            object->setBehavior(order);
        }
        select({a, b});
        EXPECT_EQ(layer->effects().getActionOfSelectedObjects() != nullptr, c.shared) << c.second;
        // This holds for both rows, since it asks whether an action is present and not whether it
        // is common to the objects.
        EXPECT_TRUE(layer->effects().selectionContainsObjectsWithBehavior());
    }
    const auto a = addShape();
    const auto b = addShape();
    auto tool = std::make_shared<QLToolAction>();
    tool->setActionType(7);
    tool->setToolModeActionType(3);
    a->setBehavior(tool);
    // The copy is a different object with the same values, so the match is made by content. The
    // result is the action of the first object.
    b->setBehavior(tool->copy());
    select({a, b});
    EXPECT_EQ(layer->effects().getActionOfSelectedObjects(), a->behavior());
    // One object without an action is enough to leave nothing in common.
    select({a, addShape()});
    EXPECT_EQ(layer->effects().getActionOfSelectedObjects(), nullptr);
}

}  // namespace
