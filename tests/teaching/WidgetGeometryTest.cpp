// The pictures of the maths widgets: their geometry at the natural size and scaled, and the
// cache that renders a picture once per size and zoom.

#include "TeachingFakes.h"
#include "canvas/QLDrawingUtilities.h"
#include "platform/gui/Beep.h"
#include "teaching/QLDrawableFractions.h"
#include "teaching/QLDrawableGraph.h"
#include "teaching/QLDrawableNumberGrid.h"
#include "teaching/QLDrawableNumberLine.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks where number lines, number grids, graphs and fractions place their ticks, cells, axes and
// bars, at the size a widget asks for and, for the grid, at twice that size. The layout methods
// take the picture size as an argument and scale from the original size, so the line and grid
// tests set that before they ask. The cache tests put a line on a TeachingLayer, whose page zoom
// decides the picture's pixel size, and count the renders. The validator tests count beeps through
// a global hook, which they have to clear before they return.
std::shared_ptr<QLDrawableNumberLine> numberLine(double start, double end, double step)
{
    auto line = std::make_shared<QLDrawableNumberLine>();
    line->initWithRect(QRectF());
    QLNumberLineValues values;
    values.startNumber = start;
    values.endNumber = end;
    values.stepCount = step;
    line->setValues(values);
    return line;
}

// Numbers run from 1 in steps of 1. The empty starting rectangle leaves the size to the test,
// which sets an original size or a size where it needs one.
std::shared_ptr<QLDrawableNumberGrid> numberGrid(int rows, int columns)
{
    auto grid = std::make_shared<QLDrawableNumberGrid>();
    grid->initWithRect(QRectF());
    QLNumberGridValues values;
    values.startNumber = 1;
    values.stepNumber = 1;
    values.rows = rows;
    values.columns = columns;
    grid->setValues(values);
    return grid;
}

// Both axes get the same range, with a step of 1 and one division, so a graph from it is
// symmetrical and its lines are easy to count: -5 to 5 gives 11.
QLGraphValues graphValues(double start, double end)
{
    QLGraphValues values;
    values.startX = values.startY = start;
    values.endX = values.endY = end;
    values.stepX = values.stepY = 1;
    values.divisionsX = values.divisionsY = 1;
    return values;
}

TEST(NumberLinePicture, TicksAndBarOfZeroToTenAtItsNaturalSize)
{
    auto line = numberLine(0, 10, 1);
    const QSizeF natural = line->defaultSizeForPageSize(QSizeF());
    EXPECT_EQ(natural, QSizeF(480, 80));
    line->setOriginalSize(natural);
    const QList<QRectF> ticks = line->tickRects(QSize(480, 80));
    // Both ends have a tick, so ten steps make eleven. From 35 to 435 they stand 40 apart.
    ASSERT_EQ(ticks.size(), 11);
    EXPECT_DOUBLE_EQ(ticks.first().x(), 35);
    EXPECT_DOUBLE_EQ(ticks.last().x(), 435);
    const QRectF bar = line->barRect(QSize(480, 80));
    // The bar keeps 23 free on either side of the 480: it starts at 23 and ends at 480 - 23 = 457,
    // beyond the outer ticks.
    EXPECT_DOUBLE_EQ(bar.left(), 23);
    EXPECT_DOUBLE_EQ(bar.right(), 457);
    EXPECT_FALSE(line->createImage(QSize(480, 80)).isNull());
}

TEST(NumberGridPicture, CellsOfATenByTenGridAndTwiceThatSize)
{
    auto grid = numberGrid(10, 10);
    grid->setOriginalSize(grid->defaultSizeForPageSize(QSizeF(1024, 768)));
    EXPECT_EQ(grid->originalSize(), QSizeF(350, 350));
    // The cells leave 7 free at the left and right and 6 at the top and bottom. Ten columns share
    // 336, giving 33.6 each, and ten rows share 338, giving 33.8.
    EXPECT_EQ(grid->cellArea(QSize(350, 350)), QRectF(7, 6, 336, 338));
    EXPECT_DOUBLE_EQ(grid->cellSize(QSize(350, 350)).width(), 33.6);
    EXPECT_DOUBLE_EQ(grid->cellSize(QSize(350, 350)).height(), 33.8);
    // The original size is still 350, so a picture of 700 has scale 2 and each margin and cell
    // doubles.
    EXPECT_EQ(grid->cellArea(QSize(700, 700)), QRectF(14, 12, 672, 676));
    EXPECT_DOUBLE_EQ(grid->cellSize(QSize(700, 700)).width(), 67.2);
    EXPECT_DOUBLE_EQ(grid->cellSize(QSize(700, 700)).height(), 67.6);
}

TEST(GraphPicture, AxesOfMinusFiveToFiveCrossAtTheSixthLine)
{
    QLDrawableGraph graph;
    graph.setValues(graphValues(-5, 5));
    EXPECT_EQ(QLWidgetLayouts::graphLinesX(graph.values()), 11);
    EXPECT_EQ(graph.axisRow(), 6);
    EXPECT_EQ(graph.axisColumn(), 6);
    EXPECT_TRUE(graph.isNumberOnLeft());
    EXPECT_FALSE(graph.isNumberOnBottom());
    graph.setOriginalSize(graph.defaultSizeForPageSize(QSizeF()));
    EXPECT_EQ(graph.originalSize(), QSizeF(360, 360));
    const QImage picture = graph.createImage(QSize(360, 360));
    ASSERT_FALSE(picture.isNull());
    // The crossing of the two green bars at (180, 180).
    EXPECT_GT(qGreen(picture.pixel(180, 180)), 100);
    // Strong green alone would also fit a white or light grey background; the low blue is what
    // tells the bar from it.
    EXPECT_LT(qBlue(picture.pixel(180, 180)), 100);
}

TEST(GraphPicture, ZeroToTenHasItsHorizontalAxisOnTheFirstLine)
{
    QLDrawableGraph graph;
    graph.setValues(graphValues(0, 10));
    // With the range starting at 0 there are no lines before the axis, so it has the lowest
    // number, 1, and the numbers go to the bottom.
    EXPECT_EQ(graph.axisRow(), 1);
    EXPECT_TRUE(graph.isNumberOnBottom());
}

TEST(FractionPicture, OneHalfWithoutWholeNumberStartsItsBarAtSeven)
{
    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF(10, 10, 50, 50));
    fraction.setValues({0, 1, 2});
    // A whole number of 0 takes no room, which leaves the bar at its fixed offset of 7. With a
    // whole number the same 7 is added to that number's width.
    EXPECT_TRUE(fraction.wholeNumberRect().isEmpty());
    EXPECT_DOUBLE_EQ(fraction.barRect().x(), 7);
    // Repeats the widget's own sizing so that the test holds with any metrics of the font: a digit
    // gets 0.485 of the height of 133, about 64.5, and the font size is cut to an integer before
    // the width is measured.
    const int size = int(QLDrawingUtilities::fontSizeForHeight(QSizeF(1, 0.485 * 133), QStringLiteral("1"), "Arial"));
    const double digit = QLDrawingUtilities::sizeOfString(QStringLiteral("2"), "Arial", size).width();
    EXPECT_DOUBLE_EQ(fraction.originalSize().width(), 12 + digit);
    EXPECT_DOUBLE_EQ(fraction.originalSize().height(), 133);
    // The numerator stands over the bar, the denominator under it.
    EXPECT_LE(fraction.numeratorRect().bottom(), fraction.barRect().top() + 0.01);
    EXPECT_GE(fraction.denominatorRect().top(), fraction.barRect().bottom() - 0.01);
}

TEST(FractionPicture, ANewFractionTakesItsNaturalSizeWhenItsPartsAreSet)
{
    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF());
    fraction.setValues({2, 3, 4});
    // The fraction began with an empty rectangle, so setting its parts must also give it a size.
    // No separate resize is needed.
    EXPECT_EQ(fraction.size(), fraction.originalSize());
    EXPECT_GT(fraction.wholeNumberRect().width(), 0);
    EXPECT_DOUBLE_EQ(fraction.barRect().x(), fraction.wholeNumberRect().width() + 7);
    EXPECT_FALSE(fraction.image().isNull());
    EXPECT_FALSE(fraction.createThumbnailImage().isNull());
}

TEST(FractionPicture, TheThumbnailsCardCastsASoftShadowBelowIt)
{
    QLDrawableFractions fraction;
    fraction.initWithRect(QRectF());
    fraction.setValues({2, 3, 4});
    const QImage thumbnail = fraction.createThumbnailImage();
    ASSERT_FALSE(thumbnail.isNull());
    // The card lies 10 to 14 pixels above the bottom, its shadow 10 pixels lower, softened
    // upwards into the rows a hard shadow would leave white.
    const int x = thumbnail.width() / 2;
    const int bottom = thumbnail.height();
    const int inShadow = qGray(thumbnail.pixel(x, bottom - 2));
    const int shadowEdge = qGray(thumbnail.pixel(x, bottom - 5));
    EXPECT_LT(inShadow, shadowEdge);
    EXPECT_LT(shadowEdge, 255);
    // This row lies between the card and the softened edge of its shadow and must be pure white.
    // Going down from here the grey gets darker, at 5 rows and then at 2 rows above the end.
    EXPECT_EQ(qGray(thumbnail.pixel(x, bottom - 9)), 255);
}

TEST(WidgetPictureCache, AZoomChangeRendersOnceAndTheSameZoomReuses)
{
    auto layer = std::make_shared<TeachingLayer>();
    auto line = numberLine(0, 10, 1);
    // The layer must hold the line before it is drawn, since the zoom comes from the layer's page.
    layer->hold(line);
    line->setSize(QSizeF(480, 80));
    EXPECT_EQ(line->image().size(), QSize(480, 80));
    // Taken after the first picture exists, because only the renders from here on are compared.
    const int rendered = line->renderCount();
    drawnImage(*line);
    drawnImage(*line);
    EXPECT_EQ(line->renderCount(), rendered);
    layer->page.zoom = 2.0;
    drawnImage(*line);
    EXPECT_EQ(line->renderCount(), rendered + 1);
    // 480 by 80 at zoom 2 gives 960 by 160 pixels, while the line's own size stays the same.
    EXPECT_EQ(line->image().size(), QSize(960, 160));
    drawnImage(*line);
    EXPECT_EQ(line->renderCount(), rendered + 1);
}

TEST(WidgetPictureCache, TheDrawnPictureMarksThePage)
{
    auto layer = std::make_shared<TeachingLayer>();
    auto line = numberLine(0, 10, 1);
    line->initWithRect(QRectF(10, 10, 480, 80));
    layer->hold(line);
    line->setSize(QSizeF(480, 80));
    const QImage page = drawnImage(*line);
    // The bar's middle, 23 + 10 from the line's left and 5 + 10 from its top.
    EXPECT_GT(qAlpha(page.pixel(250, 25)), 200);
    // This point is 70 below the line's top and still within its height of 80. It is empty because
    // the picture has no background there.
    EXPECT_EQ(qAlpha(page.pixel(250, 80)), 0);
}

TEST(WidgetPictureCache, AZeroSizeLeavesNoPicture)
{
    auto grid = numberGrid(10, 10);
    grid->setOriginalSize(QSizeF(350, 350));
    // One side of 0 is enough to leave the image null, even with a full height and a valid
    // original size.
    grid->setSize(QSizeF(0, 350));
    EXPECT_TRUE(grid->image().isNull());
}

TEST(WidgetIdentity, CopyWidgetKeepsTheValuesOnly)
{
    auto grid = numberGrid(10, 10);
    grid->setChilderenIDArray(QStringList{"a", "b"});
    grid->setTooltip("ready-made");
    const auto copy = grid->copyWidget();
    // Equality looks at the grid's values: the two match although their ids, children and tooltips
    // differ. The grid type does count, as the change to 2 below shows, and widgets of different
    // kinds are not equal.
    EXPECT_TRUE(copy->isEqualToWidget(*grid));
    EXPECT_FALSE(copy->childerenIDArray().has_value());
    EXPECT_TRUE(copy->tooltip().isEmpty());
    EXPECT_NE(copy->elementID(), grid->elementID());
    auto other = std::static_pointer_cast<QLDrawableNumberGrid>(grid->copyWidget());
    other->setGridType(2);
    EXPECT_FALSE(other->isEqualToWidget(*grid));
    EXPECT_FALSE(numberLine(1, 10, 1)->isEqualToWidget(*grid));
}

TEST(WidgetValidators, RefuseStepsAndRangesTheWidgetsCannotShow)
{
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    auto line = numberLine(0, 10, 1);
    // A refused value is answered with the one in place, here the step of 1. A step of 0 does so
    // without a beep.
    EXPECT_EQ(line->validateStepCount(0), 1);
    EXPECT_EQ(beeps, 0);
    line->setValues({0, 10, 3, false, {}});
    // An end of 3 would leave a range of 3, no longer than the step of 3, so the old end of 10 is
    // returned with a beep. The graph below refuses the same end for its step of 5.
    EXPECT_EQ(line->validateEndNumber(3), 10);
    EXPECT_EQ(beeps, 1);
    QLDrawableGraph graph;
    QLGraphValues values = graphValues(0, 10);
    values.stepX = 5;
    graph.setValues(values);
    EXPECT_EQ(graph.validateEnd(true, 3), 10);
    EXPECT_EQ(beeps, 2);
    // A grid answers a step of 0 with -1, not with its current step of 1.
    EXPECT_EQ(numberGrid(2, 2)->validateStepNumber(0), -1);
    // The hook refers to a local counter, so it must be gone before that counter is.
    platform::setBeepHook(nullptr);
}

// A range, step or division count with more ticks or grid lines than the widget draws would make
// an empty, invisible widget: the fields keep their value and beep instead.
TEST(WidgetValidators, RefuseValuesWithMoreTicksOrLinesThanAWidgetDraws)
{
    int beeps = 0;
    platform::setBeepHook([&] { ++beeps; });
    auto line = numberLine(0, 10, 1);
    QLDrawableGraph graph;
    graph.setValues(graphValues(0, 10));
    // A range of 2000 with 10 divisions would need about 20000 lines and is refused. The same 10
    // divisions on the range of 10 need about 100 and are accepted further down.
    QLDrawableGraph wide;
    wide.setValues(graphValues(0, 2000));
    // Each case carries a call and the value it must fall back to, which is the widget's present
    // one. All answers are doubles so that the unsigned division count fits the same table.
    const struct {
        const char* what;
        std::function<double()> validate;
        double answer;
    } cases[] = {
        {"line end", [&] { return line->validateEndNumber(1e6); }, 10},
        {"line start", [&] { return line->validateStartNumber(-1e6); }, 0},
        {"line step", [&] { return line->validateStepCount(1e-4); }, 1},
        {"graph x end", [&] { return graph.validateEnd(true, 1e6); }, 10},
        {"graph y start", [&] { return graph.validateStart(false, -1e6); }, 0},
        {"graph y step", [&] { return graph.validateStep(false, 1e-3); }, 1},
        {"graph x divisions", [&] { return double(wide.validateDivisions(true, 10)); }, 1},
    };
    for (const auto& refused : cases) {
        // Comparing with the count just before ties one beep to each case, so a silent case cannot
        // be hidden by one that beeps twice.
        const int before = beeps;
        EXPECT_EQ(refused.validate(), refused.answer) << refused.what;
        EXPECT_EQ(beeps, before + 1) << refused.what;
    }
    EXPECT_EQ(line->validateEndNumber(5000), 5000);
    EXPECT_EQ(graph.validateEnd(true, 5000), 5000);
    EXPECT_EQ(graph.validateDivisions(false, 10), 10u);
    // The three accepted values above must add no beep, so the total is still the number of
    // refused cases.
    EXPECT_EQ(beeps, int(std::size(cases)));
    platform::setBeepHook(nullptr);
}

}  // namespace
