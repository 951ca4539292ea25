/*
 * Checks the comma-separated point lists that QLElementFactory reads into paths and writes from
 * them: relative and absolute form, tolerant reading, three decimals, and the freehand rules. Each
 * test runs once per locale, which the fixture enters before the body and leaves after it, so a
 * decimal comma slipping into a number would show. The two bulk tests take their expected numbers
 * from from_chars and to_chars, which ignore the locale.
 */
#include "factory/QLElementFactory.h"
#include "support/ScopedUserLocale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

using platform::BezierPath;
using testsupport::UserLocale;

namespace {

// Each case under the C locale and under a German one (decimal comma).
class PointList : public testing::TestWithParam<UserLocale> {
protected:
    void SetUp() override
    {
        mLocale.emplace(GetParam());
    }
    void TearDown() override { mLocale.reset(); }
    static QLElementFactory& factory() { return QLElementFactory::sharedElementFactory(); }

private:
    // Optional so that the locale is entered in SetUp and left in TearDown, not tied to the
    // fixture's own lifetime.
    std::optional<testsupport::ScopedUserLocale> mLocale;
};

// Takes the first stored point of each element, which is enough for paths made of moves and lines.
QList<QPointF> points(const BezierPath& path)
{
    QList<QPointF> list;
    for (const auto& element : path.elements())
        list.append(element.points[0]);
    return list;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Locales, PointList, testing::Values(UserLocale::Classic, UserLocale::German));

TEST_P(PointList, RectangleIsWrittenRelativeOrAbsolute)
{
    BezierPath path;
    path.moveTo(QPointF(100, 50));
    path.lineTo(QPointF(300, 50));
    path.lineTo(QPointF(300, 130));
    path.lineTo(QPointF(100, 130));
    path.close();
    const QRectF rect(100, 50, 200, 80);
    // The box's origin is subtracted: (300,130) less (100,50) is written as 200,80.
    EXPECT_EQ(factory().pointsAsStringForRectPath(path, rect),
              "0.000,0.000,200.000,0.000,200.000,80.000,0.000,80.000");
    EXPECT_EQ(factory().pointsAsStringForShapePath(path, rect, 4, QLPointPlacement::onPage),
              "100.000,50.000,300.000,50.000,300.000,130.000,100.000,130.000");
    EXPECT_EQ(factory().pointsAsStringForShapePath(BezierPath(), rect, 4), "");
    // Nine commas part ten numbers, so five points come out of a path with four corners and a
    // close.
    EXPECT_EQ(factory().pointsAsStringForStarPath(path, rect).count(','), 9);
}

TEST_P(PointList, ReadingAddsTheOriginAndLeavesThePathOpen)
{
    struct Case {
        const char* text;
        QList<QPointF> expected;
    };
    // A number without a partner is dropped, as the 3 in "1,2,3". In the last case the space and
    // the x are ignored and "abc" reads as 0, giving (1.5,0) and (20,-0.25); adding the origin
    // (10,20) makes (11.5,20) and (30,19.75).
    const Case cases[] = {
        {"1,2,3,4", {QPointF(11, 22), QPointF(13, 24)}},
        {"1,2,3", {QPointF(11, 22)}},
        {"", {}},
        {"0.0", {}},
        {" 1.5x,abc,2e1,-0.25", {QPointF(11.5, 20), QPointF(30, 19.75)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BezierPath path = factory().pathForPointsinString(QString::fromLatin1(c.text), QRectF(10, 20, 5, 5));
        EXPECT_EQ(points(path), c.expected);
        // last() must not be called on an empty list, and two of the cases give an empty path.
        if (!path.isEmpty()) {
            EXPECT_NE(path.elements().last().type, BezierPath::ElementType::Close);
        }
    }
}

// Each number reads as from_chars reads it, whichever way the reader takes.
TEST_P(PointList, NumbersReadAsFromCharsReadsThem)
{
    // Edge forms by hand: bare points, exponents, leading zeros, and 16777217, the first whole
    // number a float cannot hold.
    std::vector<std::string> numbers = {"0", "-0", "5.", ".5", "-.5", "0.1", "0.3", "1023.125", "9999999",
                                        "99999.99", "0.0000001", "12345678", "1234567.8", "3.4e2", "1e-3",
                                        "16777217", "-8388609", "0.1234567", "000000.1", "-7.0000001"};
    std::mt19937 generator(7);
    for (int index = 0; index < 2000; ++index) {
        char text[32];
        const int decimals = int(generator() % 8);
        const double value = double(generator() % 20000000) / std::pow(10.0, double(generator() % 9));
        // At most a sign, 8 digits, a point and 7 decimals, 17 characters, so the buffer is large
        // enough. The rounded text is what gets compared, not value.
        const auto written =
            std::to_chars(text, text + sizeof text, generator() % 2 ? -value : value, std::chars_format::fixed, decimals);
        numbers.emplace_back(text, written.ptr);
    }
    std::string text;
    // Each number serves as x and y of one point; the closing 0,0 avoids a trailing comma and
    // accounts for the extra element below.
    for (const std::string& number : numbers)
        text += number + "," + number + ",";
    text += "0,0";
    const BezierPath path = factory().pathForPointText(text, QRectF());
    ASSERT_EQ(path.elementCount(), int(numbers.size()) + 1);
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        SCOPED_TRACE(numbers[index]);
        // Parsed as float and then widened, because the path is expected to hold float precision.
        float expected = 0;
        std::from_chars(numbers[index].data(), numbers[index].data() + numbers[index].size(), expected);
        EXPECT_EQ(path.elementAt(int(index)).points[0].x(), double(expected));
    }
}

// Each written number is to_chars's three decimals of the float, ties and signs included.
TEST_P(PointList, NumbersAreWrittenAsToCharsWritesThem)
{
    // 0.0625 and 0.1875 are exact in binary, so their third decimal is a true tie: to_chars gives
    // 0.062 and 0.188. -0.0004 keeps its sign as -0.000.
    std::vector<float> values = {0.0f, -0.0f, 0.0625f, 0.1875f, -0.0625f, 2.0005f, 0.0004f, -0.0004f, 1e-30f,
                                 999.9995f, 1e11f, 4e12f, -3e14f, 1e20f, 16777216.0f, 0.3f, -1023.125f};
    std::mt19937 generator(11);
    for (int index = 0; index < 3000; ++index) {
        // A 24-bit fraction below one, scaled by a power of two from -10 to 29, so the magnitudes
        // stay below 536870912.
        const float magnitude = std::ldexp(float(generator() % 16777216) / 16777216.0f, int(generator() % 40) - 10);
        values.push_back(generator() % 2 ? -magnitude : magnitude);
    }
    BezierPath path;
    for (float value : values)
        path.moveTo(QPointF(value, 0));
    const std::string written = factory().pointsAsStringForFreeHandPath(path, QRectF(), 1).toStdString();
    std::string expected;
    for (std::size_t index = 0; index < values.size(); ++index) {
        char text[64];
        // The 0.0 is the y of the point, since every moveTo above uses y 0.
        for (double number : {double(values[index]), 0.0}) {
            const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, 3).ptr;
            expected += (expected.empty() ? "" : ",") + std::string(text, end);
        }
    }
    EXPECT_EQ(written, expected);
}

TEST_P(PointList, FreehandPointsMoveByHalfTheWidth)
{
    // Half of 3 is taken in whole numbers: 1, not 1.5, so (10,10) becomes (9,9).
    const BezierPath path = factory().freehandPathForPointsinString("10,10,20,30", QRectF(), 3);
    EXPECT_EQ(points(path), (QList<QPointF>{QPointF(9, 9), QPointF(19, 29)}));
}

TEST_P(PointList, FreehandRetracingIsLeftOutWithAJog)
{
    // The stroke runs out to x 20 and back over itself. The point at 15 is left out, a jog of 0.05
    // in x and y stands after the turn, and the last point stays at 5.
    const BezierPath path = factory().freehandPathForPointsinString("0,0,10,0,20,0,15,0,5,0", QRectF(), 1);
    EXPECT_EQ(points(path), (QList<QPointF>{QPointF(0, 0), QPointF(10, 0), QPointF(20, 0),
                                           QPointF(float(20.05), float(0.05)), QPointF(5, 0)}));
}

TEST_P(PointList, FreehandStrokeSurvivesARoundTrip)
{
    const QString text = "1.000,2.000,5.500,7.250,9.000,3.000,12.125,8.000";
    const QRectF rect(40, 60, 20, 20);
    // Half of width 1 is 0 in whole numbers, so reading does not shift the points. Writing with
    // width 7 must give the same text, which shows that the width does not move points on the way
    // out.
    const BezierPath read = factory().freehandPathForPointsinString(text, rect, 1);
    EXPECT_EQ(factory().pointsAsStringForFreeHandPath(read, rect, 7), text);
}
