#pragma once

class QLElement;

// A group member found while a group is rebuilt: the element and its position in the page's
// element list at that moment. Owns nothing.
class QLElementIndex {
public:
    int index() const { return mIndex; }
    void setIndex(int index) { mIndex = index; }
    QLElement* item() const { return mItem; }
    void setItem(QLElement* item) { mItem = item; }

private:
    int mIndex = 0;
    QLElement* mItem = nullptr;
};
