#pragma once

#include "model/QLConcurrentIndices.h"
#include "model/QLList.h"

#include <algorithm>
#include <vector>

// Every object that `list` points to, once each, also one that stands in the list more
// than once (handing the same element to a holder twice appends it twice).
template <typename T>
std::vector<T*> distinctListedObjects(const QLList<T*>& list)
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
    for (T* object : distinctListedObjects(list))
        delete object;
}

// The same on several threads at once, for objects that share nothing.
template <typename T>
void deleteListedObjectsConcurrently(const QLList<T*>& list)
{
    const std::vector<T*> objects = distinctListedObjects(list);
    forEachIndexConcurrently(objects.size(), [&objects](std::size_t index) { delete objects[index]; });
}
