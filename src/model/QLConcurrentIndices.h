#pragma once

#include <cstddef>
#include <functional>

// Calls work(index) once for every index below count, on a few threads at once (the calling
// thread among them), and returns when every call has returned. Calls must not depend on
// one another; each keeps its result at its own index, so that results stay in order. The
// first exception a call throws is rethrown here once the other calls have ended; the
// indices not yet started are then skipped. Unless it waits (below), the calling thread
// makes the call of index 0 itself, so that what that call keeps lies in the caller's heap.
//
// With `callerWaits`, the calling thread only waits while up to `threads` threads of their
// own (0: the limit below) make the calls, so that what they allocate lies apart from the
// caller's heap; it makes them itself when no thread can be made.
void forEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t)>& work);
void forEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t)>& work, unsigned threads,
                              bool callerWaits);

// At most this many threads at once (1: every call on the calling thread, in order); 0
// restores the default, a few per processor and never more than eight.
void setConcurrentThreadLimit(unsigned limit);
