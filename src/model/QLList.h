#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// The model's list: a growable array of T (a pointer type, a text or a number).
// The list never owns what its pointers designate: destroying a list or removing an entry
// deletes nothing. Whoever owns the objects deletes them.
// Reading outside 0 .. Count() - 1 gives T{}: null, the empty text or 0.
template <typename T>
class QLList {
public:
    // For Sort and InserAtProperLocation: true when the first sorts before the second.
    // For RemoveDuplicates: true when the two are equal.
    using CompareFunction = std::function<bool(const T&, const T&)>;

    QLList() = default;
    QLList(const QLList&) = delete;
    QLList& operator=(const QLList&) = delete;

    int Count() const { return int(mItems.size()); }

    T ElementAtIndex(int index) const
    {
        return contains(index) ? mItems[std::size_t(index)] : T{};
    }

    void AddElement(T item) { mItems.push_back(std::move(item)); }
    // Room for `count` more items, so that adding them reallocates nothing.
    void ReserveMore(int count) { mItems.reserve(mItems.size() + std::size_t(std::max(count, 0))); }

    // Appends the other list's items in their order; `other` is unchanged.
    void AddElements(const QLList* other)
    {
        if (!other)
            return;
        std::vector<T> items = other->mItems;  // a copy, so that a list can add itself
        mItems.insert(mItems.end(), items.begin(), items.end());
    }

    // Removes the first item equal to `item`; deletes nothing.
    void DeleteElement(const T& item)
    {
        auto found = std::find(mItems.begin(), mItems.end(), item);
        if (found != mItems.end())
            mItems.erase(found);
    }

    // Empties the list; deletes nothing.
    void RemoveAllElements() { mItems.clear(); }

    // Appends when `index` equals the count, inserts before `index` inside the list,
    // ignores any other index.
    void InsertElementAtIndex(T item, int index)
    {
        if (index >= 0 && index <= Count())
            mItems.insert(mItems.begin() + index, std::move(item));
    }

    void SwapElementsWithIndices(int first, int second)
    {
        if (contains(first) && contains(second))
            std::swap(mItems[std::size_t(first)], mItems[std::size_t(second)]);
    }

    void setCompareFunction(CompareFunction compare) { mCompare = std::move(compare); }

    // Inserts after the last item that `item` does not sort before (at 0 when it sorts
    // before all) and returns its index; without a compare function appends and returns 0.
    int InserAtProperLocation(T item)
    {
        if (!mCompare) {
            AddElement(std::move(item));
            return 0;
        }
        int index = Count();
        while (index > 0 && mCompare(item, mItems[std::size_t(index - 1)]))
            --index;
        mItems.insert(mItems.begin() + index, std::move(item));
        return index;
    }

    // Sorts by the compare function; equal items end in no defined order. A merge sort, so
    // that a compare function that is not a strict order cannot make it leave the array.
    void Sort()
    {
        if (mCompare)
            std::stable_sort(mItems.begin(), mItems.end(), mCompare);
    }

    // Keeps the first item of each run of adjacent items that the compare function calls equal.
    void RemoveDuplicates()
    {
        if (!mCompare || mItems.empty())
            return;
        std::vector<T> kept{mItems.front()};
        for (std::size_t index = 1; index < mItems.size(); ++index) {
            if (!mCompare(kept.back(), mItems[index]))
                kept.push_back(mItems[index]);
        }
        mItems = std::move(kept);
    }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    bool contains(int index) const { return index >= 0 && index < Count(); }

    std::vector<T> mItems;
    CompareFunction mCompare;
};
