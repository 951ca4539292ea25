#pragma once

#include <QtGlobal>

// Marsaglia's mother-of-all multiply-with-carry generator: two lag-8 sequences of 16-bit
// values combined into one 32-bit value.
class MotherGenerator {
public:
    // The next number in 0..1. The seed fills the tables on the first call only; the new
    // 32-bit value is written back through it.
    double next(quint32* seed);

private:
    bool mStart = true;
    qint16 mMother1[10] = {};
    qint16 mMother2[10] = {};
};

// Random numbers for path noise, from one process-wide generator seeded once from the
// clock. Main thread only.
class QLRandom {
public:
    // 0..1.
    static float randomNumber();
    // -0.5..0.5.
    static float randomPositiveOrNegativeNumber();
};
