/*
 * Saves shapes, lines, drawings and groups as a lesson file and opens them again, checking which
 * kind, points, place and angle come back. Some tests stop between save and open to look at the
 * library's own elements through inSavedFile, while the others go straight through roundTrip. The
 * rows of PolygonRow and LineRow each run one test body over many kinds. Most values are compared
 * as the model's exact texts; the group test allows a small difference, because its places come
 * out of a rotation.
 */
#include "CFFLessonFixture.h"

#include "iwb/IWBArray.h"
#include "iwb/IWBContainer.h"
#include "iwb/IWBDocument.h"
#include "iwb/IWBElement.h"
#include "iwb/IWBFloatArray.h"
#include "iwb/IWBShape.h"
#include "iwb/IWBStroke.h"
#include "iwb/IWBTransformation.h"
#include "model/QLColor.h"
#include "model/QLDrawing.h"
#include "model/QLGroup.h"
#include "model/QLLine.h"
#include "model/QLPage.h"
#include "model/QLShapes.h"
#include "model/QLStringConversion.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

// The first library element of the first page of the session's document.
IWBHandle firstLibraryElement()
{
    // Reads whichever document the library has loaded, so it is called inside inSavedFile.
    IWBHandle page = IWB_ArrayGetAtIndex(IWB_GetPages(), 0);
    return IWB_ArrayGetAtIndex(IWB_ContainerGetChildren(page), 0);
}

// n corners of a regular polygon about (200, 200).
std::string cornerPoints(int n)
{
    std::string points;
    for (int corner = 0; corner < n; ++corner) {
        // The corners lie 100 from the centre, starting at the right: for n = 4 they are (300,
        // 200), (200, 300), (100, 200) and (200, 100). They thus stay within the box from 100 to
        // 300 that the polygon test gives its shapes.
        double angle = 2 * std::numbers::pi * corner / n;
        points += (corner ? "," : "") + toString<double>(200 + 100 * std::cos(angle)) + ","
                  + toString<double>(200 + 100 * std::sin(angle));
    }
    return points;
}

double parsedNumber(const std::string& text)
{
    return fromString<double>(text);
}

}  // namespace

class ShapeRoundTripTest : public CFFLessonTest {
protected:
    // The lesson saved and opened again: the first element of its first page as an `Element`.
    template <typename Element>
    Element* firstAfterRoundTrip(QLDocument& lesson)
    {
        // The document is kept in the fixture because the returned element belongs to it; a second
        // call replaces it and ends the life of the element returned before.
        mOpened = roundTrip(lesson);
        // Null stands both for a failed round trip and for an element of another kind, so callers
        // check the pointer before they use it.
        return mOpened ? dynamic_cast<Element*>(elementAt(pageAt(*mOpened, 0), 0)) : nullptr;
    }

    // In this class the name means the document and hides the folder mOpened inherited from
    // CFFLessonTest.
    std::unique_ptr<QLDocument> mOpened;
};

TEST_F(ShapeRoundTripTest, ACircleIsAnOvalAboutItsCentreAndComesBackTheSame)
{
    QLDocument lesson;
    // The box starts at (10, 20) and measures 100 by 50, so its centre is (10 + 50, 20 + 25) =
    // (60, 45), the point expected below.
    auto* circle = add(addPage(lesson), new QLCircle, 10, 20, 100, 50);
    circle->rotateAngleElement()->setRotateAngle("30");
    circle->fill()->setColor("#FF112233");
    ASSERT_TRUE(save(lesson));
    inSavedFile([] {
        IWBHandle oval = firstLibraryElement();
        EXPECT_EQ(IWB_ElementGetType(oval), IWBTypeOval);
        // The centre is worked out from location and size, so the check covers both together.
        EXPECT_FLOAT_EQ(IWB_ElementGetLocationX(oval) + IWB_ElementGetWidth(oval) / 2, 60);
        EXPECT_FLOAT_EQ(IWB_ElementGetLocationY(oval) + IWB_ElementGetHeight(oval) / 2, 45);
        EXPECT_FLOAT_EQ(IWB_ElementGetWidth(oval), 100);
        EXPECT_FLOAT_EQ(IWB_ElementGetHeight(oval), 50);
        IWBHandle turn = IWB_ArrayGetAtIndex(IWB_ElementGetTransformations(oval), 0);
        EXPECT_FLOAT_EQ(IWB_TransformationGetRotation(turn), 30);
        // The turn must be about the oval's own centre; about another point the same angle would
        // also move the oval.
        EXPECT_FLOAT_EQ(IWB_TransformationGetRotationPointX(turn), 60);
        EXPECT_FLOAT_EQ(IWB_TransformationGetRotationPointY(turn), 45);
    });

    std::unique_ptr<QLDocument> opened = open(output());
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLCircle*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    // The texts must match exactly: "10.0" or "9.99999" would fail here.
    EXPECT_EQ(back->leftElement()->left(), "10");
    EXPECT_EQ(back->topElement()->top(), "20");
    EXPECT_EQ(back->widthElement()->width(), "100");
    EXPECT_EQ(back->heightElement()->height(), "50");
    EXPECT_EQ(back->rotateAngleElement()->rotateAngle(), "30");
    EXPECT_EQ(back->fill()->color(), "#FF112233");
}

// One kind of polygon and what the import should make of it. The name also becomes part of the
// test's name, so it must be unique among the rows and hold only letters, digits or underscores.
struct PolygonRow {
    const char* name;
    // A function rather than a shape, so each test gets a new object and the table holds no shape
    // that tests would share.
    std::function<QLPolygonShape*()> make;
    int corners;
    const char* importedName;  // null: left out
    // Compared only when a QLCyclicPolygon comes back; the other rows leave it empty.
    const char* importedSides;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PolygonRow. It makes a failure show the row's name instead of its bytes.
void PrintTo(const PolygonRow& row, std::ostream* out)
{
    *out << row.name;
}

class PolygonRoundTripTest : public CFFLessonTest, public testing::WithParamInterface<PolygonRow> {};

TEST_P(PolygonRoundTripTest, ComesBackAsItsOwnKind)
{
    const PolygonRow& row = GetParam();
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    QLPolygonShape* shape = add(page, row.make(), 100, 100, 200, 200);
    // Even the star and the cross get evenly spread corners, so their kind has to come back
    // without any inward corner in the outline.
    shape->setPoints(cornerPoints(row.corners));
    // Of the kinds in the table only the cyclic polygon is given a number of sides.
    if (auto* cyclic = dynamic_cast<QLCyclicPolygon*>(shape))
        cyclic->setSides(toString<int>(row.corners));
    // A second element behind the polygon: when the polygon is left out, the count of 1 shows that
    // the rest of the page was still imported.
    add(page, new QLCircle, 0, 0, 10, 10);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    // Nothing more can be checked for a kind that is left out, so the test ends after the count.
    if (!row.importedName) {
        EXPECT_EQ(elementCount(back), 1);
        return;
    }
    ASSERT_EQ(elementCount(back), 2);
    auto* imported = dynamic_cast<QLPolygonShape*>(elementAt(back, 0));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->name(), row.importedName);
    if (auto* cyclic = dynamic_cast<QLCyclicPolygon*>(imported)) {
        EXPECT_EQ(cyclic->sides()->sidesAsString(), row.importedSides);
    }
}

// Seven sides is the one row without an imported name: that polygon is expected to be missing from
// the opened page, while 3, 5, 6 and 8 sides come back with their number.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PolygonRoundTripTest,
    testing::Values(PolygonRow{"Triangle", [] { return new QLCyclicPolygon; }, 3, "CyclicPolygon", "3"},
                    PolygonRow{"Pentagon", [] { return new QLCyclicPolygon; }, 5, "CyclicPolygon", "5"},
                    PolygonRow{"Hexagon", [] { return new QLCyclicPolygon; }, 6, "CyclicPolygon", "6"},
                    PolygonRow{"Octagon", [] { return new QLCyclicPolygon; }, 8, "CyclicPolygon", "8"},
                    PolygonRow{"Parallelogram", [] { return new QLParallelogram; }, 4, "Parallelogram", ""},
                    PolygonRow{"Star", [] { return new QLStar; }, 10, "Star", ""},
                    PolygonRow{"Cross", [] { return new QLCross; }, 12, "Cross", ""},
                    PolygonRow{"SevenSides", [] { return new QLCyclicPolygon; }, 7, nullptr, ""}),
    [](const testing::TestParamInfo<PolygonRow>& info) { return info.param.name; });

TEST_F(ShapeRoundTripTest, AFourSidedPolygonIsARectangleWithCornerPoints)
{
    QLDocument lesson;
    auto* rectangle = add(addPage(lesson), new QLCyclicPolygon, 5, 5, 10, 20);
    rectangle->setSides("4");
    // The corners follow from the box: 5 + 10 = 15 to the right and 5 + 20 = 25 downwards, in
    // order from the top left.
    rectangle->setPoints("5,5,15,5,15,25,5,25");
    ASSERT_TRUE(save(lesson));
    // In the file the shape is the library's rectangle and not a polygon, yet it must come back as
    // a QLCyclicPolygon with 4 sides.
    inSavedFile([] { EXPECT_EQ(IWB_ElementGetType(firstLibraryElement()), IWBTypeRectangle); });

    std::unique_ptr<QLDocument> opened = open(output());
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLCyclicPolygon*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sides()->sidesAsString(), "4");
    EXPECT_EQ(back->points()->pointsInString(), "5,5,15,5,15,25,5,25");
    EXPECT_EQ(back->leftElement()->left(), "5");
    EXPECT_EQ(back->heightElement()->height(), "20");
}

TEST_F(ShapeRoundTripTest, ADrawingComesBackAsANormalPenOnTheVisiblePage)
{
    QLDocument lesson;
    auto* highlighter = add(addPage(lesson), new QLDrawing, 0, 5, 43, 25);
    highlighter->setPenType("Highlighter");
    highlighter->opacityElement()->setOpacity("0.5");
    // The first x lies left of the page. It comes back as 0 while the other numbers stay, so the
    // point is moved to the edge and the drawing is not shifted.
    highlighter->setPoints("-3,12,20,30,40,5");

    auto* back = firstAfterRoundTrip<QLDrawing>(lesson);
    ASSERT_TRUE(back);
    // The pen type is not kept; what remains of the highlighter is the opacity checked below.
    EXPECT_EQ(back->penType()->type(), "Normal");
    EXPECT_EQ(back->points()->pointsInString(), "0,12,20,30,40,5");
    EXPECT_EQ(back->opacityElement()->opacity(), "0.5");  // translucent, as the page drew it
}

TEST_F(ShapeRoundTripTest, ALineOfMorePointsKeepsThemOnThePage)
{
    QLDocument lesson;
    auto* line = add(addPage(lesson), new QLLine, 0, 0, 50, 40);
    line->setLineType("Elbow");
    // Two numbers lie off the page, -10 in x and -1.5 in y. Each becomes 0 on its own, and all
    // four points are kept.
    line->setPointsInString("-10,10,30,-1.5,30,40,50,40");

    auto* back = firstAfterRoundTrip<QLLine>(lesson);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pointsInString()->pointsAsString(), "0,10,30,0,30,40,50,40");
}

// One type of line with its points. The points are also the expected result, so they must be texts
// that the round trip gives back unchanged, with no negative numbers.
struct LineRow {
    const char* type;
    const char* points;
    const char* importedType;
};

void PrintTo(const LineRow& row, std::ostream* out)
{
    *out << row.type << " " << row.points;
}

class LineRoundTripTest : public CFFLessonTest, public testing::WithParamInterface<LineRow> {};

TEST_P(LineRoundTripTest, KeepsOrFindsItsType)
{
    const LineRow& row = GetParam();
    QLDocument lesson;
    auto* line = add(addPage(lesson), new QLLine, 10, 10, 50, 30);
    line->setLineType(row.type);
    line->setPointsInString(row.points);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    auto* back = dynamic_cast<QLLine*>(elementAt(pageAt(*opened, 0), 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lineType()->type(), row.importedType);
    EXPECT_EQ(back->pointsInString()->pointsAsString(), row.points);
}

// The first six types share the same two points, so those cannot tell them apart. RightAngle and
// Callout differ only in the last point: from the corner at (50, 10) one goes straight down to
// (50, 40), the other slants to (60, 40). The type alone names each test, so a type may have only
// one row.
INSTANTIATE_TEST_SUITE_P(Types, LineRoundTripTest,
                         testing::Values(LineRow{"Unbroken", "10,20,110,20", "Unbroken"},
                                         LineRow{"UnbrokenStartArrow", "10,20,110,20", "UnbrokenStartArrow"},
                                         LineRow{"UnbrokenEndArrow", "10,20,110,20", "UnbrokenEndArrow"},
                                         LineRow{"Dotted", "10,20,110,20", "Dotted"},
                                         LineRow{"DottedStartArrow", "10,20,110,20", "DottedStartArrow"},
                                         LineRow{"DottedEndArrow", "10,20,110,20", "DottedEndArrow"},
                                         LineRow{"Elbow", "10,10,30,10,30,40,50,40", "Elbow"},
                                         LineRow{"RightAngle", "10,10,50,10,50,40", "RightAngle"},
                                         LineRow{"Callout", "10,10,50,10,60,40", "Callout"}),
                         [](const testing::TestParamInfo<LineRow>& info) { return std::string(info.param.type); });

TEST_F(ShapeRoundTripTest, ADottedEndArrowIsALineWithAnArrowAndTheDashPattern)
{
    QLDocument lesson;
    auto* line = add(addPage(lesson), new QLLine, 10, 20, 100, 0);
    line->setLineType("DottedEndArrow");
    line->setPointsInString("10,20,110,20");
    ASSERT_TRUE(save(lesson));
    inSavedFile([] {
        IWBHandle saved = firstLibraryElement();
        EXPECT_EQ(IWB_ElementGetType(saved), IWBTypeLine);
        EXPECT_EQ(IWB_LineGetEndShape(saved), 2);
        IWBHandle dashes = IWB_StrokeGetDashes(IWB_ShapeGetStroke(saved));
        // The count is asserted before the entries are read. A failed ASSERT returns from the
        // lambda only, not from the whole test.
        ASSERT_EQ(IWB_FloatArrayGetCount(dashes), 3);
        EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, 0), 1);
        EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, 1), 0);
        EXPECT_FLOAT_EQ(IWB_FloatArrayGetAtIndex(dashes, 2), 1);
    });
}

TEST_F(ShapeRoundTripTest, ATurnedRectangleInATurnedGroupKeepsItsPlaceOnThePage)
{
    QLDocument lesson;
    QLPage* page = addPage(lesson);
    auto* group = add(page, new QLGroup, 0, 0, 200, 100);
    // The turn is about the group's centre, (100, 50), and each member's place on the page has to
    // follow it.
    group->rotateAngleElement()->setRotateAngle("90");
    auto* rectangle = new QLCyclicPolygon;
    place(rectangle, 0, 0, 100, 50);
    rectangle->setSides("4");
    rectangle->rotateAngleElement()->setRotateAngle("45");
    auto* dot = new QLCircle;
    // A dot without size at the group's centre, which the turn leaves where it is; it gives the
    // group its second member.
    place(dot, 100, 50, 0, 0);
    group->groupedElements()->AddElement(rectangle);
    group->groupedElements()->AddElement(dot);

    std::unique_ptr<QLDocument> opened = roundTrip(lesson);
    ASSERT_TRUE(opened);
    QLPage* back = pageAt(*opened, 0);
    ASSERT_EQ(elementCount(back), 1);
    auto* imported = dynamic_cast<QLGroup*>(elementAt(back, 0));
    ASSERT_TRUE(imported);
    ASSERT_EQ(imported->groupedElements()->Count(), 2);
    QLElement* member = imported->groupedElements()->ElementAtIndex(0);
    EXPECT_EQ(member->name(), "CyclicPolygon");
    // The member's place counts from the group's corner, so the two are added. The rectangle's
    // centre (50, 25) lies (-50, -25) from the group's centre; a quarter turn makes that (25,
    // -50), which puts it at (125, 0). Taking off half the size, 50 and 25, gives the corner (75,
    // -25).
    EXPECT_NEAR(parsedNumber(imported->leftElement()->left()) + parsedNumber(member->leftElement()->left()), 75, 0.01);
    EXPECT_NEAR(parsedNumber(imported->topElement()->top()) + parsedNumber(member->topElement()->top()), -25, 0.01);
    // The member carries both turns, the group's 90 and its own 45.
    EXPECT_NEAR(parsedNumber(member->rotateAngleElement()->rotateAngle()), 135, 0.01);
}
