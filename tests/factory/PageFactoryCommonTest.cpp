/*
 * Covers what elements of different kinds share in conversion: place, size, rotation, opacity, id,
 * lock state and reflection. The model holds text and a top left corner, the canvas numbers and a
 * centre, so several tests pin the arithmetic between the two. Some call small QLPageFactory
 * functions with tables of cases, others send an element through readShape and ModelOutput and
 * compare what comes out.
 */
#include "PageFactoryFixture.h"

#include "drawables/QLShapeGroup.h"
#include "model/QLStringConversion.h"

#include <gtest/gtest.h>

TEST(PageFactoryCommon, GroupMemberIsPlacedAboutTheGroupCentreAndWrittenBack)
{
    const auto member = modelRectangle(10, 20, 30, 40);
    const auto shape = readShape(*member, QRectF(0, 0, 100, 80));
    ASSERT_TRUE(shape);
    // The group's box of 100 by 80 has its centre at 50, 40. The member's centre is 10 + 30 / 2 =
    // 25 and 20 + 40 / 2 = 40, so measured from the group's centre it lies at -25, 0.
    EXPECT_EQ(shape->location(), QPointF(-25, 0));

    QLGroup group;
    placeElement(group, 0, 0, 100, 80);
    group.groupedElements()->AddElement(modelRectangle(10, 20, 30, 40).release());
    // Covers the whole group, so the members together fill exactly its box of 100 by 80. Without
    // it they would span only 30 by 40 starting at 10, 20, and offsets taken from that span would
    // be 0 and not 10 and 20.
    group.groupedElements()->AddElement(modelRectangle(0, 0, 100, 80).release());
    const auto canvasGroup = std::dynamic_pointer_cast<QLShapeGroup>(readShape(group));
    ASSERT_TRUE(canvasGroup);
    ASSERT_EQ(canvasGroup->groupObjects().size(), 2);
    ModelOutput out;
    auto* written = dynamic_cast<QLGroup*>(out.write(*canvasGroup));
    ASSERT_NE(written, nullptr);
    const QLElement* first = written->groupedElements()->ElementAtIndex(0);
    EXPECT_EQ(first->leftElement()->left(), "10");
    EXPECT_EQ(first->topElement()->top(), "20");
    EXPECT_EQ(first->widthElement()->width(), "30");
}

TEST(PageFactoryCommon, ZeroAndNegativeSizesAreWrittenPositive)
{
    struct Case {
        QSizeF size;
        const char* width;
        const char* height;
    };
    // A size of zero is written as 1 and a negative one without its sign, so no element gets an
    // empty or reversed box. Fractions are kept: 12.5 stays "12.5".
    const Case cases[] = {{QSizeF(0, 0), "1", "1"}, {QSizeF(-20, 30), "20", "30"}, {QSizeF(12.5, 7), "12.5", "7"}};
    for (const Case& c : cases) {
        QLDrawableShape shape;
        shape.setElementType(15);
        shape.setSize(c.size);
        QLCyclicPolygon element;
        QLPageFactory::setPropertiesToElement(element, shape, nullptr);
        EXPECT_EQ(element.widthElement()->width(), c.width);
        EXPECT_EQ(element.heightElement()->height(), c.height);
    }
}

TEST(PageFactoryCommon, LockStates)
{
    // Text that is not known, the empty text included, reads as 1, the same as "Lock". Writing
    // goes the other way: a number that is not known, such as 7, becomes "None".
    const std::pair<const char*, int> reading[] = {{"None", 0}, {"Lock", 1}, {"Clone", 2}, {"", 1}, {"Locked", 1}};
    for (const auto& [text, state] : reading)
        EXPECT_EQ(QLPageFactory::lockStateFromText(text), state) << text;
    const std::pair<int, const char*> writing[] = {{0, "None"}, {1, "Lock"}, {2, "Clone"}, {7, "None"}};
    for (const auto& [state, text] : writing)
        EXPECT_EQ(QLPageFactory::textForLockState(state), text) << state;

    auto rectangle = modelRectangle(0, 0, 10, 10);
    rectangle->lockStateElement()->setLockState("Clone");
    // Contradicts the lock state on purpose. The shape follows "Clone" and not this flag, and the
    // flag is written as "false" afterwards, so it does not survive the round trip.
    rectangle->isLockedElement()->setIsLockedValue("true");
    const auto shape = readShape(*rectangle);
    EXPECT_EQ(shape->lockState(), 2);
    ModelOutput out;
    const QLElement* written = out.write(*shape);
    EXPECT_EQ(written->lockStateElement()->lockState(), "Clone");
    EXPECT_EQ(written->isLockedElement()->isLockedValue(), "false");
}

TEST(PageFactoryCommon, Reflections)
{
    struct Case {
        const char* text;
        bool flipH;
        bool flipV;
        const char* written;
    };
    // The axis named is the one mirrored about, so "YAxis" flips horizontally and "XAxis"
    // vertically. Text that is not known flips nothing and is written as "None", so the original
    // word is lost.
    const Case cases[] = {{"None", false, false, "None"},
                          {"YAxis", true, false, "YAxis"},
                          {"XAxis", false, true, "XAxis"},
                          {"XAxis YAxis", true, true, "XAxis YAxis"},
                          {"Sideways", false, false, "None"}};
    for (const Case& c : cases) {
        QLDrawableShape shape;
        QLPageFactory::setFlipsFromReflection(c.text, shape);
        EXPECT_EQ(shape.flipH(), c.flipH) << c.text;
        EXPECT_EQ(shape.flipV(), c.flipV) << c.text;
        EXPECT_EQ(QLPageFactory::reflectionForFlips(c.flipH, c.flipV), c.written) << c.text;
    }
}

TEST(PageFactoryCommon, UnknownElementsAndCodesAreLeftOut)
{
    QLStroke notAnObject;
    EXPECT_EQ(QLPageFactory::parseElement(notAnObject, nullptr, QRectF()), nullptr);
    QLDrawableShape shape;
    // Nothing is written for the codes 0 and 12. One output takes both calls, and its count of 0
    // at the end shows that neither left even an empty element behind.
    shape.setElementType(0);
    ModelOutput out;
    QLPageFactory::parseElement(shape, out.document);
    shape.setElementType(12);
    QLPageFactory::parseElement(shape, out.document);
    EXPECT_EQ(out.count(), 0);
}

TEST(PageFactoryCommon, CommonAttributesSurviveARoundTrip)
{
    auto rectangle = modelRectangle(100, 50, 200, 80);
    rectangle->rotateAngleElement()->setRotateAngle("30");
    rectangle->opacityElement()->setOpacity("0.5");
    rectangle->idElement()->setValue("6f1c2a3b-0000-4000-8000-000000000001");
    const auto shape = readShape(*rectangle);
    ASSERT_TRUE(shape);
    // The centre is 100 + 200 / 2 = 200 and 50 + 80 / 2 = 90. The 30 degrees do not move it, as
    // left and top describe the box before it is turned.
    EXPECT_EQ(shape->location(), QPointF(200, 90));
    EXPECT_EQ(shape->size(), QSizeF(200, 80));
    EXPECT_EQ(shape->elementID(), "6f1c2a3b-0000-4000-8000-000000000001");
    ModelOutput out;
    const QLElement* written = out.write(*shape);
    // The corner is worked out from the centre again, 200 - 200 / 2 = 100. The comparisons are on
    // text, so a number written in another form, such as "100.0", would fail too.
    EXPECT_EQ(written->leftElement()->left(), "100");
    EXPECT_EQ(written->topElement()->top(), "50");
    EXPECT_EQ(written->rotateAngleElement()->rotateAngle(), "30");
    EXPECT_EQ(written->opacityElement()->opacity(), "0.5");
    EXPECT_EQ(written->idElement()->value(), "6f1c2a3b-0000-4000-8000-000000000001");
}
