/*
 * Checks what QLCFFElementFacts reads from a model element: texts for box, angle, colours, lock
 * and Id go in through the setters and come out as numbers, flags and an enumeration. The elements
 * are plain local objects, without a lesson or a file. Facts built directly like this refer to the
 * element's own Id text, so the element has to outlive them.
 */
#include "cff/QLCFFElementFacts.h"
#include "model/QLDrawing.h"
#include "model/QLMediaElements.h"
#include "model/QLShapes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ElementFactsTest, AShapeGivesItsBoxFillStrokeAndLock)
{
    QLCircle circle;
    circle.leftElement()->setLeft("10.5");
    circle.topElement()->setTop("-20");
    circle.widthElement()->setWidth("100");
    // The exponent form is a valid number too: 1e2 is read as 100.
    circle.heightElement()->setHeight("1e2");
    circle.rotateAngleElement()->setRotateAngle("30");
    // The pairs are alpha, red, green, blue: 80 gives alpha 128/255, about 0.502, and 11, 22, 33
    // the colour.
    circle.fill()->setColor("#80112233");
    circle.stroke()->colorElement()->setColor("#FF0A0B0C");
    circle.stroke()->widthElement()->setWidth("2.5");
    circle.lockStateElement()->setLockState("Lock");
    circle.setIdValue("circle-id");

    const QLCFFElementFacts facts(circle);
    EXPECT_FLOAT_EQ(facts.left, 10.5f);
    EXPECT_FLOAT_EQ(facts.top, -20);
    EXPECT_FLOAT_EQ(facts.width, 100);
    EXPECT_FLOAT_EQ(facts.height, 100);
    EXPECT_FLOAT_EQ(facts.angle, 30);
    ASSERT_TRUE(facts.filled);
    EXPECT_EQ(facts.fill.red, 0x11);
    EXPECT_EQ(facts.fill.green, 0x22);
    EXPECT_EQ(facts.fill.blue, 0x33);
    EXPECT_FLOAT_EQ(facts.fill.alpha, float(0x80 / 255.0));
    ASSERT_TRUE(facts.stroked);
    EXPECT_EQ(facts.strokeColour.red, 10);
    EXPECT_EQ(facts.strokeColour.green, 11);
    EXPECT_EQ(facts.strokeColour.blue, 12);
    EXPECT_FLOAT_EQ(facts.strokeColour.alpha, 1);
    EXPECT_FLOAT_EQ(facts.strokeWidth, 2.5f);
    EXPECT_EQ(facts.lock, QLCFFElementFacts::Locked);
    EXPECT_EQ(facts.id, "circle-id");
    // The same address, not just equal characters: the Id is a view of the element's text, and
    // copying it here would fail this check.
    EXPECT_EQ(facts.id.data(), circle.idElement()->text().data());
}

// A colour text of another length is read pair by pair, missing pairs counting 0.
TEST(ElementFactsTest, ColoursAreReadAsTheLibraryColourOfTheirText)
{
    // FF is taken as alpha and 12 as red, which leaves nothing for green and blue.
    QLCFFColour colour = QLCFFUtility::GetColourFromColorAsString("#FF12");
    EXPECT_EQ(colour.red, 0x12);
    EXPECT_EQ(colour.green, 0);
    EXPECT_EQ(colour.blue, 0);
    EXPECT_FLOAT_EQ(colour.alpha, 1);
}

TEST(ElementFactsTest, OnlyShapesAreFilledAndAReplicatedElementIsNotLocked)
{
    QLDrawing drawing;
    drawing.lockStateElement()->setLockState("Clone");
    const QLCFFElementFacts drawn(drawing);
    EXPECT_FALSE(drawn.filled);
    // Compared with the drawing itself, so the test holds whether or not a new drawing starts with
    // a stroke.
    EXPECT_EQ(drawn.stroked, drawing.stroke() != nullptr);
    EXPECT_EQ(drawn.lock, QLCFFElementFacts::Replicated);

    QLImage image;
    const QLCFFElementFacts pictured(image);
    EXPECT_FALSE(pictured.filled);
    EXPECT_FALSE(pictured.stroked);
    EXPECT_EQ(pictured.lock, QLCFFElementFacts::Unlocked);
    // An element without an Id is given one.
    EXPECT_EQ(pictured.id.size(), 36u);
    // The new Id is stored in the element as well, so a later reading finds the same one.
    EXPECT_EQ(pictured.id, image.idElement()->text());
}

}  // namespace
