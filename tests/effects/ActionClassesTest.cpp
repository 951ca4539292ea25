/*
 * Checks the actions an element can carry: which class a type code makes, how targets and copies
 * behave, and what the archive holds. behaviorWithType() makes an action from its code, and
 * setCurrentElement() and setTargetElementId() follow, since a new action knows no element. Tool
 * codes have a second form as names, and the archive uses the name. The archive tests look at the
 * raw CBOR body or decode it again, alone or inside a shape.
 */
#include "EffectsRegistry.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "platform/KeyedUnarchiver.h"

#include <gtest/gtest.h>

namespace {

struct ActionClass {
    int type;
    const char* className;
};

// Runs the test below once for each row of the table given to INSTANTIATE_TEST_SUITE_P.
class BehaviorWithType : public testing::TestWithParam<ActionClass> {};

TEST_P(BehaviorWithType, MakesTheKindWithTheTypeCode)
{
    const auto behavior = QLBehavior::behaviorWithType(GetParam().type);
    ASSERT_TRUE(behavior);
    EXPECT_EQ(behavior->archiveClassName(), QString::fromLatin1(GetParam().className));
    // Several codes share a class, so the action has to remember the code it was made with.
    EXPECT_EQ(behavior->actionType(), GetParam().type);
    EXPECT_FALSE(behavior->currentElement());
}

INSTANTIATE_TEST_SUITE_P(Table, BehaviorWithType,
                         testing::Values(ActionClass{1, "QLEffectsAction"}, ActionClass{2, "QLShowHideAction"},
                                         ActionClass{3, "QLLinkAction"}, ActionClass{4, "QLLinkAction"},
                                         ActionClass{5, "QLLinkAction"}, ActionClass{6, "QLLinkAction"},
                                         ActionClass{7, "QLToolAction"}, ActionClass{8, "QLObjectOrderAction"},
                                         ActionClass{9, "QLObjectOrderAction"}));

TEST(ActionClasses, CodesOutsideTheTableMakeNoAction)
{
    // The table runs from 1 to 9, so 0 and 10 are the nearest codes outside it.
    EXPECT_FALSE(QLBehavior::behaviorWithType(0));
    EXPECT_FALSE(QLBehavior::behaviorWithType(10));
    EXPECT_FALSE(QLBehavior::behaviorWithType(-3));
}

TEST(ActionClasses, PlainKindsStartWithTheirOwnTypesAndEmptyTargets)
{
    EXPECT_EQ(QLShowHideAction().actionType(), 2);
    // Constructed directly, this kind starts with 9, though the table makes it for 8 as well; the
    // effects and link kinds start with 0, which is no code of the table.
    EXPECT_EQ(QLObjectOrderAction().actionType(), 9);
    EXPECT_EQ(QLEffectsAction().actionType(), 0);
    EXPECT_EQ(QLLinkAction().actionType(), 0);
    EXPECT_TRUE(QLEffectsAction().targetElementId().isNull());
    EXPECT_TRUE(QLLinkAction().actionTarget().isNull());
    EXPECT_EQ(QLToolAction().toolModeActionType(), 0);
}

TEST(ActionClasses, ACopyRefersToTheSameObjectAndKeepsItsOwnTarget)
{
    auto shape = std::make_shared<QLDrawableShape>();
    const auto order = std::static_pointer_cast<QLObjectOrderAction>(QLBehavior::behaviorWithType(8));
    order->setCurrentElement(shape);
    order->setTargetElementId("a-target");

    const auto copy = std::dynamic_pointer_cast<QLObjectOrderAction>(order->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->actionType(), 8);
    // The copy shares the element by reference but has its own target string, so the change below
    // leaves the source alone.
    EXPECT_EQ(copy->currentElement(), shape);
    copy->setTargetElementId("another");
    EXPECT_EQ(order->targetElementId(), QStringLiteral("a-target"));
}

TEST(ActionClasses, AHideRevealActionTargetsItselfOnlyWithoutATargetOverItsHiddenObject)
{
    struct Case {
        const char* target;
        double opacity;
        bool self;
    };
    // Target and opacity both count: the third row fails because at 0.5 the object still shows,
    // the fourth because it names another object although its own is hidden.
    const Case cases[] = {{"00000000-0000-0000-0000-000000000000", 0.0, true},
                          {"", 0.0, true},
                          {"00000000-0000-0000-0000-000000000000", 0.5, false},
                          {"5f0c-another-object", 0.0, false}};
    for (const Case& c : cases) {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setOpacityValue(c.opacity);
        QLShowHideAction action;
        action.setTargetElementId(QString::fromLatin1(c.target));
        // Without a current element there is no opacity to look at, so the answer is false.
        EXPECT_FALSE(action.isSelfTargetElement()) << "without its object";
        action.setCurrentElement(shape);
        EXPECT_EQ(action.isSelfTargetElement(), c.self) << c.target << " " << c.opacity;
    }
    auto hidden = std::make_shared<QLDrawableShape>();
    hidden->setOpacityValue(0.0);
    const auto order = QLBehavior::behaviorWithType(8);
    order->setCurrentElement(hidden);
    // A hidden object and no target set are not enough here: an order action does not target
    // itself.
    EXPECT_FALSE(order->isSelfTargetElement());
}

TEST(ActionClasses, RunningWithoutItsTargetFails)
{
    auto shape = std::make_shared<QLDrawableShape>();
    const auto action = std::dynamic_pointer_cast<QLEffectsAction>(QLBehavior::behaviorWithType(1));
    ASSERT_NE(action, nullptr);
    action->setTargetElementId(QStringLiteral("not-on-any-page"));
    action->setCurrentElement(shape);
    // The shape sits on no page, so the id cannot be found and the run reports 0.
    EXPECT_EQ(action->executeAction(), 0);
}

TEST(ToolNames, EveryCodeHasItsNameAndBack)
{
    // Listed in code order from 1, hence names[code - 1]: code 3 is RedPen. Archives hold these
    // names, so after a rename, archives written with the former name would read as no tool.
    const char* names[] = {"Select",          "BlackPen",    "RedPen",        "BluePen",
                           "GreenPen",        "YellowHighlighter", "GreenHighlighter", "CreateText",
                           "HandwritingMode", "StraightLine", "SquareShape",  "TriangleShape",
                           "CircleShape",     "ClozeMode",   "TextToSpeechMode", "ReadWithMe"};
    for (int code = 1; code <= 16; ++code) {
        EXPECT_EQ(QLToolAction::getToolModeActionTypeStringForType(code), QString::fromLatin1(names[code - 1]));
        EXPECT_EQ(QLToolAction::getToolModeActionTypeForString(QString::fromLatin1(names[code - 1])), code);
    }
}

TEST(ToolNames, NamesIgnoreCaseAndUnknownOnesAreNone)
{
    EXPECT_EQ(QLToolAction::getToolModeActionTypeForString("readwithme"), 16);
    EXPECT_EQ(QLToolAction::getToolModeActionTypeForString("READWITHME"), 16);
    EXPECT_EQ(QLToolAction::getToolModeActionTypeForString("Eraser"), 0);
    EXPECT_EQ(QLToolAction::getToolModeActionTypeForString(QString()), 0);
    EXPECT_EQ(QLToolAction::getToolModeActionTypeStringForType(17), QStringLiteral(""));
    EXPECT_EQ(QLToolAction::getToolModeActionTypeStringForType(0), QStringLiteral(""));
}

TEST(ActionArchive, KindsWriteTheirKeysAfterTheType)
{
    QLShowHideAction hide;
    hide.setTargetElementId("target");
    QCborMap body = archivedBody(hide);
    EXPECT_EQ(body.value(QStringLiteral("actionType")).toInteger(), 2);
    EXPECT_EQ(body.value(QStringLiteral("targetElementID")).toString(), QStringLiteral("target"));

    QLLinkAction link;
    link.setActionType(3);
    link.setLinkedPageId("page-1");
    link.setActionTarget("0");
    body = archivedBody(link);
    EXPECT_EQ(body.value(QStringLiteral("pageId")).toString(), QStringLiteral("page-1"));
    EXPECT_EQ(body.value(QStringLiteral("actionTarget")).toString(), QStringLiteral("0"));

    QLToolAction tool;
    tool.setToolModeActionType(16);
    // Code 16 is stored as its name, not as a number.
    EXPECT_EQ(archivedBody(tool).value(QStringLiteral("selectedTool")).toString(), QStringLiteral("ReadWithMe"));
}

TEST(ActionArchive, AnActionInItsObjectComesBackWithTheArchivedTypeAndItsObject)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(0, 0, 20, 20));
    const auto order = std::static_pointer_cast<QLObjectOrderAction>(QLBehavior::behaviorWithType(8));
    order->setTargetElementId("target");
    order->setCurrentElement(shape);
    shape->setBehavior(order);

    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableShape>(
        effectsRegistry(), platform::KeyedArchiver::archivedData(effectsRegistry(), *shape));
    ASSERT_TRUE(decoded);
    const auto* action = dynamic_cast<QLObjectOrderAction*>(decoded->behavior());
    ASSERT_NE(action, nullptr);
    // Type 8 differs from the 9 the constructor sets, so it shows that the archived type was read.
    EXPECT_EQ(action->actionType(), 8);
    EXPECT_EQ(action->targetElementId(), QStringLiteral("target"));
    // The decoded action must point to the decoded shape, not to the original or to a second copy.
    EXPECT_EQ(action->currentElement(), decoded);
}

TEST(ActionArchive, AToolNameOutsideTheTableReadsAsNoTool)
{
    QLToolAction tool;
    tool.setToolModeActionType(3);
    QByteArray data = platform::KeyedArchiver::archivedData(effectsRegistry(), tool);
    // Both names have six letters, so the CBOR length prefix stays right and the data still
    // parses; just the name is unknown.
    data.replace("RedPen", "Rubber");
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLToolAction>(effectsRegistry(), data);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->toolModeActionType(), 0);
}

}  // namespace
