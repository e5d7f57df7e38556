#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/json/fwd.h"
#include "engine/random/random.h"
#include "items/item.h"

namespace emberlore {

using ItemPtr = std::shared_ptr<Item>;

// The hero's equipment: one item in each slot, the unequipped items by kind and the items the player has not
// looked at yet. A slot and a kind list hold the same objects the views see, so they are searched by
// identity; the new items are searched by id, since after a reload they are copies of the items in the kind
// lists.
class Inventory {
public:
    static constexpr size_t kKinds = 6;
    using Slots = std::array<ItemPtr, kKinds>;
    using Lists = std::array<std::vector<ItemPtr>, kKinds>;

    Inventory() = default;
    Inventory(Slots equippedItems, std::vector<ItemPtr> newItems, Lists itemLists);

    // For the save thread: new containers holding the same items.
    Inventory Clone() const { return *this; }

    const Slots& equippedItems() const { return equippedItems_; }
    const std::vector<ItemPtr>& newItems() const { return newItems_; }
    const Lists& itemLists() const { return itemLists_; }

    void AddItem(const ItemPtr& newItem);
    ItemPtr GetEquippedItem(ItemType listIndex) const;
    // Returns the item it replaced, which goes back to the end of the kind list. The equipped item stays new.
    ItemPtr EquipItem(const ItemPtr& item, ItemType listIndex);
    ItemPtr GetItemByIndex(int index, ItemType listIndex) const;
    // Slots are not touched.
    void RemoveItem(const ItemPtr& item);
    void ClearNewItems(ItemType itemType);

    void ResetAttributeValues();
    // The sums of the equipped items at the current difficulty; they stay as they are until this runs again.
    void CalculateAttributes();
    int CalculateAverageItemLevel() const;
    // The equipped items' main stats at the current difficulty.
    int GetItemScore() const;
    // The slots that are empty with nothing of their kind waiting, in order.
    std::vector<ItemType> GetEmptySlots() const;
    // Equipped items do not count.
    bool IsEmpty() const;
    ItemPtr GetRandomItem(engine::Random& random = engine::Random::Shared()) const;
    // Rarest first, then the highest main stat; equal items keep their order.
    std::vector<ItemPtr> GetSortedItems(ItemType listIndex) const;
    // Every unequipped item, the cheapest first; equal items keep their order.
    std::vector<ItemPtr> GetItemsForMerchant() const;

    int Attack() const { return attack_; }
    int Defence() const { return defence_; }
    int Vitality() const { return vitality_; }
    int Crit() const { return crit_; }
    int Luck() const { return luck_; }
    int Strength() const { return strength_; }
    int Protection() const { return protection_; }

    // A file holding null is an empty inventory. Containers of the wrong length and items of no known kind
    // are mended with a log line rather than refused, so one bad entry does not cost the player his whole
    // gear.
    void ReadJson(const engine::json::Value& source);
    void WriteJson(engine::json::Writer& writer) const;

private:
    std::vector<ItemPtr>& List(ItemType kind) { return itemLists_[static_cast<size_t>(kind)]; }
    const std::vector<ItemPtr>& List(ItemType kind) const { return itemLists_[static_cast<size_t>(kind)]; }

    Slots equippedItems_;
    std::vector<ItemPtr> newItems_;
    Lists itemLists_;

    int attack_ = 0;
    int defence_ = 0;
    int vitality_ = 0;
    int crit_ = 0;
    int luck_ = 0;
    int strength_ = 0;
    int protection_ = 0;
};

}  // namespace emberlore
