#pragma once

#include <cstddef>
#include <memory>
#include <optional>

// A part of an element, made inside the element so that it takes no allocation of its own
// (or absent, when made from nullptr). A part given later replaces it by the replacing-setter
// rule: the part held so far goes, the given one is kept, the part already held changes
// nothing.
template <typename Part>
class QLHeldPart {
public:
    using element_type = Part;

    QLHeldPart() = default;
    explicit QLHeldPart(std::nullptr_t) : mOwn() {}

    Part* get() const { return mOwn ? &*mOwn : mGiven.get(); }
    Part* operator->() const { return get(); }
    Part& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Null leaves the holder empty.
    void hold(Part* given)
    {
        if (given == get())
            return;
        mGiven.reset(given);
        mOwn.reset();
    }
    // For a part that is never absent: null is refused. True when the holder now owns `given`.
    bool replace(Part* given)
    {
        if (!given)
            return false;
        hold(given);
        return true;
    }
    // The part, made with its class default when absent.
    Part& made()
    {
        if (!get())
            mOwn.emplace();
        return *get();
    }

private:
    mutable std::optional<Part> mOwn{std::in_place};
    std::unique_ptr<Part> mGiven;
};
