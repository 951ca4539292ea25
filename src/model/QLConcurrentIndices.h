#pragma once

#include <cstddef>
#include <functional>

// Calls work(index) once for every index below count, on a few threads at once (the calling
// thread among them), and returns when every call has returned. Calls must not depend on
// one another; each keeps its result at its own index, so that results stay in order. The
// first exception a call throws is rethrown here once the other calls have ended; the
// indices not yet started are then skipped.
void forEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t)>& work);

// At most this many threads at once (1: every call on the calling thread, in order); 0
// restores the default, a few per processor and never more than eight.
void setConcurrentThreadLimit(unsigned limit);
