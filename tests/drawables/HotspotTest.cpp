/*
 * Tests the hotspots attached to a shape: their part codes, their place on the shape, hit testing,
 * mouse reports, and what survives archiving and copying. The fixture's shape is 100 by 50 around
 * (100, 100) and sits on a fake layer, and addAt gives each hotspot the same recording delegate.
 * Mouse calls go to the shape with a part code, and the delegate's list shows which of them led to
 * a report.
 */
#include "DrawablesRegistry.h"
#include "FakeLayer.h"
#include "drawables/QLDrawableShape.h"
#include "drawables/XtHotspot.h"
#include "platform/KeyedArchiver.h"
#include "platform/KeyedUnarchiver.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Writes each report as a phase and a part code, such as begin 1000, so one list comparison checks
// both order and target.
class RecordingDelegate : public XtHotspotDelegate {
public:
    QStringList reports;

    void hotspotWillBeginTrackingWithEvent(XtHotspot& hotspot, const platform::MouseEvent&) override
    {
        reports.append(QStringLiteral("begin %1").arg(hotspot.partcode()));
    }
    void hotspotIsTrackingWithEvent(XtHotspot& hotspot, const platform::MouseEvent&) override
    {
        reports.append(QStringLiteral("track %1").arg(hotspot.partcode()));
    }
    void hotspotDidEndTrackingWithEvent(XtHotspot& hotspot, const platform::MouseEvent&) override
    {
        reports.append(QStringLiteral("end %1").arg(hotspot.partcode()));
    }
};

class Hotspots : public testing::Test {
protected:
    void SetUp() override
    {
        layer->page = &page;
        shape->initWithRect(QRectF(50, 75, 100, 50));
        layer->hold(shape);
    }

    std::shared_ptr<XtHotspot> addAt(QPointF relative)
    {
        // Owner and part code start empty here; addHotspot assigns both.
        auto hotspot = std::make_shared<XtHotspot>(nullptr, 0, &delegate);
        hotspot->setRelativeLocation(relative);
        shape->addHotspot(hotspot);
        return hotspot;
    }

    FakePage page;
    std::shared_ptr<FakeLayer> layer = std::make_shared<FakeLayer>();
    std::shared_ptr<QLDrawableShape> shape = std::make_shared<QLDrawableShape>();
    RecordingDelegate delegate;
};

TEST_F(Hotspots, PartCodesCountFromTheListSize)
{
    const auto first = addAt(QPointF(0, 0));
    const auto second = addAt(QPointF(0, 0));
    const auto third = addAt(QPointF(0, 0));
    EXPECT_EQ(first->partcode(), 1000);
    EXPECT_EQ(second->partcode(), 1001);
    EXPECT_EQ(third->partcode(), 1002);
    EXPECT_EQ(third->owner(), shape.get());

    shape->removeHotspot(second);
    const auto fourth = addAt(QPointF(0, 0));
    // The code is 1000 plus the list size, and two hotspots remain after the removal, so the
    // fourth gets 1002 again. A lookup by that code finds the third, which was added earlier.
    EXPECT_EQ(fourth->partcode(), 1002);
    EXPECT_EQ(shape->hotspotForPartCode(1002), third);
    EXPECT_EQ(shape->hotspotForPartCode(1001), nullptr);
}

TEST_F(Hotspots, PlacedOnTheCanonicalSquare)
{
    const auto corner = addAt(QPointF(0.5, 0.5));
    // Relative places count from the centre in units of the shape's size: 100 + 0.5 * 100 = 150
    // and 100 + 0.5 * 50 = 125. The hit square is 6 wide around that point, so it reaches from 147
    // to 153 across.
    EXPECT_EQ(shape->hotspotPointForPartcode(corner->partcode()), QPointF(150, 125));
    EXPECT_EQ(shape->hotspotRect(*corner), QRectF(147, 122, 6, 6));
    EXPECT_EQ(shape->hotspotUnderMouse(QPointF(149, 124)), corner);
    EXPECT_EQ(shape->hotspotUnderMouse(QPointF(100, 100)), nullptr);
}

TEST(HotspotList, AShapeWithoutHotspotsHasNoneUnderTheMouse)
{
    QLDrawableShape shape;
    shape.initWithRect(QRectF(0, 0, 10, 10));
    EXPECT_EQ(shape.hotspotUnderMouse(QPointF(5, 5)), nullptr);
}

TEST_F(Hotspots, MouseDownAndUpReportToTheDelegateDraggingDoesNot)
{
    addAt(QPointF(0.5, 0.5));
    const platform::MouseEvent event;
    shape->mouseDownAtPoint(QPointF(150, 125), 1000, event);
    shape->mouseDraggedAtPoint(QPointF(160, 130), 1000, event);
    shape->mouseUpAtPoint(QPointF(160, 130), 1000, event);
    EXPECT_EQ(delegate.reports, QStringList({"begin 1000", "end 1000"}));
    // A part code without a hotspot reports nothing.
    shape->mouseDownAtPoint(QPointF(150, 125), 1005, event);
    EXPECT_EQ(delegate.reports.size(), 2);
}

TEST_F(Hotspots, DecodedAndCopiedHotspotsKeepTheirPlaceButNoDelegate)
{
    addAt(QPointF(0.5, -0.5));
    addAt(QPointF(-0.25, 0));
    const auto decoded = platform::KeyedUnarchiver::unarchiveObject<QLDrawableShape>(
        drawablesRegistry(), platform::KeyedArchiver::archivedData(drawablesRegistry(), *shape));
    ASSERT_TRUE(decoded);
    const auto copied = std::static_pointer_cast<QLDrawableShape>(shape->copy());
    for (const auto& other : {decoded, copied}) {
        ASSERT_EQ(other->hotspots().size(), 2);
        const auto hotspot = other->hotspotForPartCode(1001);
        ASSERT_TRUE(hotspot);
        EXPECT_EQ(hotspot->relativeLocation(), QPointF(-0.25, 0));
        EXPECT_EQ(hotspot->owner(), other.get());
        EXPECT_EQ(hotspot->delegate(), nullptr);
        // Tracking without a delegate must pass quietly; the empty report list below shows that
        // neither result reports to the original's delegate.
        hotspot->startMouseTracking(platform::MouseEvent());
    }
    EXPECT_TRUE(delegate.reports.isEmpty());
    EXPECT_NE(copied->hotspotForPartCode(1000), shape->hotspotForPartCode(1000));
}

}  // namespace
