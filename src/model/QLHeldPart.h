#pragma once

#include <memory>
#include <optional>

// A part an element always holds, made inside the element so that it takes no allocation of
// its own. A part given later replaces it by the replacing-setter rule: the part held so far
// goes, the given one is kept, null is refused, the part already held changes nothing.
template <typename Part>
class QLHeldPart {
public:
    Part* get() const { return mGiven ? mGiven.get() : &*mOwn; }

    // True when the holder now owns `given`.
    bool replace(Part* given)
    {
        if (!given)
            return false;
        if (given != get()) {
            mGiven.reset(given);
            mOwn.reset();
        }
        return true;
    }

private:
    mutable std::optional<Part> mOwn{std::in_place};
    std::unique_ptr<Part> mGiven;
};
