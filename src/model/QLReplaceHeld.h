#pragma once

#include <memory>

// The replacing-setter rule of the model: the object held so far is freed and `given` is kept,
// unless `given` is the object already held (then nothing happens).
template <typename Held, typename Given>
void replaceHeld(std::unique_ptr<Held>& held, Given* given)
{
    if (given != held.get())
        held.reset(given);
}

// The same for a part that is never absent: null is refused and the held object stays.
// True when the holder now owns `given`.
template <typename Held, typename Given>
bool replaceRequired(std::unique_ptr<Held>& held, Given* given)
{
    if (!given)
        return false;
    replaceHeld(held, given);
    return true;
}
