/*
 * Checks, from a table, that formatPositional fills numbered conversions by their index and plain
 * ones in sequence.
 */
#include "platform/PositionalFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(PositionalFormat, NumberedAndPlainConversionsTakeTheirArguments)
{
    // What cannot be filled stays as written: "%3$d" with one argument, the unsupported "%x" and a
    // lone "%". A doubled "%%" becomes one percent sign and uses up no argument.
    const struct {
        const char* format;
        QVariantList arguments;
        const char* filled;
    } cases[] = {
        {"Fraction with numerator %1$d and denominator %2$d", {1, 2}, "Fraction with numerator 1 and denominator 2"},
        {"%2$@ before %1$@", {QStringLiteral("a"), QStringLiteral("b")}, "b before a"},
        {"%d_%d.png", {3, 4}, "3_4.png"},
        {"%@_to_%@_by_%@.png", {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0.1")}, "0_to_1_by_0.1.png"},
        {"NW_NumberGrid_%d", {-2}, "NW_NumberGrid_-2"},
        {"100%% of %d", {7}, "100% of 7"},
        {"%3$d missing", {1}, "%3$d missing"},
        {"%x and %", {1}, "%x and %"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(platform::formatPositional(QString::fromUtf8(each.format), each.arguments), QString::fromUtf8(each.filled))
            << each.format;
}

}  // namespace
