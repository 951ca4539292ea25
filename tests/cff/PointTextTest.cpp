/*
 * Checks how QLCFFPointText reads and writes comma-separated numbers against plainer references:
 * the model's toString and fromString, and leadingNumber, which rests on std::from_chars. The
 * reading tests join many parts with commas, read the whole text in one call and compare each
 * number with its part read alone, so a part that disturbs its neighbours is noticed. The later
 * tests cover the reading that keeps page points from going below zero, and the agreement of a
 * List's text and box with append and numbers.
 */
#include "cff/QLCFFPointText.h"
#include "model/QLStringConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

// The texts the model's string streams give, by the faster way.
TEST(PointTextTest, NumbersComeOutAsTheModelWritesThem)
{
    // 999999 and 1e6 lie on either side of the place where a stream of six digits changes its
    // form, from "999999" to "1e+06". 2.0 / 3 and 123456.5 need rounding to six digits, and -0.0
    // must keep its sign.
    for (double value : {0.0, -0.0, 3.0, -12.0, 999999.0, 1e6, -1e6, 2.5e6, 0.5, 2.0 / 3, 1e-5, 123456.5, 1e300})
        EXPECT_EQ(QLCFFPointText::text(value), toString<double>(value)) << value;
    // 16777216 is 2 to the power 24, up to which a float holds every whole number exactly.
    for (float value : {0.0f, -0.0f, 17.0f, 0.1f, -3.25f, 16777216.0f, 1e7f}) {
        std::string appended;
        QLCFFPointText::append(appended, value);
        EXPECT_EQ(appended, toString<float>(value)) << value;
    }
}

TEST(PointTextTest, NumbersGoInAsTheModelReadsThem)
{
    // Blanks, signs, exponents, words, an empty part and runs of digits too long for an integer
    // type. The empty part still has to give a number, or all that follow would move up by one.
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
        // -0 and 0 compare as equal, so the sign needs a check of its own for parts such as "-0".
        EXPECT_EQ(std::signbit(numbers[index]), std::signbit(expected)) << parts[index];
    }
}

// The number a part starts with, as from_chars reads it after blanks and a "+"; else 0.
float leadingNumber(const std::string& part)
{
    std::size_t start = part.find_first_not_of(" \t\n\r\f\v");
    // An empty or blank part counts as 0, the same as a word.
    if (start == std::string::npos)
        return 0;
    // from_chars takes a minus sign but no plus sign, so the plus is stepped over here.
    if (part[start] == '+')
        ++start;
    // from_chars leaves the value untouched when it finds no number or one out of range, so "x"
    // and "12e345" both give this 0. "12a" gives 12, as reading stops at the first character that
    // does not fit.
    float value = 0;
    std::from_chars(part.data() + start, part.data() + part.size(), value);
    return value;
}

// Parts of every length of digits, ended by every kind of character, at every distance from
// the end of the text.
TEST(PointTextTest, DigitRunsOfAnyLengthReadAsTheirLeadingNumber)
{
    // The fixed seed gives the same parts at each run, so a failure can be repeated.
    std::mt19937 generator(7);
    // '/' and ':' stand directly before '0' and after '9' in ASCII. '\xB9' is '9' with the top bit
    // set, which a digit test that ignores that bit would take for a digit.
    const char endings[] = {'.', 'e', ' ', ':', '/', '-', '+', 'x', '\x80', '\xB9', '\xFF', '0'};
    std::vector<std::string> parts;
    for (int index = 0; index < 3000; ++index) {
        // From 0 to 20 digits follow, so a part may also be empty or a lone minus sign.
        std::string part = generator() % 5 == 0 ? "-" : "";
        for (unsigned digits = generator() % 21; digits > 0; --digits)
            part += char('0' + generator() % 10);
        if (generator() % 3 == 0)
            part += endings[generator() % std::size(endings)];
        // Digits after the ending make parts such as "12.345", "12e3" or "12x45"; only the first
        // two go on past the ending.
        if (generator() % 4 == 0)
            part += std::to_string(generator() % 1000);
        parts.push_back(part);
    }
    // One part alone is a text without a comma, and two put a part close to the end, where a
    // reader that takes several characters at once has little left to take.
    for (std::size_t count : {std::size_t(1), std::size_t(2), std::size(parts)}) {
        std::string text = parts[0];
        for (std::size_t index = 1; index < count; ++index)
            text += "," + parts[index];
        std::vector<float> numbers = QLCFFPointText::numbers(text);
        ASSERT_EQ(numbers.size(), count);
        for (std::size_t index = 0; index < count; ++index) {
            float expected = leadingNumber(parts[index]);
            ASSERT_EQ(numbers[index], expected) << parts[index];
            ASSERT_EQ(std::signbit(numbers[index]), std::signbit(expected)) << parts[index];
        }
    }
}

// Decimals of up to nine digits with the point anywhere, and parts that only look like them.
TEST(PointTextTest, DecimalsReadAsTheirNearestFloat)
{
    std::mt19937 generator(11);
    // "1.2.3" reads as 1.2, "3.x" as 3 and "0.1e2" as 10; "-0.0" checks the sign of zero.
    const char* const oddities[] = {"1.", ".5", "-.5", "1.2.3", "0.1e2", "-0.0", "3.x"};
    std::vector<std::string> parts(std::begin(oddities), std::end(oddities));
    for (int index = 0; index < 5000; ++index) {
        std::string digits = std::to_string(generator() % 1000000000);
        // The point comes after at least one digit. "12345" with point 2 gives "12.345"; with
        // point 5 no digits are left, and the part stays a whole number.
        std::size_t point = 1 + generator() % digits.size();
        std::string part = (generator() % 4 == 0 ? "-" : "") + digits.substr(0, point);
        if (point < digits.size())
            part += "." + digits.substr(point);
        parts.push_back(part);
    }
    std::string text = parts[0];
    for (std::size_t index = 1; index < parts.size(); ++index)
        text += "," + parts[index];
    std::vector<float> numbers = QLCFFPointText::numbers(text);
    ASSERT_EQ(numbers.size(), parts.size());
    for (std::size_t index = 0; index < parts.size(); ++index) {
        float expected = leadingNumber(parts[index]);
        ASSERT_EQ(numbers[index], expected) << parts[index];
        ASSERT_EQ(std::signbit(numbers[index]), std::signbit(expected)) << parts[index];
    }
}

// Stroke texts: mostly whole numbers of one to four digits, read many at a time, with odd
// parts at every place among them.
TEST(PointTextTest, StrokeNumbersReadAsTheirLeadingNumber)
{
    std::mt19937 generator(13);
    // The "," entry is not one part: between "1" and "2" it makes "1,,,2", which reads as 1, 0, 0,
    // 2.
    const char* const oddities[] = {"", "-5", "12a", "1.5", "0099", "+7", " 8", "99999", ",", "\xB9"};
    std::vector<std::string> parts;
    for (int index = 0; index < 20000; ++index) {
        if (generator() % 25 == 0)
            parts.push_back(oddities[generator() % std::size(oddities)]);
        else
            parts.push_back(std::to_string(generator() % (generator() % 8 == 0 ? 10000 : 1000)));
    }
    std::string text = parts[0];
    for (std::size_t index = 1; index < parts.size(); ++index)
        text += "," + parts[index];
    std::vector<float> numbers = QLCFFPointText::numbers(text);
    // The expected numbers come from splitting the text again, not from parts, because a "," entry
    // adds more numbers than parts has entries.
    std::vector<float> expected;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        expected.push_back(leadingNumber(text.substr(start, comma - start)));
    // The last part has no comma after it, so the loop leaves it for here.
    expected.push_back(leadingNumber(text.substr(start)));
    ASSERT_EQ(numbers, expected);
}

TEST(PointTextTest, PagePointsReadNegativeNumbersAsZero)
{
    const std::string text = "-3,12,-0.5,7.25,-1e3,-0,x,1234,-12345678";
    std::vector<float> numbers = QLCFFPointText::numbers(text);
    std::vector<float> onPage = QLCFFPointText::numbersNotBelowZero(text);
    ASSERT_EQ(onPage.size(), numbers.size());
    // "-0" may come out with either sign, since -0 and 0 compare as equal.
    for (std::size_t index = 0; index < numbers.size(); ++index)
        EXPECT_EQ(onPage[index], std::max(numbers[index], 0.0f)) << index;
    // Two fixed values, so the test does not rest on numbers() alone: part 1 is "12" and part 4 is
    // "-1e3".
    EXPECT_EQ(onPage[1], 12.0f);
    EXPECT_EQ(onPage[4], 0.0f);
}

// A list made pair by pair is the text of its numbers, and its box is that of the numbers
// read back from the text, rounded as the text holds them.
TEST(PointTextTest, AListKeepsTheBoxOfItsText)
{
    const std::pair<float, float> pairs[] = {{3.0f, 4.0f},         {-12.5f, 1e7f},           {0.1f, 2.0f / 3},
                                             {123456.789f, -0.0f}, {1234567.0f, 9.87654e-5f}, {-3.0f, 5.5f},
                                             {999999.0f, -999999.0f}, {1e6f, -1e6f}};
    QLCFFPointText::List list(std::size(pairs));
    // Without a pair there is no box, rather than a box of zeros.
    EXPECT_FALSE(list.box());
    std::string expected;
    for (const auto& [x, y] : pairs) {
        list.add(x, y);
        if (!expected.empty())
            expected += ',';
        QLCFFPointText::append(expected, x);
        expected += ',';
        QLCFFPointText::append(expected, y);
    }
    EXPECT_EQ(list.text(), expected);
    const std::vector<float> numbers = QLCFFPointText::numbers(expected);
    ASSERT_TRUE(list.box());
    // Both ends start from the first pair and not from 0, which would wrongly widen a box lying
    // wholly on one side of zero.
    float minX = numbers[0], maxX = numbers[0], minY = numbers[1], maxY = numbers[1];
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2) {
        minX = std::min(minX, numbers[index]);
        maxX = std::max(maxX, numbers[index]);
        minY = std::min(minY, numbers[index + 1]);
        maxY = std::max(maxY, numbers[index + 1]);
    }
    EXPECT_EQ(list.box()->minX, minX);
    EXPECT_EQ(list.box()->maxX, maxX);
    EXPECT_EQ(list.box()->minY, minY);
    EXPECT_EQ(list.box()->maxY, maxY);
    // The rounded numbers, not the values given.
    EXPECT_EQ(list.box()->maxX, 1.23457e6f);
}

TEST(PointTextTest, AListGrowsPastThePairsItWasMadeFor)
{
    // Room for one pair is asked for and 1000 are added, so the list must grow without losing or
    // changing what it holds.
    QLCFFPointText::List list(1);
    std::string expected;
    for (int index = 0; index < 1000; ++index) {
        float x = index * 1.125f;
        // From index 10 on, y reaches -1e6 and is written with an exponent, so the length of the
        // pairs varies while the list grows.
        float y = -index * 1e5f;
        list.add(x, y);
        expected += (index ? "," : "") + toString<float>(x) + "," + toString<float>(y);
    }
    EXPECT_EQ(list.text(), expected);
}

}  // namespace
