/*
 * Tests the keyed values a shape carries, from plain numbers, strings and colours to gradient
 * points. It covers reading absent keys, the change notification sent on storing, gradient points
 * that travel with the shape, and survival through archiving and copying. The shapes stand alone,
 * without a layer or page.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawableNotifications.h"
#include "drawables/QLDrawableShape.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"
#include "platform/NotificationCenter.h"

#include <gtest/gtest.h>

namespace {

// Subtracts half of the fixed 100 by 50 size, so the argument is the centre and not the corner.
std::shared_ptr<QLDrawableShape> boxAt(QPointF centre)
{
    auto shape = std::make_shared<QLDrawableShape>();
    shape->initWithRect(QRectF(centre - QPointF(50, 25), QSizeF(100, 50)));
    return shape;
}

// Allows a small tolerance, because the points may pick up rounding on their way through the
// shape's geometry.
void expectPoint(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

TEST(Metadata, ReadingWithoutMetadataGivesZerosAndStoresNothing)
{
    const auto shape = boxAt(QPointF(100, 100));
    EXPECT_FALSE(shape->metadataObjectForKey("colour").isValid());
    EXPECT_TRUE(shape->stringForKey("name").isNull());
    EXPECT_FALSE(shape->colourForKey("colour").has_value());
    EXPECT_EQ(shape->intValueForKey("count"), 0);
    EXPECT_EQ(shape->floatValueForKey("ratio"), 0.0f);
    EXPECT_EQ(shape->gradientStartRadius(), 0.0f);
    // Asked after the reads above, so a getter that stored its default would be caught here.
    EXPECT_FALSE(shape->hasMetadataForKey("count"));
    EXPECT_TRUE(shape->userInfo().isEmpty());
}

TEST(Metadata, StoringRefreshesAndRemovingDoesNot)
{
    const auto shape = boxAt(QPointF(100, 100));
    int changes = 0;
    // The token is kept in a local for the whole test so that the observer stays registered; the
    // count of 1 after removal then means that no second notification came.
    const platform::ObserverToken token = platform::NotificationCenter::defaultCenter().addObserver(
        kQLDrawableDidChangeNotification, shape.get(), [&changes](const platform::Notification&) { ++changes; });
    shape->setIntValue(7, "count");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shape->intValueForKey("count"), 7);
    shape->removeMetadataForKey("count");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(shape->hasMetadataForKey("count"));
}

// After the move the centre is (110, 105) and the end point (150, 115), 40 to the right. Doubling
// the width doubles that offset to 80, giving x 190, while the unchanged height leaves y at 115.
TEST(Metadata, GradientPointsFollowTheShape)
{
    const auto shape = boxAt(QPointF(100, 100));
    shape->setGradientStartPoint(QPointF(80, 90));
    shape->setGradientEndPoint(QPointF(140, 110));
    shape->moveByX(10, 5);
    expectPoint(shape->gradientStartPoint(), QPointF(90, 95));
    expectPoint(shape->gradientEndPoint(), QPointF(150, 115));
    shape->setSize(QSizeF(200, 50));
    expectPoint(shape->gradientEndPoint(), QPointF(190, 115));
}

// The shape's own origin is its centre, so the answer is (100, 100) and not (0, 0).
TEST(Metadata, AnUnsetGradientPointIsTheOwnOrigin)
{
    const auto shape = boxAt(QPointF(100, 100));
    expectPoint(shape->gradientStartPoint(), QPointF(100, 100));
}

TEST(Metadata, ValuesSurviveArchivingAndDeepCopies)
{
    const auto shape = boxAt(QPointF(100, 100));
    shape->setString("caption", "name");
    shape->setColour(platform::Color(1, 0, 0), "colour");
    shape->setIntValue(3, "count");
    shape->setFloatValue(0.25f, "ratio");
    shape->setGradientStartPoint(QPointF(60, 80));
    shape->setOriginalText("Hello");

    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape));
    ASSERT_TRUE(decoded);
    const auto copied = std::static_pointer_cast<QLDrawableShape>(shape->copy());
    for (const auto& other : {decoded, copied}) {
        EXPECT_EQ(other->stringForKey("name"), "caption");
        EXPECT_EQ(other->colourForKey("colour"), platform::Color(1, 0, 0));
        EXPECT_EQ(other->intValueForKey("count"), 3);
        EXPECT_EQ(other->floatValueForKey("ratio"), 0.25f);
        expectPoint(other->gradientStartPoint(), QPointF(60, 80));
        EXPECT_EQ(other->originalText(), "Hello");
    }
    // Changing the copy must leave the original at 3, which shows that the two do not share their
    // stored values.
    copied->setIntValue(9, "count");
    EXPECT_EQ(shape->intValueForKey("count"), 3);
}

}  // namespace
