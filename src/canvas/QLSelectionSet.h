#pragma once

#include "drawables/QLDrawableElement.h"

#include <functional>
#include <memory>
#include <set>

// Objects ordered by address, found by a plain pointer as well: a layer's selection.
struct QLByAddress {
    using is_transparent = void;
    using Pointer = const QLDrawableElement*;
    static Pointer address(Pointer object) { return object; }
    static Pointer address(const std::shared_ptr<QLDrawableElement>& object) { return object.get(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const
    {
        return std::less<Pointer>()(address(a), address(b));
    }
};

using QLSelectionSet = std::set<std::shared_ptr<QLDrawableElement>, QLByAddress>;
