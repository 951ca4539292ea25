/*
 * Checks that the generator's sequence follows from its starting seed, how the seed argument is
 * read and written back, and the range of the random helper. Each generator fills its own tables
 * from the seed, so sequences are compared between new generators.
 */
#include "geometry/QLRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> sequence(quint32 seed, int count)
{
    MotherGenerator generator;
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.next(&seed));
    return values;
}

TEST(MotherGenerator, TheSameSeedGivesTheSameSequence)
{
    EXPECT_EQ(sequence(123456789u, 50), sequence(123456789u, 50));
    EXPECT_NE(sequence(123456789u, 5), sequence(987654321u, 5));
}

TEST(MotherGenerator, TheSeedWrittenBackIsTheResultScaled)
{
    MotherGenerator generator;
    quint32 seed = 42;
    for (int i = 0; i < 100; ++i) {
        const double value = generator.next(&seed);
        EXPECT_GE(value, 0.0);
        EXPECT_LE(value, 1.0);
        // 4294967295 is 2^32 - 1, the largest quint32, so a value of 1.0 would go with the largest
        // seed.
        EXPECT_NEAR(value * 4294967295.0, double(seed), 1e-3);
    }
}

TEST(MotherGenerator, TheSeedIsReadOnlyWhileTheTablesFill)
{
    MotherGenerator a;
    MotherGenerator b;
    quint32 seedA = 7;
    quint32 seedB = 7;
    // Equal seeds on the first calls leave both generators with equal tables.
    a.next(&seedA);
    b.next(&seedB);
    seedB = 99;  // b's tables are full: the seed handed in no longer matters
    EXPECT_EQ(a.next(&seedA), b.next(&seedB));
}

TEST(QLRandom, PositiveOrNegativeStaysWithinHalf)
{
    for (int i = 0; i < 1000; ++i) {
        const float value = QLRandom::randomPositiveOrNegativeNumber();
        EXPECT_GE(value, -0.5f);
        EXPECT_LE(value, 0.5f);
    }
}

}  // namespace
