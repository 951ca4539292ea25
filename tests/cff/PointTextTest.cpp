#include "cff/QLCFFPointText.h"
#include "model/QLStringConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The texts the model's string streams give, by the faster way.
TEST(PointTextTest, NumbersComeOutAsTheModelWritesThem)
{
    for (double value : {0.0, -0.0, 3.0, -12.0, 999999.0, 1e6, -1e6, 2.5e6, 0.5, 2.0 / 3, 1e-5, 123456.5, 1e300})
        EXPECT_EQ(QLCFFPointText::text(value), toString<double>(value)) << value;
    for (float value : {0.0f, -0.0f, 17.0f, 0.1f, -3.25f, 16777216.0f, 1e7f}) {
        std::string appended;
        QLCFFPointText::append(appended, value);
        EXPECT_EQ(appended, toString<float>(value)) << value;
    }
}

TEST(PointTextTest, NumbersGoInAsTheModelReadsThem)
{
    const std::string parts[] = {"12", "-0", " 7", "+3", "-45", "1e3", "2.5", "abc", "", "123456789012", "9x",
                                 "12345678901234567890123"};
    std::string text = parts[0];
    for (std::size_t index = 1; index < std::size(parts); ++index)
        text += "," + parts[index];
    std::vector<float> numbers = QLCFFPointText::numbers(text);
    ASSERT_EQ(numbers.size(), std::size(parts));
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        float expected = fromString<float>(parts[index]);
        EXPECT_EQ(numbers[index], expected) << parts[index];
        EXPECT_EQ(std::signbit(numbers[index]), std::signbit(expected)) << parts[index];
    }
}

}  // namespace
