/*
 * Produces pseudo-random numbers from two tables that advance together, their 16-bit halves joined
 * into one 32-bit value. In each table slot 0 holds the carry, slot 1 the newest value and slots 2
 * to 9 the eight values the next step multiplies.
 */
#include "geometry/QLRandom.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace {

constexpr quint32 kLow16 = 0xFFFF;
constexpr quint32 kLow31 = 0x7FFFFFFF;
constexpr qint16 kLow15 = 0x7FFF;
constexpr quint32 kFactors1[8] = {1941, 1860, 1812, 1776, 1492, 1215, 1066, 12013};
constexpr quint32 kFactors2[8] = {1111, 2222, 3333, 4444, 5555, 6666, 7777, 9272};

// A signed 16-bit table value as it enters 32-bit arithmetic.
quint32 widened(qint16 value)
{
    return static_cast<quint32>(static_cast<qint32>(value));
}

// The sum wraps modulo 2^32; its upper half becomes the next carry and its lower half the next
// value.
quint32 total(const qint16 (&mother)[10], const quint32 (&factors)[8])
{
    quint32 sum = widened(mother[0]);
    for (int i = 0; i < 8; ++i)
        sum += factors[i] * widened(mother[2 + i]);
    return sum;
}

}  // namespace

double MotherGenerator::next(quint32* seed)
{
    if (mStart) {
        quint32 k = *seed & kLow16;
        quint32 n = *seed & kLow31;
        // Fills slots 0 to 8 of both tables; slot 9 gets its value from the shift below.
        for (int slot = 0; slot < 18; ++slot) {
            n = 30903u * k + (n >> 16);
            k = n & kLow16;
            qint16* table = slot < 9 ? mMother1 : mMother2;
            table[slot % 9] = static_cast<qint16>(k);
        }
        mMother1[0] &= kLow15;
        mMother2[0] &= kLow15;
        mStart = false;
    }
    // Source and destination overlap, which memmove allows and memcpy does not.
    std::memmove(mMother1 + 2, mMother1 + 1, 8 * sizeof(qint16));
    std::memmove(mMother2 + 2, mMother2 + 1, 8 * sizeof(qint16));
    const quint32 total1 = total(mMother1, kFactors1);
    const quint32 total2 = total(mMother2, kFactors2);
    mMother1[0] = static_cast<qint16>(total1 >> 16);
    mMother2[0] = static_cast<qint16>(total2 >> 16);
    mMother1[1] = static_cast<qint16>(total1 & kLow16);
    // Read back as signed, a low half of 0x8000 or more borrows 1 from the upper half: 0x00020000
    // + 0xFFFF8000 wraps to 0x00018000.
    mMother2[1] = static_cast<qint16>(total2 & kLow16);
    *seed = ((total1 & kLow16) << 16) + widened(mMother2[1]);
    return double(*seed) / 4294967295.0;
}

float QLRandom::randomNumber()
{
    static MotherGenerator generator;
    static quint32 seed = 0;
    // A generated 0 brings control back here, but the generator ignores the new seed after its
    // first call, so the sequence continues.
    if (seed == 0) {
        // A clock at the epoch would give 0 again; 1 stands in for it.
        const double seconds = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        seed = std::max<quint32>(1, static_cast<quint32>(std::clamp(seconds, 0.0, 4294967295.0)));
    }
    return static_cast<float>(generator.next(&seed));
}

float QLRandom::randomPositiveOrNegativeNumber()
{
    return randomNumber() - 0.5f;
}
