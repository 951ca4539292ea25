#pragma once

#include "model/QLList.h"

// A model list that owns its entries: they are deleted with the list, in list order.
// Removing an entry (DeleteElement) still deletes nothing; the remover then owns it.
template <typename T>
class QLOwningList : public QLList<T*> {
public:
    QLOwningList() = default;
    ~QLOwningList()
    {
        for (T* item : *this)
            delete item;
    }
};
