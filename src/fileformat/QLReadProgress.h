#pragma once

#include <cstddef>
#include <functional>

// Told, as a lesson's content is read, how many of its bytes were read so far and of how many.
using QLReadProgress = std::function<void(std::size_t done, std::size_t of)>;
