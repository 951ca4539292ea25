// Where pasted copies land: the offset flips back into the page near its edges, and
// connector lines take their own corrections.

#include "SelectionFixture.h"

#include <gtest/gtest.h>

namespace {

struct OffsetCase {
    const char* name;
    QList<QPointF> locations;
    QPointF offset;
    QList<QPointF> landed;
};

class PasteOffset : public testing::TestWithParam<OffsetCase> {
protected:
    SelectionFixture f;
};

TEST_P(PasteOffset, CopiesLandWhereTheFlippedOffsetPutsThem)
{
    const OffsetCase& c = GetParam();
    QList<QLDrawableRef> originals;
    for (const QPointF& location : c.locations) {
        auto shape = std::make_shared<QLDrawableShape>();
        shape->setElementType(15);
        shape->initWithRect(QRectF(location - QPointF(5, 5), QSizeF(10, 10)));
        originals.append(shape);
    }
    f.layer->addObjectsOffsetBy(originals, c.offset.x(), c.offset.y());
    ASSERT_EQ(f.layer->countObjects(), c.landed.size());
    for (qsizetype i = 0; i < c.landed.size(); ++i)
        EXPECT_EQ(f.layer->objectAtIndex(i)->location(), c.landed.at(i)) << i;
}

// The page is 1024 x 768 with margins of 5: its interior runs from 5 to 1019 and 5 to 763.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteOffset,
    testing::Values(
        OffsetCase{"Inside", {{100, 100}}, {20, 20}, {{120, 120}}},
        OffsetCase{"NearTheRightEdge", {{1010, 300}}, {20, 20}, {{990, 320}}},
        OffsetCase{"NearTheBottomEdge", {{300, 750}}, {20, 20}, {{320, 730}}},
        OffsetCase{"NearTheCorner", {{1010, 750}}, {20, 20}, {{990, 730}}},
        OffsetCase{"NearTheLeftEdge", {{10, 300}}, {-20, 0}, {{30, 300}}},
        // Beyond the page every try fails: the factors -1, -2, -3, -4 are spent in turn
        // (20, -20, 40, -120, 480), and the next object gets one more flip (-5).
        OffsetCase{"FactorsMinusOneToMinusFour", {{2000, 300}, {2000, 300}}, {20, 0}, {{2480, 300}, {-400, 300}}},
        // The offset carries over from one object to the next.
        OffsetCase{"CarriedOver", {{1010, 300}, {100, 300}}, {20, 0}, {{990, 300}, {80, 300}}}),
    [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

std::shared_ptr<QLDrawableShape> elbowLine()
{
    auto elbow = std::make_shared<QLDrawableShape>();
    elbow->setElementType(kQLElementTypeElbow);
    elbow->initWithRect(QRectF(100, 100, 120, 60));
    elbow->setStrokeWidth(9);
    return elbow;
}

// Where the repair puts the line: its own stroke width once more, then its location plus
// its corrections.
QPointF repairedLocation(const QLDrawableShape& line, QPointF offset)
{
    const auto copy = std::dynamic_pointer_cast<QLDrawableShape>(line.copy());
    copy->moveByX(offset.x(), offset.y());
    copy->setStrokeWidth(copy->strokeWidth());
    return copy->location() + QPointF(copy->deltaX(), copy->deltaY());
}

TEST(PasteOffsetConnectors, AnElbowLandsAtItsOffsetLocationPlusItsCorrections)
{
    SelectionFixture f;
    const auto elbow = elbowLine();
    ASSERT_NE(QPointF(elbow->deltaX(), elbow->deltaY()), QPointF());

    f.layer->addObjectsOffsetBy({elbow}, 20, 20);
    const auto copy = std::dynamic_pointer_cast<QLDrawableShape>(f.layer->topObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->strokeWidth(), 9);
    EXPECT_EQ(copy->location(), repairedLocation(*elbow, QPointF(20, 20)));
}

TEST(PasteOffsetConnectors, AnElbowInAGroupIsPlacedInsideItByItsCorrections)
{
    SelectionFixture f;
    const auto elbow = elbowLine();
    auto box = std::make_shared<QLDrawableShape>();
    box->setElementType(15);
    box->initWithRect(QRectF(300, 300, 40, 40));
    f.layer->addObjects({elbow, box});
    f.layer->createAndAddTempGroupWithObjects({elbow, box});
    auto group = std::dynamic_pointer_cast<QLShapeGroup>(f.layer->topObject());
    ASSERT_NE(group, nullptr);
    const auto member = std::dynamic_pointer_cast<QLDrawableShape>(group->groupObjects().first());
    ASSERT_NE(member, nullptr);

    f.layer->addObjectsOffsetBy({group}, 20, 20);
    const auto pasted = std::dynamic_pointer_cast<QLShapeGroup>(f.layer->topObject());
    ASSERT_NE(pasted, nullptr);
    ASSERT_NE(pasted, group);
    EXPECT_EQ(pasted->groupObjects().first()->location(), repairedLocation(*member, QPointF()));
}

}  // namespace
