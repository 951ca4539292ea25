// Effects and actions of lesson elements through the page factory and the registered
// conversion.

#include "EffectsRegistry.h"
#include "effects/QLActionConversionTable.h"
#include "effects/QLBehavior.h"
#include "effects/QLEffect.h"
#include "effects/QLEffectConversionTable.h"
#include "effects/QLEffectsBehaviorConversion.h"
#include "factory/FakeFactoryDocument.h"
#include "factory/PageFactoryFixture.h"
#include "model/QLBehaviorModel.h"
#include "model/QLBehaviors.h"
#include "model/QLEffectModel.h"
#include "model/QLMediaElements.h"
#include "model/QLSource.h"
#include "model/QLWidget.h"

#include <gtest/gtest.h>

namespace {

// Registers the effects subsystem before each test, so that the page factory can turn the effects
// and actions of model elements into those of drawables and back.
class LessonEffects : public testing::Test {
protected:
    void SetUp() override
    {
        registerEffectsSubsystem(registry);
        document.path = QStringLiteral("/Lessons/maths.lesson");
    }
    // The shared conversion outlives a single test, so it is cleared here and does not reach tests
    // that expect none.
    void TearDown() override { QLBehaviorConversion::setShared(nullptr); }

    // The element's action as the table writes the new action of the type.
    static void giveAction(QLElementWithBehaviors& element, int type)
    {
        element.behaviors()->setAction(QLActionConversionTable::modelFromAction(*QLBehavior::behaviorWithType(type),
                                                                                QString()));
    }

    // The cast is unchecked: the element must be non-null and of a class derived from
    // QLElementWithBehaviors, as the rectangles here are.
    static const QLBehaviorModel* actionOf(const QLElement* element)
    {
        return static_cast<const QLElementWithBehaviors*>(element)->behaviors()->action();
    }

    platform::ArchiveRegistry registry;
    FakeFactoryDocument document;
    CurrentFakeDocument current{document};
};

TEST_F(LessonEffects, EveryEffectOpensOnAShapeAndSavesAgain)
{
    // Each type makes the full trip: a new effect is turned into its model, read onto a shape, and
    // written back to a model. The type is compared on the shape and the name on the written
    // model; parameters are not compared.
    for (int type = 1; type <= 13; ++type) {
        auto rectangle = modelRectangle(10, 20, 100, 50);
        const auto effect = QLEffect::effectWithType(type);
        ASSERT_TRUE(rectangle->setEffect(QLEffectConversionTable::modelFromEffect(*effect)));
        // A missing shape ends the test here, since the checks that follow dereference it.
        const auto shape = readShape(*rectangle);
        ASSERT_TRUE(shape);
        ASSERT_NE(shape->effect(), nullptr) << type;
        EXPECT_EQ(shape->effect()->effectType(), type);

        // The written element is held by a bare pointer, so the output object stays in scope until
        // the last check on it.
        ModelOutput out;
        const auto* written = static_cast<const QLPageObject*>(out.write(*shape));
        ASSERT_NE(written->getEffect(), nullptr) << type;
        EXPECT_EQ(written->getEffect()->name(), rectangle->getEffect()->name());
    }
}

TEST_F(LessonEffects, EveryActionOpensOnAShapeAndSavesAgain)
{
    // The same trip for the nine action types, with the model action produced by the conversion
    // table itself. An action type that the table or the reader does not know shows up as a null
    // action with its number in the message.
    for (int type = 1; type <= 9; ++type) {
        auto rectangle = modelRectangle(10, 20, 100, 50);
        giveAction(*rectangle, type);
        const auto shape = readShape(*rectangle);
        ASSERT_TRUE(shape);
        ASSERT_NE(shape->behavior(), nullptr) << type;
        EXPECT_EQ(shape->behavior()->actionType(), type);

        ModelOutput out;
        const QLBehaviorModel* written = actionOf(out.write(*shape));
        ASSERT_NE(written, nullptr) << type;
        // The action given at the start is still on the source rectangle, so its name serves as
        // the expected value.
        EXPECT_EQ(written->name(), actionOf(rectangle.get())->name());
    }
}

TEST_F(LessonEffects, FlashAndWidgetActionsAreRead)
{
    // These two element kinds are passed straight to the page factory instead of through
    // readShape. They carry different action types, 2 and 7, so a result that ignored the
    // element's own action could not pass both checks.
    QLFlash flash;
    placeElement(flash, 30, 40, 120, 80);
    flash.source()->setPath("/media/movie.swf");
    giveAction(flash, 2);
    QLWidget widget;
    placeElement(widget, 30, 40, 120, 80);
    widget.source()->setPath("clock-widget");
    giveAction(widget, 7);

    const auto flashObject = QLPageFactory::parseElement(flash, nullptr, QRectF());
    const auto widgetObject = QLPageFactory::parseElement(widget, nullptr, QRectF());
    // Both results are checked before either is used, because the lines below dereference them.
    ASSERT_TRUE(flashObject && widgetObject);
    ASSERT_NE(flashObject->behavior(), nullptr);
    EXPECT_EQ(flashObject->behavior()->actionType(), 2);
    ASSERT_NE(widgetObject->behavior(), nullptr);
    EXPECT_EQ(widgetObject->behavior()->actionType(), 7);
}

}  // namespace
