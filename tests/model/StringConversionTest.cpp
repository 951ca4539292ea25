/*
 * Checks how numbers turn into text with toString and back with fromString, running each case once
 * under the classic locale and once under the German one. The fixture sets the locale up before a
 * test body and drops it afterwards, so a decimal comma from the user's settings must show in
 * neither direction. The tables pair a value with its text, and a failing row prints its own
 * input.
 */
#include "model/QLStringConversion.h"
#include "support/ScopedUserLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using testsupport::UserLocale;

namespace {

// Runs each test under the user's locale of its parameter, for C++ streams and C alike.
class StringConversion : public testing::TestWithParam<UserLocale> {
protected:
    void SetUp() override { mLocale.emplace(GetParam()); }
    void TearDown() override { mLocale.reset(); }

private:
    // Held in an optional so that its lifetime runs exactly from SetUp() to TearDown().
    std::optional<testsupport::ScopedUserLocale> mLocale;
};

template <typename T>
struct ToCase {
    T value;
    const char* text;
};

template <typename T>
struct FromCase {
    const char* text;
    T value;
};

}  // namespace

TEST_P(StringConversion, DoublesAreWrittenInGeneralFormWithSixDigits)
{
    // Six significant digits, not six decimals: 1234567 becomes 1.23457e+06. The exponent form
    // starts at 1e6 and again below 0.0001, and trailing zeros are dropped.
    const ToCase<double> cases[] = {
        {0.0, "0"},         {100.0, "100"},        {12.5, "12.5"},       {1.0 / 3, "0.333333"},
        {2.0 / 3, "0.666667"}, {1e6, "1e+06"},     {2.5e6, "2.5e+06"},   {-4.0, "-4"},
        {0.0001, "0.0001"}, {0.00001, "1e-05"},    {123456.0, "123456"}, {1234567.0, "1.23457e+06"},
        {-0.5, "-0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toString<double>(c.value), c.text) << c.value;
}

TEST_P(StringConversion, WholeNumbersAtTheEdgeOfSixDigitsAreWrittenInGeneralForm)
{
    // 999999.5 has seven digits; rounded to six it carries over to 1000000 and so changes to the
    // exponent form, 1e+06. The sign of a negative zero is kept.
    const ToCase<double> cases[] = {
        {-0.0, "-0"},          {999999.0, "999999"},     {-999999.0, "-999999"}, {999999.5, "1e+06"},
        {-1e6, "-1e+06"},      {1000001.0, "1e+06"},     {HUGE_VAL, "inf"},       {-HUGE_VAL, "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toString<double>(c.value), c.text) << c.value;
    EXPECT_EQ(toString<float>(-0.0f), "-0");
    EXPECT_EQ(toString<float>(65535.0f), "65535");
}

TEST_P(StringConversion, OtherTypesAreWrittenPlainly)
{
    EXPECT_EQ(toString<float>(0.1f), "0.1");
    EXPECT_EQ(toString<float>(2.5e6f), "2.5e+06");
    EXPECT_EQ(toString<int>(-12), "-12");
    // Integers keep all their digits, unlike the double 1234567.0 above.
    EXPECT_EQ(toString<int>(1234567), "1234567");
    EXPECT_EQ(toString<unsigned int>(4000000000u), "4000000000");
}

TEST_P(StringConversion, DoublesAreReadFromTheLeadingNumber)
{
    // Reading stops at the first character that cannot continue the number, so "12,5" gives 12
    // even under the German locale. Text without a leading number gives 0.
    const FromCase<double> cases[] = {
        {"", 0.0},       {"None", 0.0},   {"12.5px", 12.5}, {"  7.25", 7.25}, {"-3", -3.0},
        {"1e3", 1000.0}, {"12,5", 12.0},  {"0.0", 0.0},     {"1.5.2", 1.5},   {"x1", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fromString<double>(c.text), c.value) << '"' << c.text << '"';
}

TEST_P(StringConversion, IntsAndFloatsAreReadFromTheLeadingNumber)
{
    // The fraction is dropped, not rounded: "12.7" gives 12.
    const FromCase<int> ints[] = {
        {"12.7", 12}, {"-5", -5}, {"abc", 0}, {"", 0}, {"1.234", 1}, {" 42 ", 42},
    };
    for (const auto& c : ints)
        EXPECT_EQ(fromString<int>(c.text), c.value) << '"' << c.text << '"';
    EXPECT_FLOAT_EQ(fromString<float>("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(fromString<float>("None"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Locales, StringConversion,
                         testing::Values(UserLocale::Classic, UserLocale::German),
                         [](const testing::TestParamInfo<UserLocale>& info) {
                             return info.param == UserLocale::German ? "German" : "Classic";
                         });
