#pragma once

#include "model/QLList.h"

#include <algorithm>
#include <vector>

// The objects that `list` points to, once each, also one that stands in the list more than
// once (handing the same element to a holder twice appends it twice), by address.
template <typename T>
std::vector<T*> listedObjectsOnce(const QLList<T*>& list)
{
    std::vector<T*> objects(list.begin(), list.end());
    std::sort(objects.begin(), objects.end());
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

// Deletes every object that `list` points to, once each. The list itself keeps its entries.
template <typename T>
void deleteListedObjects(const QLList<T*>& list)
{
    for (T* object : listedObjectsOnce(list))
        delete object;
}
