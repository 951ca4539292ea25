#include "model/QLStringConversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace {

// Decimal comma and grouped thousands, as a German locale writes numbers.
class GermanNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

enum class UserLocale { Classic, German };

// Runs each test under the user's locale of its parameter, for C++ streams and C alike.
class StringConversion : public testing::TestWithParam<UserLocale> {
protected:
    void SetUp() override
    {
        mSavedCLocale = std::setlocale(LC_ALL, nullptr);
        if (GetParam() == UserLocale::German) {
            std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
            // Present on machines that have generated it; the stream facet above always is.
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
    }
    void TearDown() override
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, mSavedCLocale.c_str());
    }

private:
    std::string mSavedCLocale;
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
    const ToCase<double> cases[] = {
        {0.0, "0"},         {100.0, "100"},        {12.5, "12.5"},       {1.0 / 3, "0.333333"},
        {2.0 / 3, "0.666667"}, {1e6, "1e+06"},     {2.5e6, "2.5e+06"},   {-4.0, "-4"},
        {0.0001, "0.0001"}, {0.00001, "1e-05"},    {123456.0, "123456"}, {1234567.0, "1.23457e+06"},
        {-0.5, "-0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toString<double>(c.value), c.text) << c.value;
}

TEST_P(StringConversion, OtherTypesAreWrittenPlainly)
{
    EXPECT_EQ(toString<float>(0.1f), "0.1");
    EXPECT_EQ(toString<float>(2.5e6f), "2.5e+06");
    EXPECT_EQ(toString<int>(-12), "-12");
    EXPECT_EQ(toString<int>(1234567), "1234567");
    EXPECT_EQ(toString<unsigned int>(4000000000u), "4000000000");
}

TEST_P(StringConversion, DoublesAreReadFromTheLeadingNumber)
{
    const FromCase<double> cases[] = {
        {"", 0.0},       {"None", 0.0},   {"12.5px", 12.5}, {"  7.25", 7.25}, {"-3", -3.0},
        {"1e3", 1000.0}, {"12,5", 12.0},  {"0.0", 0.0},     {"1.5.2", 1.5},   {"x1", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(fromString<double>(c.text), c.value) << '"' << c.text << '"';
}

TEST_P(StringConversion, IntsAndFloatsAreReadFromTheLeadingNumber)
{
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
