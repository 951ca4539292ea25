/*
 * Checks how closed shapes pass between model elements and drawables: their kind, outline,
 * colours, stroke width and angle. The tests build an element, read it with readShape and, where
 * writing matters, put it through a ModelOutput and compare the text of the written fields. Point
 * lists use three decimals, so that the text before and after can be compared directly.
 */
#include "PageFactoryFixture.h"


#include <gtest/gtest.h>

namespace {

// Works for any element type with points, a stroke and a fill. The box is fixed at 100 by 100, so
// the points passed in should lie between 0 and 100.
template <class Element>
std::unique_ptr<Element> pointShape(const std::string& points)
{
    auto element = std::make_unique<Element>();
    placeElement(*element, 10, 10, 100, 100);
    element->setPoints(points);
    setStroke(*element, "#FF112233", "3");
    element->fill()->setColor("#FF445566");
    return element;
}

}  // namespace

TEST(ShapeConversion, EveryClosedShapeKeepsItsKindAndOutline)
{
    struct Case {
        std::unique_ptr<QLElement> element;
        // The type number the drawable must report, also used to name the case in failure
        // messages.
        int code;
    };
    // All regular polygons share one element class; the number of sides decides which kind is
    // read.
    auto polygon = [](const char* sides, const std::string& points) {
        auto element = pointShape<QLCyclicPolygon>(points);
        element->setSides(sides);
        return element;
    };
    Case cases[] = {
        {polygon("4", "0.000,0.000,100.000,0.000,100.000,100.000,0.000,100.000"), 15},
        {polygon("3", "50.000,0.000,100.000,100.000,0.000,100.000"), 19},
        {polygon("5", "50.000,0.000,100.000,40.000,80.000,100.000,20.000,100.000,0.000,40.000"), 20},
        {polygon("6", "75.000,100.000,25.000,100.000,0.000,50.000,25.000,0.000,75.000,0.000,100.000,50.000"), 21},
        {polygon("8", "100.000,70.000,70.000,100.000,30.000,100.000,0.000,70.000,0.000,30.000,30.000,0.000,"
                      "70.000,0.000,100.000,30.000"),
         22},
        {std::make_unique<QLCircle>(), 16},
        {pointShape<QLCross>("0.000,37.500,0.000,62.500,37.500,62.500,37.500,100.000,62.500,100.000,62.500,62.500,"
                             "100.000,62.500,100.000,37.500,62.500,37.500,62.500,0.000,37.500,0.000,37.500,37.500"),
         17},
        {pointShape<QLParallelogram>("0.000,100.000,25.000,0.000,100.000,0.000,75.000,100.000"), 18},
        {pointShape<QLStar>("50.000,0.000,62.000,38.000,100.000,38.000,69.000,62.000,81.000,100.000,50.000,76.000,"
                            "19.000,100.000,31.000,62.000,0.000,38.000,38.000,38.000"),
         23},
    };
    // The circle is made without points or a box, so its box is set here. Index 5 is its place in
    // the table: a case inserted before it shifts that index.
    placeElement(*cases[5].element, 10, 10, 100, 100);
    for (Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto shape = readShape(*c.element);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->elementType(), c.code);
        EXPECT_TRUE(shape->canFillPath());
        ModelOutput out;
        const QLElement* written = out.write(*shape);
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->name(), c.element->name());
        EXPECT_EQ(written->leftElement()->left(), "10");
        EXPECT_EQ(written->widthElement()->width(), "100");
        // Elements without a point list give null here and skip the comparison.
        if (const auto* points = dynamic_cast<const QLPolygonShape*>(written)) {
            EXPECT_EQ(points->points()->pointsInString(),
                      static_cast<const QLPolygonShape&>(*c.element).points()->pointsInString());
        }
        // The sides must survive as well as the points, because a later read picks the kind from
        // them.
        if (const auto* polygon = dynamic_cast<const QLCyclicPolygon*>(written)) {
            EXPECT_EQ(polygon->sides()->sidesAsString(),
                      static_cast<const QLCyclicPolygon&>(*c.element).sides()->sidesAsString());
        }
    }
}

TEST(ShapeConversion, UnsupportedSidesAreDropped)
{
    // The table above has kinds for 3, 4, 5, 6 and 8 sides. Seven has none, and the element gives
    // null rather than a neighbouring polygon.
    auto polygon = modelRectangle(0, 0, 10, 10);
    polygon->setSides("7");
    EXPECT_EQ(QLPageFactory::parseElement(*polygon, nullptr, QRectF()), nullptr);
}

TEST(ShapeConversion, AlphaIsAllOrNothing)
{
    struct Case {
        const char* text;
        std::optional<platform::Color> colour;
    };
    // Alpha 00 reads as clear whatever the other digits say, while 80 becomes fully opaque. Text
    // too short to be a colour, or empty, also reads as clear.
    const Case cases[] = {
        {"#00FF0000", platform::Color::clearColor()},
        {"#80FF0000", platform::Color(1, 0, 0, 1)},
        {"#FF0000FF", platform::Color(0, 0, 1, 1)},
        {"#FF", platform::Color::clearColor()},
        {"", platform::Color::clearColor()},
    };
    for (const Case& c : cases) {
        auto rectangle = modelRectangle(0, 0, 10, 10);
        rectangle->fill()->setColor(c.text);
        EXPECT_EQ(readShape(*rectangle)->fillColor(), c.colour) << c.text;
    }
    // Half-transparent red is written with alpha FF. Clear and no colour at all share one text, so
    // the difference between them is lost once written.
    const std::pair<std::optional<platform::Color>, const char*> writing[] = {
        {platform::Color::clearColor(), "#00FFFFFF"},
        {std::nullopt, "#00FFFFFF"},
        {platform::Color(1, 0, 0, 0.5f), "#FFFF0000"},
        {platform::Color(0, 0, 1, 1), "#FF0000FF"},
    };
    for (const auto& [colour, text] : writing)
        EXPECT_EQ(QLPageFactory::modelTextForColor(colour), text);
}

TEST(ShapeConversion, StrokeWidthIsTruncated)
{
    auto rectangle = modelRectangle(0, 0, 10, 10);
    // Rounding would give 3. The fraction is cut off on reading, so the written width is 2 and the
    // .7 cannot come back.
    rectangle->stroke()->widthElement()->setWidth("2.7");
    const auto shape = readShape(*rectangle);
    EXPECT_EQ(shape->strokeWidth(), 2);
    ModelOutput out;
    const auto* written = static_cast<const QLShape*>(out.write(*shape));
    EXPECT_EQ(written->stroke()->widthElement()->width(), "2");
}

TEST(ShapeConversion, RotatedRectangleKeepsItsColoursAndAngle)
{
    auto rectangle = modelRectangle(40, 60, 120, 30);
    rectangle->rotateAngleElement()->setRotateAngle("45");
    rectangle->fill()->setColor("#FF102030");
    rectangle->stroke()->colorElement()->setColor("#FFA0B0C0");
    const auto shape = readShape(*rectangle);
    ModelOutput out;
    const auto* written = static_cast<const QLCyclicPolygon*>(out.write(*shape));
    EXPECT_EQ(written->fill()->color(), "#FF102030");
    EXPECT_EQ(written->stroke()->colorElement()->color(), "#FFA0B0C0");
    EXPECT_EQ(written->rotateAngleElement()->rotateAngle(), "45");
    // The points stay those of the unrotated 120 by 30 box; the turn is carried by the angle
    // alone.
    EXPECT_EQ(written->points()->pointsInString(), "0.000,0.000,120.000,0.000,120.000,30.000,0.000,30.000");
}

TEST(ShapeConversion, InterchangeFilesGetAbsolutePoints)
{
    const auto shape = readShape(*modelRectangle(40, 60, 120, 30), QRectF(), QLPointPlacement::onPage);
    ModelOutput out;
    const auto* written = static_cast<const QLCyclicPolygon*>(out.write(*shape, QLPointPlacement::onPage));
    // With page placement the box's origin is part of each point: 40 + 120 = 160 and 60 + 30 = 90.
    // In-box placement would start at 0.000,0.000.
    EXPECT_EQ(written->points()->pointsInString(), "40.000,60.000,160.000,60.000,160.000,90.000,40.000,90.000");
}

TEST(ShapeConversion, MalformedPointListsReadWithoutHarm)
{
    // No points, half a point, no numbers, and one point with a number left over.
    for (const char* points : {"", "0.0", "x,y", "1,2,3"}) {
        auto rectangle = modelRectangle(5, 5, 40, 30);
        rectangle->setPoints(points);
        const auto shape = readShape(*rectangle);
        ASSERT_TRUE(shape) << points;
        // The size comes from the element's box, so it holds even when the points give no outline.
        EXPECT_EQ(shape->size(), QSizeF(40, 30));
        ModelOutput out;
        EXPECT_NE(out.write(*shape), nullptr);
    }
}
