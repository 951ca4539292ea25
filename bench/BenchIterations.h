#pragma once

#include <cstdlib>

// A benchmark's fixed number of iterations, or one in a smoke run (QL_BENCH_SMOKE set), which
// only shows that the benchmark runs to its end.
inline int benchIterations(int iterations)
{
    return std::getenv("QL_BENCH_SMOKE") ? 1 : iterations;
}
