/*
 * Checks the conversion between the effect or action held by a drawable shape and the element
 * models that stand for it in a lesson. Tests either read a hand-filled element into the shape
 * through the conversion, or write the shape to a new element and look at its texts. The table
 * tests do both in turn: write from one shape, read into a second, and compare the archived
 * bodies. The fixture holds the shape, the conversion and a fake current document whose path
 * decides how file links are resolved. The last test covers the registration that installs the
 * shared conversion.
 */
#include "EffectsRegistry.h"
#include "drawables/QLDrawableShape.h"
#include "effects/QLBlurEffects.h"
#include "effects/QLColourEffects.h"
#include "effects/QLDistortionEffects.h"
#include "effects/QLDropShadowEffect.h"
#include "effects/QLEffectsBehaviorConversion.h"
#include "effects/QLLinkAction.h"
#include "effects/QLTargetedActions.h"
#include "effects/QLToolAction.h"
#include "factory/FakeFactoryDocument.h"
#include "model/QLActionModels.h"
#include "model/QLBehaviors.h"
#include "model/QLEffectModels.h"
#include "model/QLMediaElements.h"
#include "model/QLWidget.h"

#include <gtest/gtest.h>

namespace {

// A fresh fixture is built for each test, so a changed path, effect or action does not reach the
// next one.
class BehaviorConversion : public testing::Test {
protected:
    void SetUp() override
    {
        // The document path matters only for its folder: file links are resolved against /Lessons,
        // and targets inside it are saved relative to it.
        shape->initWithRect(QRectF(0, 0, 40, 30));
        document.path = QStringLiteral("/Lessons/maths.lesson");
    }

    // The shape's effect written to a new element, which the fixture keeps.
    QLImage* writtenEffect()
    {
        // The raw pointers the tests take are good only while the fixture holds this element. A
        // second call replaces it, so a test must finish with the first result before it writes
        // again.
        effectElement = std::make_unique<QLImage>();
        conversion.setEffectProperties(*shape, *effectElement);
        return effectElement.get();
    }

    // The shape's action written to a new element, which the fixture keeps; the element's
    // "Behaviors" is never absent.
    QLWidget* writtenAction()
    {
        actionElement = std::make_unique<QLWidget>();
        conversion.setBehaviorsForElement(*shape, *actionElement);
        return actionElement.get();
    }

    // Runs the reading half on a single action. The element tree around it is local to the call,
    // so checks made afterwards must look at the shape's behaviour and not at the model passed in.
    void readAction(QLBehaviorModel* action) const
    {
        QLBehaviors behaviors;
        behaviors.setAction(action);
        conversion.updateActionForShape(*shape, behaviors);
    }

    QLEffectsBehaviorConversion conversion;
    std::shared_ptr<QLDrawableShape> shape = std::make_shared<QLDrawableShape>();
    // Must stay declared before current, which is built from it: members are constructed in this
    // order and destroyed in reverse, so the document outlives the object that refers to it.
    FakeFactoryDocument document;
    CurrentFakeDocument current{document};
    std::unique_ptr<QLImage> effectElement;
    std::unique_ptr<QLWidget> actionElement;
};

// The element counts brightness from -1 to 1 around zero while the effect uses 0 to 1, so reading
// gives (0.5 + 1) / 2 = 0.75 and writing gives 0.25 * 2 - 1 = -0.5. Contrast is passed through
// unscaled. Numbers are written with six decimals.
TEST_F(BehaviorConversion, BrightnessIsKeptInTheFilterForm)
{
    QLAdjustBrightnessContrastEffectModel model;
    model.getBrightness()->setText("0.5");
    conversion.updateEffectForShape(*shape, model);
    auto* effect = dynamic_cast<QLAdjustBrightnessContrastEffect*>(shape->effect());
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->brightness(), 0.75f);

    effect->setBrightness(0.25f);
    effect->setContrast(1.5f);
    const auto* written = dynamic_cast<QLAdjustBrightnessContrastEffectModel*>(writtenEffect()->getEffect());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getBrightness()->text(), "-0.500000");
    EXPECT_EQ(written->getContrast()->text(), "1.500000");
}

TEST_F(BehaviorConversion, ShadowColourAndAngleRoundTrip)
{
    QLDropShadowEffectModel model;
    // The alpha byte comes first: FF is full opacity, then 33, 66 and 99 are red, green and blue,
    // each divided by 255 in the colour.
    model.getColor()->setText("#FF336699");
    model.getAngle()->setText("45.0");
    conversion.updateEffectForShape(*shape, model);
    auto* shadow = dynamic_cast<QLDropShadowEffect*>(shape->effect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color(), platform::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f));
    EXPECT_FLOAT_EQ(shadow->angle(), 45);
    // A value the element leaves out reads as its default "0.0".
    EXPECT_FLOAT_EQ(shadow->distance(), 0);

    const auto* written = dynamic_cast<QLDropShadowEffectModel*>(writtenEffect()->getEffect());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getColor()->text(), "#FF336699");
    EXPECT_EQ(written->getAngle()->text(), "45.000000");
    EXPECT_EQ(written->getDistance()->text(), "0.000000");
}

// One row of the effect table: a type code and the element name that the conversion must write for
// it.
struct EffectElement {
    int type;
    const char* element;
};

// The base fixture already derives from testing::Test, so the parameter is mixed in with
// WithParamInterface; TestWithParam would bring in a second Test base.
class EffectTable : public BehaviorConversion, public testing::WithParamInterface<EffectElement> {};

TEST_P(EffectTable, WritesItsElementAndReadsTheSameEffectBack)
{
    auto effect = QLEffect::effectWithType(GetParam().type);
    // Settings get 3.5, 4.5 and so on, so two that were swapped on the way would show. Halves are
    // exact both as floats and in six decimals, which lets the bodies be compared for equality;
    // brightness too survives, as 3.5 is written as 6 and read as (6 + 1) / 2.
    for (int i = 0; i < effect->valueCount(); ++i)
        effect->value(i).set(3.5f + i);
    if (auto* coloured = dynamic_cast<QLEffectWithColour*>(effect.get()))
        coloured->setColor(platform::Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f));
    shape->setEffect(effect);
    const auto written = writtenEffect();
    ASSERT_NE(written->getEffect(), nullptr);
    EXPECT_EQ(written->getEffect()->name(), GetParam().element);

    // Reading goes into a second shape that has no effect yet, so what is found there can only
    // come from the element.
    auto other = std::make_shared<QLDrawableShape>();
    conversion.updateEffectForShape(*other, *written->getEffect());
    const auto* read = dynamic_cast<QLEffect*>(other->effect());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->archiveClassName(), effect->archiveClassName());
    EXPECT_EQ(read->effectType(), GetParam().type);
    // The archived body takes in the settings, their limits, the flag and any colour at once, so a
    // setting lost by either half of the conversion fails here.
    EXPECT_EQ(archivedBody(*read), archivedBody(*effect));
}

// Element names do not follow from the class names: type 2, a QLWaveEffect, is written as
// WaveWarpEffect, and type 4, a QLMosaicEffect, as PixelateEffect.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectTable,
    testing::Values(EffectElement{1, "SwirlEffect"}, EffectElement{2, "WaveWarpEffect"},
                    EffectElement{3, "RippleEffect"}, EffectElement{4, "PixelateEffect"},
                    EffectElement{5, "DropShadowEffect"}, EffectElement{6, "BlurEffect"},
                    EffectElement{7, "ZoomBlurEffect"}, EffectElement{8, "DirectionalBlurEffect"},
                    EffectElement{9, "ColourKeyEffect"}, EffectElement{10, "OldMovieEffect"},
                    EffectElement{11, "MonochromeEffect"}, EffectElement{12, "InvertColourEffect"},
                    EffectElement{13, "BrightnessContrastEffect"}));

TEST_F(BehaviorConversion, AnEffectNotOfItsTypesClassWritesNothing)
{
    auto swirl = std::make_shared<QLSwirlEffect>();
    // Code 5 belongs to the drop shadow, so code and class now disagree. The conversion must
    // notice this and leave the element without an effect, not read shadow settings from a swirl.
    swirl->setEffectType(5);
    shape->setEffect(swirl);
    EXPECT_EQ(writtenEffect()->getEffect(), nullptr);
}

// The hash exists only in the element: "#page-7" is held by the action as "page-7", and writing
// puts the hash back.
TEST_F(BehaviorConversion, PageLinkKeepsThePageIdAfterTheHash)
{
    auto* link = new QLLinkBehaviorModel();
    link->getLinkType()->setText("Internal");
    link->url()->setText("#page-7");
    readAction(link);
    auto* action = dynamic_cast<QLLinkAction*>(shape->behavior());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionType(), 3);
    EXPECT_EQ(action->linkedPageId(), QStringLiteral("page-7"));

    const auto* written = dynamic_cast<QLLinkBehaviorModel*>(writtenAction()->behaviors()->action());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getLinkType()->text(), "Internal");
    EXPECT_EQ(written->url()->text(), "#page-7");
}

TEST_F(BehaviorConversion, AFileLinkIsResolvedInTheLessonFolderAndSavedRelativeAgain)
{
    auto* link = new QLLinkBehaviorModel();
    link->getLinkType()->setText("ExternalFile");
    link->url()->setText("Notes/plan.pdf");
    readAction(link);
    auto* action = dynamic_cast<QLLinkAction*>(shape->behavior());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionType(), 6);
    // The folder of /Lessons/maths.lesson joined with Notes/plan.pdf; writing takes the same
    // folder off again.
    EXPECT_EQ(action->actionTarget(), QStringLiteral("/Lessons/Notes/plan.pdf"));

    const auto* written = dynamic_cast<QLLinkBehaviorModel*>(writtenAction()->behaviors()->action());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getLinkType()->text(), "ExternalFile");
    EXPECT_EQ(written->url()->text(), "Notes/plan.pdf");
    // The kind is written in the link type alone, and the second type text stays empty.
    EXPECT_EQ(written->typeAsString()->text(), "");
}

TEST_F(BehaviorConversion, WithoutALessonFileARelativeLinkStaysRelative)
{
    // With no path there is no folder to join, so the target must come through exactly as the
    // element has it.
    document.path.clear();
    auto* link = new QLLinkBehaviorModel();
    link->getLinkType()->setText("InternalFile");
    link->url()->setText("other.lesson");
    readAction(link);
    auto* action = dynamic_cast<QLLinkAction*>(shape->behavior());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionType(), 5);
    EXPECT_EQ(action->actionTarget(), QStringLiteral("other.lesson"));
}

// A row holds the two type texts of a link element and the action type they must lead to, with 0
// for a link that gives no action.
struct LinkKind {
    const char* type;
    const char* typeAsString;
    int code;
};

class LinkKinds : public BehaviorConversion, public testing::WithParamInterface<LinkKind> {};

TEST_P(LinkKinds, TypeAndTypeAsStringPickTheKind)
{
    auto* link = new QLLinkBehaviorModel();
    link->getLinkType()->setText(GetParam().type);
    link->setTypeAsString(new QLTypeAsString());
    link->typeAsString()->setText(GetParam().typeAsString);
    // The address is the same for all rows, so only the two type texts can make the outcome
    // differ.
    link->url()->setText("#x");
    readAction(link);
    // A missing action is counted as 0, which lets the unknown type "Mail" share the table with
    // the kinds that do make one.
    EXPECT_EQ(shape->behavior() ? shape->behavior()->actionType() : 0, GetParam().code);
}

// The second text refines the first only when they agree: Internal with InternalFile turns 3 into
// 5, and External with ExternalFile turns 4 into 6. Internal with ExternalFile do not match, so
// the first text decides and the result stays 3.
INSTANTIATE_TEST_SUITE_P(Table, LinkKinds,
                         testing::Values(LinkKind{"Internal", "", 3}, LinkKind{"Internal", "InternalFile", 5},
                                         LinkKind{"InternalFile", "", 5}, LinkKind{"External", "", 4},
                                         LinkKind{"External", "ExternalFile", 6}, LinkKind{"ExternalFile", "", 6},
                                         LinkKind{"Internal", "ExternalFile", 3}, LinkKind{"Mail", "", 0}));

TEST_F(BehaviorConversion, ToolNamesIgnoreCase)
{
    auto* tool = new QLTool();
    tool->getToolType()->setText("readwithme");
    readAction(tool);
    auto* action = dynamic_cast<QLToolAction*>(shape->behavior());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->toolModeActionType(), 16);

    // A mode of 0 still writes a tool element, but with empty text, so the action is not dropped
    // from the file.
    action->setToolModeActionType(0);
    const auto* written = dynamic_cast<QLTool*>(writtenAction()->behaviors()->action());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->getToolType()->text(), "");
}

TEST_F(BehaviorConversion, AnOrderOutsideTheTableGivesNoAction)
{
    // The shape starts with an action, so finding none afterwards proves that an unknown order
    // removes the old one and does not merely leave the shape as it was.
    shape->setBehavior(QLBehavior::behaviorWithType(2));
    auto* order = new QLObjectOrder();
    order->order()->setText("Top");
    readAction(order);
    EXPECT_EQ(shape->behavior(), nullptr);
}

TEST_F(BehaviorConversion, TargetsAreCopiedAndTheActionBelongsToTheObject)
{
    auto* order = new QLObjectOrder();
    order->order()->setText("Bottom");
    order->target()->setText("00000000-0000-0000-0000-000000000000");
    readAction(order);
    auto* action = dynamic_cast<QLObjectOrderAction*>(shape->behavior());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionType(), 8);
    EXPECT_EQ(action->targetElementId(), QLTargetedAction::kSelfTargetId);
    // The reader must also tie the new action to the shape it was read for, since the element
    // itself names only the target.
    EXPECT_EQ(action->currentElement(), shape);
}

// Type codes and element names are not one to one here, so the name alone cannot tell which action
// was written.
struct ActionElement {
    int type;
    const char* element;
};

class ActionTable : public BehaviorConversion, public testing::WithParamInterface<ActionElement> {};

TEST_P(ActionTable, WritesItsElementAndReadsTheSameActionBack)
{
    auto action = QLBehavior::behaviorWithType(GetParam().type);
    // Each cast fills in the data that its class carries, so that the comparison at the end works
    // on set values; an action that fits none of them goes through with its defaults.
    if (auto* targeted = dynamic_cast<QLTargetedAction*>(action.get()))
        targeted->setTargetElementId("target-id");
    // Type 3 links to a page and the other link types to a target. The path lies in the fixture's
    // lesson folder, so a target saved relative to it resolves to the same path when read.
    if (auto* link = dynamic_cast<QLLinkAction*>(action.get()))
        GetParam().type == 3 ? link->setLinkedPageId("page-id") : link->setActionTarget("/Lessons/file.pdf");
    if (auto* tool = dynamic_cast<QLToolAction*>(action.get()))
        tool->setToolModeActionType(6);
    shape->setBehavior(action);
    const auto written = writtenAction();
    ASSERT_NE(written->behaviors()->action(), nullptr);
    EXPECT_EQ(written->behaviors()->action()->name(), GetParam().element);

    auto other = std::make_shared<QLDrawableShape>();
    conversion.updateActionForShape(*other, *written->behaviors());
    const auto* read = dynamic_cast<QLBehavior*>(other->behavior());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->actionType(), GetParam().type);
    QCborMap readBody = archivedBody(*read);
    QCborMap writtenBody = archivedBody(*action);
    // The two actions sit on different shapes, so this entry cannot be expected to match and is
    // taken out of both bodies before they are compared.
    readBody.remove(QStringLiteral("currentElement"));
    writtenBody.remove(QStringLiteral("currentElement"));
    EXPECT_EQ(readBody, writtenBody);
}

// Types 3 to 6 share the Link element and 8 and 9 share ObjectOrder. For these the action type
// checked after reading shows that the element's texts carry the difference.
INSTANTIATE_TEST_SUITE_P(Table, ActionTable,
                         testing::Values(ActionElement{1, "EnableDisableEffect"}, ActionElement{2, "ShowHide"},
                                         ActionElement{3, "Link"}, ActionElement{4, "Link"}, ActionElement{5, "Link"},
                                         ActionElement{6, "Link"}, ActionElement{7, "Tool"},
                                         ActionElement{8, "ObjectOrder"}, ActionElement{9, "ObjectOrder"}));

// Here the absence of an action is shown by an empty "Behaviors", so callers may use behaviors()
// without a null check but must check action().
TEST_F(BehaviorConversion, AnObjectWithoutAnActionWritesAnEmptyBehaviors)
{
    const auto written = writtenAction();
    ASSERT_NE(written->behaviors(), nullptr);
    EXPECT_EQ(written->behaviors()->action(), nullptr);
}

TEST_F(BehaviorConversion, AnActionNotOfItsTypesClassWritesAnEmptyBehaviors)
{
    auto link = std::make_shared<QLLinkAction>();
    // Code 2 belongs to the action written as ShowHide, not to a link, so the mismatch is treated
    // like a shape with no action.
    link->setActionType(2);
    shape->setBehavior(link);
    EXPECT_EQ(writtenAction()->behaviors()->action(), nullptr);
}

TEST(EffectsRegistration, RegistersTheClassesAndTheConversion)
{
    platform::ArchiveRegistry registry;
    registerEffectsSubsystem(registry);
    EXPECT_NE(dynamic_cast<QLEffectsBehaviorConversion*>(QLBehaviorConversion::shared()), nullptr);
    EXPECT_TRUE(registry.makeObject("QLSwirlEffect"));
    EXPECT_TRUE(registry.makeObject("QLObjectOrderAction"));
    // The shared conversion outlives the test, so it is cleared for the tests that run later in
    // the process. The checks above are EXPECT and not ASSERT, so this line is reached even when
    // one fails.
    QLBehaviorConversion::setShared(nullptr);
}

}  // namespace
