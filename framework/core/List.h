/*
 * TList keeps raw pointers in a vector and frees none of them, so Delete, Remove and Clear only
 * drop entries. Every indexed access checks its index first and raises EListError naming that
 * index.
 */
#pragma once
// TList: an ordered list of pointers that owns none of them.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/Exception.h"

namespace fw {

[[noreturn]] inline void RaiseListIndexError(long long index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

template <class T>
class TList {
public:
    int Count() const { return int(items_.size()); }
    T* Items(int index) const { Check(index); return items_[index]; }
    void SetItem(int index, T* item) { Check(index); items_[index] = item; }

    int Add(T* item) { items_.push_back(item); return Count() - 1; }
    void Insert(int index, T* item) {
        // Count() itself is a valid place to insert, which appends: on three items index 3 is
        // accepted and 4 raises.
        if (index < 0 || index > Count()) RaiseListIndexError(index);
        items_.insert(items_.begin() + index, item);
    }
    void Delete(int index) { Check(index); items_.erase(items_.begin() + index); }
    // IndexOf finds the first match, so only that one copy of a duplicate is taken out; an absent
    // item returns -1 without raising.
    int Remove(T* item) {
        int i = IndexOf(item);
        if (i >= 0) Delete(i);
        return i;
    }
    int IndexOf(const T* item) const {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : int(it - items_.begin());
    }
    // Takes the item out at `from` and puts it back in at `to`.
    void Move(int from, int to) {
        // Returning before the checks means Move(5, 5) on an empty list does nothing instead of
        // raising.
        if (from == to) return;
        Check(from);
        Check(to);
        T* item = items_[from];
        // The item ends up at final index `to`: Move(0, 2) on [a, b, c] erases a to give [b, c],
        // then inserts at 2 to give [b, c, a].
        items_.erase(items_.begin() + from);
        items_.insert(items_.begin() + to, item);
    }
    void Exchange(int a, int b) { Check(a); Check(b); std::swap(items_[a], items_[b]); }
    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void Check(int index) const {
        if (index < 0 || index >= Count()) RaiseListIndexError(index);
    }
    std::vector<T*> items_;
};

} // namespace fw
