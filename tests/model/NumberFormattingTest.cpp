/*
 * Checks two number helpers through tables of values: how many decimals a float needs, and how a
 * float reads with a given number of decimals. The second table runs each value under two user
 * locales. It does so by changing the process-wide default QLocale, so the fixture has to put a
 * neutral one back when a test ends.
 */
#include "model/QLNumberFormatting.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <limits>

namespace {

struct PrecisionCase {
    float value;
    int precision;
};

class Precision : public testing::TestWithParam<PrecisionCase> {};

}  // namespace

TEST_P(Precision, CountsTheDecimalsOfTheFixedForm)
{
    EXPECT_EQ(QLUtility::PrecisionForValue(GetParam().value), GetParam().precision) << GetParam().value;
}

// The counts fit a form of six significant digits: 123456.7f rounds to 123457 and needs 0
// decimals, while a third becomes 0.333333 and needs 6. Infinity and NaN count as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, Precision,
    testing::Values(PrecisionCase{2.5f, 1}, PrecisionCase{0.125f, 3}, PrecisionCase{10.0f, 0},
                    PrecisionCase{1.0f / 3.0f, 6}, PrecisionCase{0.1f, 1}, PrecisionCase{-0.75f, 2},
                    PrecisionCase{0.0f, 0}, PrecisionCase{1234567.0f, 0}, PrecisionCase{123456.7f, 0},
                    PrecisionCase{0.00001f, 5}, PrecisionCase{0.000025f, 6},
                    PrecisionCase{std::numeric_limits<float>::infinity(), 0},
                    PrecisionCase{std::numeric_limits<float>::quiet_NaN(), 0}));

namespace {

struct FormatCase {
    float value;
    int precision;
    const char* english;
    const char* german;
};

// Runs each case under an English and a German user locale.
class Formatting : public testing::TestWithParam<FormatCase> {
protected:
    // The default locale is global to the process, so it is reset here, where it also happens
    // after a failed expectation.
    ~Formatting() override { QLocale::setDefault(QLocale::c()); }

    std::string formattedIn(QLocale::Language language, QLocale::Country country)
    {
        // The default has to change before the call, because the formatter gets no locale as an
        // argument.
        QLocale::setDefault(QLocale(language, country));
        return QLUtility::StringForValueWithPrecision(GetParam().value, GetParam().precision);
    }
};

}  // namespace

TEST_P(Formatting, UsesTheUsersDecimalSeparator)
{
    EXPECT_EQ(formattedIn(QLocale::English, QLocale::UnitedStates), GetParam().english);
    EXPECT_EQ(formattedIn(QLocale::German, QLocale::Germany), GetParam().german);
}

// A value that rounds to zero loses its minus sign: -0.001f with 2 decimals reads 0.00. A negative
// precision acts as 0, thousands get no group separator, and infinity or NaN reads as zero with
// the requested decimals.
INSTANTIATE_TEST_SUITE_P(
    Values, Formatting,
    testing::Values(FormatCase{3.14159f, 2, "3.14", "3,14"}, FormatCase{0.1f, 3, "0.100", "0,100"},
                    FormatCase{-0.001f, 2, "0.00", "0,00"}, FormatCase{5.0f, 0, "5", "5"},
                    FormatCase{-0.4f, 0, "0", "0"}, FormatCase{-2.5f, 1, "-2.5", "-2,5"},
                    FormatCase{1234.5f, 1, "1234.5", "1234,5"}, FormatCase{2.0f, -3, "2", "2"},
                    FormatCase{std::numeric_limits<float>::infinity(), 2, "0.00", "0,00"},
                    FormatCase{std::numeric_limits<float>::quiet_NaN(), 1, "0.0", "0,0"}));
