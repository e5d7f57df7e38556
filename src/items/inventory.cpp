/*
 * Keeps items in one equipped slot and one list per kind, with a further list of those that count
 * as new, and adds up the equipped ones into attribute totals. An item's type, cast to a number,
 * is the index of its slot and list; reading a save therefore drops items of unknown kind before
 * that index is used. Equipping moves items between slot and list, but neither this nor removing
 * one refreshes the totals: CalculateAttributes has to run after a change. Sums stop at the limits
 * of int instead of overflowing.
 */
#include "items/inventory.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/json/json.h"
#include "engine/text/format.h"
#include "hero/difficulty.h"

namespace emberlore {
namespace {

using Attribute = Character::ItemAttribute;

// Sums of items read from an edited file may pass the end of int.
void AddTo(int& sum, int value) {
    // A double holds the sum of two ints exactly, so the clamp sees the true result: 2147483647 +
    // 1 stays at 2147483647.
    sum = engine::SaturateToInt(static_cast<double>(sum) + value);
}

// The item must not be null; both callers test that first.
bool IsKnown(const ItemPtr& item) {
    const auto kind = static_cast<int>(item->type);
    return kind >= 0 && kind < static_cast<int>(Inventory::kKinds);
}

void LogDropped(std::string_view where, const ItemPtr& item) {
    engine::Log::Warning(engine::Format("The inventory drops an item of no known kind ({0}) from \"{1}\"",
                                        item ? static_cast<int>(item->type) : -1, where));
}

void DropUnknown(std::vector<ItemPtr>& items, std::string_view where) {
    std::erase_if(items, [where](const ItemPtr& item) {
        // Null entries go as well, so code that walks these lists can use an entry without testing
        // it. Only the equipped slots may hold null, meaning an empty slot.
        if (item && IsKnown(item)) return false;
        LogDropped(where, item);
        return true;
    });
}

template <class T>
std::array<T, Inventory::kKinds> SixOf(std::optional<std::vector<T>> stored, std::string_view name) {
    // The entries rely on T's default constructor, which gives a null item or an empty list; a
    // plain number type would start unset.
    std::array<T, Inventory::kKinds> six;
    if (!stored) return six;
    if (stored->size() != six.size()) {
        engine::Log::Warning(engine::Format("The inventory's \"{0}\" holds {1} entries instead of {2}", name,
                                            stored->size(), six.size()));
    }
    // Too few entries leave the rest empty, and surplus ones are ignored. With four stored,
    // indexes 0 to 3 are filled.
    const size_t kept = std::min(stored->size(), six.size());
    std::move(stored->begin(), stored->begin() + static_cast<std::ptrdiff_t>(kept), six.begin());
    return six;
}

// Sorts a copy, so the inventory's own order stays as it is. Rarity decides first and value only
// between equals: with std::less, rarity 1 and value 50 comes before rarity 2 and value 10. Full
// ties keep their order. The comparison must be strict, as the sort requires.
template <class Before>
std::vector<ItemPtr> StableSorted(std::vector<ItemPtr> items, Before before) {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    std::ranges::stable_sort(items, [&](const ItemPtr& a, const ItemPtr& b) {
        const int rarityA = a->OpticalRarity();
        const int rarityB = b->OpticalRarity();
        if (rarityA != rarityB) return before(rarityA, rarityB);
        return before(a->GetValue(difficulty), b->GetValue(difficulty));
    });
    return items;
}

}  // namespace

Inventory::Inventory(Slots equippedItems, std::vector<ItemPtr> newItems, Lists itemLists)
    : equippedItems_(std::move(equippedItems)),
      newItems_(std::move(newItems)),
      itemLists_(std::move(itemLists)) {}

// The item must be non-null and of a known kind, since its type picks the list. Both lists share
// the same object.
void Inventory::AddItem(const ItemPtr& newItem) {
    List(newItem->type).push_back(newItem);
    newItems_.push_back(newItem);
}

ItemPtr Inventory::GetEquippedItem(ItemType listIndex) const {
    return equippedItems_[static_cast<size_t>(listIndex)];
}

// Passing null takes the item off: the slot empties and the old item returns to the list. The
// replaced item is also handed back to the caller, null if the slot was empty.
ItemPtr Inventory::EquipItem(const ItemPtr& item, ItemType listIndex) {
    ItemPtr& slot = equippedItems_[static_cast<size_t>(listIndex)];
    ItemPtr old = std::exchange(slot, item);
    std::vector<ItemPtr>& list = List(listIndex);
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
    if (old) list.push_back(old);
    return old;
}

// The index follows the list's stored order, not that of GetSortedItems. An index out of range
// gives null.
ItemPtr Inventory::GetItemByIndex(int index, ItemType listIndex) const {
    const std::vector<ItemPtr>& list = List(listIndex);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

// The lists are matched by pointer, the new items by id. Equipped slots are not touched, so an
// equipped item stays on.
void Inventory::RemoveItem(const ItemPtr& item) {
    for (std::vector<ItemPtr>& list : itemLists_) {
        if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
    }
    if (!item) return;
    std::erase_if(newItems_, [&](const ItemPtr& entry) { return entry->id == item->id; });
}

void Inventory::ClearNewItems(ItemType itemType) {
    std::erase_if(newItems_, [itemType](const ItemPtr& entry) { return entry->type == itemType; });
}

void Inventory::ResetAttributeValues() {
    attack_ = defence_ = vitality_ = crit_ = luck_ = strength_ = protection_ = 0;
}

void Inventory::CalculateAttributes() {
    // Without the reset, each call would add the same items on top of the last totals.
    ResetAttributeValues();
    const Difficulty difficulty = Difficulty::GetDifficulty();
    for (const ItemPtr& item : equippedItems_) {
        if (!item) continue;
        for (const auto& [attribute, value] : item->GetAttributes(difficulty)) {
            switch (attribute) {
                case Attribute::vitality: AddTo(vitality_, value); break;
                case Attribute::strength: AddTo(strength_, value); break;
                case Attribute::protection: AddTo(protection_, value); break;
                case Attribute::luck: AddTo(luck_, value); break;
                case Attribute::crit: AddTo(crit_, value); break;
            }
        }
        AddTo(item->IsWeapon() ? attack_ : defence_, item->GetValue(difficulty));
    }
}

// In single precision and truncated, as the enemies' levels were balanced on it.
int Inventory::CalculateAverageItemLevel() const {
    double sum = 0.0;
    int count = 0;
    for (const ItemPtr& item : equippedItems_) {
        if (!item) continue;
        sum += item->itemLevel;
        ++count;
    }
    // Levels 3, 4 and 4 give 11 / 3 = 3.67 and so 3. With nothing equipped the divisor becomes 1
    // and the result 0, instead of dividing zero by zero.
    const float average = static_cast<float>(sum) / static_cast<float>(std::max(count, 1));
    return engine::SaturateToInt(average);
}

int Inventory::GetItemScore() const {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    int score = 0;
    for (const ItemPtr& item : equippedItems_) {
        if (item) AddTo(score, item->GetValue(difficulty));
    }
    return score;
}

std::vector<ItemType> Inventory::GetEmptySlots() const {
    std::vector<ItemType> empty;
    for (size_t slot = 0; slot < kKinds; ++slot) {
        // A kind counts only if the player has no item of it at all; an unfilled slot with items
        // waiting in its list is not reported.
        if (!equippedItems_[slot] && itemLists_[slot].empty()) empty.push_back(static_cast<ItemType>(slot));
    }
    return empty;
}

// Looks at the lists alone, so it can be true while items are equipped.
bool Inventory::IsEmpty() const {
    return std::ranges::all_of(itemLists_, [](const auto& list) { return list.empty(); });
}

ItemPtr Inventory::GetRandomItem(engine::Random& random) const {
    size_t count = 0;
    for (const auto& list : itemLists_) count += list.size();
    if (count == 0) return nullptr;
    // One number is drawn over all lists together, which gives every item the same chance however
    // the lists differ in length. For sizes 2, 0 and 3, a pick of 3 passes the first list, becomes
    // 1, passes the empty one and takes the third list's second item.
    auto pick = static_cast<size_t>(random.Next(engine::SaturateToInt(static_cast<double>(count))));
    for (const auto& list : itemLists_) {
        if (pick < list.size()) return list[pick];
        pick -= list.size();
    }
    return nullptr;
}

std::vector<ItemPtr> Inventory::GetSortedItems(ItemType listIndex) const {
    // Highest rarity and value first; the merchant's list below runs the other way.
    return StableSorted(List(listIndex), std::greater<>());
}

std::vector<ItemPtr> Inventory::GetItemsForMerchant() const {
    std::vector<ItemPtr> items;
    for (size_t kind = 0; kind < kKinds; ++kind) {
        for (const ItemPtr& item : itemLists_[kind]) {
            // An equipped item is left out even if its list holds it too, so it is not offered for
            // sale.
            if (item != equippedItems_[kind]) items.push_back(item);
        }
    }
    return StableSorted(std::move(items), std::less<>());
}

// Everything is cleared first, totals included, so a null source leaves an empty inventory. The
// totals stay at their initial values until CalculateAttributes runs.
void Inventory::ReadJson(const engine::json::Value& source) {
    *this = Inventory();
    if (source.IsNull()) return;
    std::optional<std::vector<ItemPtr>> equipped;
    std::optional<std::vector<ItemPtr>> fresh;
    std::optional<std::vector<std::vector<ItemPtr>>> lists;
    engine::json::Members members(source);
    members("equippedItems", equipped);
    members("newItems", fresh);
    members("itemLists", lists);

    equippedItems_ = SixOf(std::move(equipped), "equippedItems");
    for (ItemPtr& item : equippedItems_) {
        if (item && !IsKnown(item)) {
            LogDropped("equippedItems", item);
            // The slot is emptied and not erased, because its position stands for the kind.
            item.reset();
        }
    }
    newItems_ = fresh.value_or(std::vector<ItemPtr>());
    DropUnknown(newItems_, "newItems");
    itemLists_ = SixOf(std::move(lists), "itemLists");
    for (std::vector<ItemPtr>& list : itemLists_) DropUnknown(list, "itemLists");
}

void Inventory::WriteJson(engine::json::Writer& writer) const {
    writer.BeginObject();
    // The names must match those in ReadJson. The attribute totals are not written, as they can be
    // worked out from the equipped items.
    engine::json::WriteMember(writer, "equippedItems", equippedItems_);
    engine::json::WriteMember(writer, "newItems", newItems_);
    engine::json::WriteMember(writer, "itemLists", itemLists_);
    writer.EndObject();
}

}  // namespace emberlore
