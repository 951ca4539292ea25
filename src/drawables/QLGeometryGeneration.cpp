#include "drawables/QLGeometryGeneration.h"

#include <atomic>

namespace {

// Copies of pages are made and changed on worker threads too.
std::atomic<quint64> s_generation{0};
std::atomic<quint64> s_stamp{0};

}  // namespace

namespace QLGeometryGeneration {

quint64 current()
{
    return s_generation.load(std::memory_order_relaxed);
}

void advance()
{
    s_generation.fetch_add(1, std::memory_order_relaxed);
}

quint64 newStamp()
{
    return s_stamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

quint64 latestStamp()
{
    return s_stamp.load(std::memory_order_relaxed);
}

}  // namespace QLGeometryGeneration
