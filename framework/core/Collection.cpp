/*
 * Implements collections and their items. The collection owns items through unique_ptr, and each
 * item keeps a back pointer and adds itself from its constructor. An item deleted directly leaves
 * through RemoveItem, which gives up ownership. Delete and the destructor clear the back pointer
 * first, so the item's destructor leaves the list alone. Changes reach the virtual Update only
 * while no BeginUpdate/EndUpdate bracket is open, and EndUpdate sends one Update for the whole
 * batch.
 */
#include "framework/core/Collection.h"

#include <algorithm>

#include "framework/core/ClassInfo.h"
#include "framework/core/List.h"

namespace fw {

FW_DEFINE_CLASS(TCollectionItem)
FW_DEFINE_CLASS(TCollection)

// --- Items ---

TCollectionItem::TCollectionItem(TCollection* collection) {
    if (collection) collection->InsertItem(this);
}

TCollectionItem::~TCollectionItem() {
    // collection_ is already null when the collection itself deletes the item, so the item is not
    // removed twice.
    if (collection_) collection_->RemoveItem(this);
}

int TCollectionItem::Index() const {
    if (!collection_) return -1;
    auto& items = collection_->items_;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == this) return int(i);
    return -1;
}

void TCollectionItem::SetIndex(int index) {
    int current = Index();
    // An item outside any collection, or already at `index`, is left as it is, and no range check
    // runs.
    if (current < 0 || current == index) return;
    auto& items = collection_->items_;
    if (index < 0 || index >= int(items.size())) RaiseListIndexError(index);
    // Example: for A B C with C moved to 0, taking C out leaves A B and inserting it at 0 gives C
    // A B.
    std::unique_ptr<TCollectionItem> self = std::move(items[current]);
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, std::move(self));
    Changed(true);
}

void TCollectionItem::Changed(bool allItems) {
    // allItems passes null to Update, which stands for the whole collection.
    if (collection_ && collection_->updateCount_ == 0) collection_->Update(allItems ? nullptr : this);
}

// --- Collection ---

TCollection::TCollection(const TClassInfo& itemClass, ItemFactory makeItem)
    : itemClass_(itemClass), makeItem_(std::move(makeItem)) {}

TCollection::~TCollection() {
    // Items leave one at a time, last first, each taken out of the list
    // before it is destroyed.
    updateCount_ = 1;
    while (!items_.empty()) {
        std::unique_ptr<TCollectionItem> item = std::move(items_.back());
        items_.pop_back();
        // The item is destroyed when `item` goes out of scope, and with collection_ null its
        // destructor skips RemoveItem.
        item->collection_ = nullptr;
    }
}

void TCollection::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) RaiseListIndexError(index);
}

TCollectionItem* TCollection::Items(int index) const {
    CheckIndex(index);
    return items_[index].get();
}

void TCollection::InsertItem(TCollectionItem* item) {
    items_.emplace_back(item);
    item->collection_ = this;
    item->id_ = nextId_++;
}

// The item is destroying itself or being deleted: give up ownership without
// deleting it a second time.
void TCollection::RemoveItem(TCollectionItem* item) {
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& p) { return p.get() == item; });
    if (it == items_.end()) return;
    // Released before the erase, so the vector does not delete an item that is already being
    // destroyed.
    it->release();
    items_.erase(it);
    item->collection_ = nullptr;
    Changed();
}

TCollectionItem* TCollection::Add() {
    // The item's constructor appends it through InsertItem, so Add only has to report the change.
    TCollectionItem* item = makeItem_(this);
    Changed();
    return item;
}

TCollectionItem* TCollection::Insert(int index) {
    if (index < 0 || index > Count()) RaiseListIndexError(index);
    TCollectionItem* item = Add();
    // Insert appends and then moves the item; an index equal to Count() is accepted and leaves it
    // at the end.
    item->SetIndex(index);
    return item;
}

void TCollection::Delete(int index) {
    CheckIndex(index);
    std::unique_ptr<TCollectionItem> item = std::move(items_[index]);
    items_.erase(items_.begin() + index);
    item->collection_ = nullptr;
    item.reset();
    Changed();
}

void TCollection::Clear() {
    if (items_.empty()) return;
    BeginUpdate();
    while (!items_.empty()) Delete(Count() - 1);
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
    for (auto& item : items_)
        if (item->id_ == id) return item.get();
    return nullptr;
}

void TCollection::Assign(const TPersistent* source) {
    auto* other = dynamic_cast<const TCollection*>(source);
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    if (other == this) return;
    BeginUpdate();
    try {
        Clear();
        for (int i = 0; i < other->Count(); ++i) Add()->Assign(other->Items(i));
    } catch (...) {
        // Closes the bracket even when copying throws; items copied so far stay in the collection.
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TCollection::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate, at a count of zero, does nothing.
    if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Changed() {
    if (updateCount_ == 0) Update(nullptr);
}

void TCollection::Update(TCollectionItem*) {}

} // namespace fw
