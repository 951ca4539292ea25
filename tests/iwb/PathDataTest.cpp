/*
 * Runs path strings through the parser and compares the flat list of coordinates it fills with the
 * expected size, last point and closed flag. One table drives a single test, which stops after the
 * return value when a string should be unreadable.
 */
#include "iwb/IWBPathData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PathCase {
    const char* name;
    const char* data;
    bool readable;
    std::size_t pointCount;
    float lastX, lastY;
    bool closed;
};

// GoogleTest finds this by argument lookup and shows the path string when a row fails.
void PrintTo(const PathCase& pathCase, std::ostream* out)
{
    *out << pathCase.data;
}

// Each cubic or quadratic piece adds eight points, so one curve after a move gives 9 and two give
// 17, while the arc adds just its end. The relative row goes 10,20 to 30,40, then 40,40, then
// 40,35.
const PathCase kPathCases[] = {
    {"Line", "M10,20 L30,40", true, 2, 30, 40, false},
    {"RelativeWithHorizontalAndVertical", "m10 20 l20 20 h10 v-5", true, 4, 40, 35, false},
    {"ImplicitLinesAfterAMove", "M1-2-3-4 5,6", true, 3, 5, 6, false},
    {"Cubic", "M0,0 C0,10 10,10 10,0", true, 9, 10, 0, false},
    {"SmoothCubic", "M0,0 C0,10 10,10 10,0 S20,-10 20,0", true, 17, 20, 0, false},
    {"QuadraticAndSmooth", "M0,0 Q5,10 10,0 T20,0", true, 17, 20, 0, false},
    {"ArcToItsEnd", "M0,0 A5,5 0 0 1 10,0", true, 2, 10, 0, false},
    {"Closed", "M0 0 L10 0 L10 10 Z", true, 3, 10, 10, true},
    {"NoMoveFirst", "L10 10", false, 0, 0, 0, false},
    {"MissingY", "M10", false, 0, 0, 0, false},
    {"UnknownCommand", "M0 0 X5 5", false, 0, 0, 0, false},
    {"Empty", "", false, 0, 0, 0, false},
};

}  // namespace

class PathDataTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathDataTest, GivesTheOutlinesPoints)
{
    const PathCase& row = GetParam();
    std::vector<float> points;
    bool closed = false;
    ASSERT_EQ(IWBP_ParsePathData(row.data, points, closed), row.readable);
    if (!row.readable)
        return;
    // Every point takes two floats, x before y.
    ASSERT_EQ(points.size(), 2 * row.pointCount);
    EXPECT_FLOAT_EQ(points[points.size() - 2], row.lastX);
    EXPECT_FLOAT_EQ(points.back(), row.lastY);
    EXPECT_EQ(closed, row.closed);
}

INSTANTIATE_TEST_SUITE_P(Forms, PathDataTest, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });
