#pragma once
// TCollection owns an ordered list of items of one item class; an item made
// with a collection appends itself to it and leaves it when destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Persistent.h"

namespace fw {

class TCollection;

class TCollectionItem : public TPersistent {
    FW_CLASS(TCollectionItem, TPersistent)
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return collection_; }
    int ID() const { return id_; }
    int Index() const;
    // Moves the item to `index` within its collection.
    void SetIndex(int index);
    virtual std::string DisplayName() const { return ClassName(); }

protected:
    // Tells the collection that this item changed.
    void Changed(bool allItems);

private:
    friend class TCollection;
    TCollection* collection_ = nullptr;
    int id_ = 0;
};

class TCollection : public TPersistent {
    FW_CLASS(TCollection, TPersistent)
public:
    using ItemFactory = std::function<TCollectionItem*(TCollection*)>;

    // `makeItem` constructs one item of the item class for this collection.
    TCollection(const TClassInfo& itemClass, ItemFactory makeItem);
    ~TCollection() override;

    template <class Item>
    static ItemFactory FactoryOf() {
        return [](TCollection* c) -> TCollectionItem* { return new Item(c); };
    }

    const TClassInfo& ItemClass() const { return itemClass_; }
    int Count() const { return int(items_.size()); }
    // Raises EListError with the index when it is out of range.
    TCollectionItem* Items(int index) const;
    TCollectionItem* Add();
    TCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    TCollectionItem* FindItemID(int id) const;

    // Clears, then adds one item for each of the source's and copies it.
    void Assign(const TPersistent* source) override;

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    int UpdateCount() const { return updateCount_; }

protected:
    // Told of a change to `item`, or to the whole collection when null, once
    // no update bracket is open.
    virtual void Update(TCollectionItem* item);
    void Changed();

private:
    friend class TCollectionItem;
    void InsertItem(TCollectionItem* item);
    void RemoveItem(TCollectionItem* item);
    void CheckIndex(int index) const;

    const TClassInfo& itemClass_;
    ItemFactory makeItem_;
    std::vector<std::unique_ptr<TCollectionItem>> items_;
    int nextId_ = 0;
    int updateCount_ = 0;
};

} // namespace fw
