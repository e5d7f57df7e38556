/*
 * Covers the inventory as a container: equipped slots, one bag list per item kind, and a separate
 * list of items the player has not looked at. Items move between bag and slots by shared pointer,
 * while the new items are tracked by id, a difference that shows once an inventory has been
 * written to JSON and read back. Attribute sums are computed on request, not kept up to date by
 * equipping. The last tests fix the stored form and how a faulty one is mended.
 */
#include "items/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/random/random.h"
#include "hero/difficulty.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using Attribute = Character::ItemAttribute;

class InventoryTest : public testing_support::GameTest {
protected:
    // Without rolls, so that the tests decide every value.
    static ItemPtr Make(ItemType type, int itemLevel = 10, int rarity = 1,
                        std::vector<ItemAttributeRoll> attributes = {}) {
        // A new item brings an id of its own, which the removal tests rely on: two otherwise equal
        // pairs of gloves must stay distinguishable.
        auto item = std::make_shared<Item>();
        item->type = type;
        item->itemLevel = itemLevel;
        item->rarity = rarity;
        item->attributeList = std::move(attributes);
        return item;
    }
};

TEST_F(InventoryTest, EquippingFillsTheSlotAndPutsTheOldItemAtTheEndOfItsList) {
    Inventory inventory;
    const ItemPtr first = Make(ItemType::helm);
    const ItemPtr second = Make(ItemType::helm);
    const ItemPtr third = Make(ItemType::helm);
    for (const ItemPtr& item : {first, second, third}) inventory.AddItem(item);

    // The return value is the item that had to leave the slot, so it is null for a slot that was
    // empty.
    EXPECT_EQ(inventory.EquipItem(second, ItemType::helm), nullptr);
    EXPECT_EQ(inventory.GetEquippedItem(ItemType::helm), second);
    EXPECT_EQ(inventory.itemLists()[2], (std::vector{first, third}));

    // The bag held first and third; first moves into the slot and second, coming out, goes behind
    // third.
    EXPECT_EQ(inventory.EquipItem(first, ItemType::helm), second);
    EXPECT_EQ(inventory.GetEquippedItem(ItemType::helm), first);
    EXPECT_EQ(inventory.itemLists()[2], (std::vector{third, second}));
    // The player has still not looked at them.
    EXPECT_EQ(inventory.newItems(), (std::vector{first, second, third}));

    EXPECT_EQ(inventory.GetItemByIndex(1, ItemType::helm), second);
    // Two helms are in the bag, so 2 is just past the end. Indices outside the list give null on
    // both sides.
    EXPECT_EQ(inventory.GetItemByIndex(2, ItemType::helm), nullptr);
    EXPECT_EQ(inventory.GetItemByIndex(-1, ItemType::helm), nullptr);
}

TEST_F(InventoryTest, RemovingFindsTheListEntryByIdentityAndTheNewItemById) {
    Inventory inventory;
    const ItemPtr sold = Make(ItemType::gloves);
    const ItemPtr kept = Make(ItemType::gloves);
    inventory.AddItem(sold);
    inventory.AddItem(kept);

    // A copy with the same id is not in any list, but it is the same new item.
    inventory.RemoveItem(std::make_shared<Item>(*sold));
    // The bag compares pointers, and the copy is another object, so both pairs stay; the new items
    // compare ids, so the sold pair leaves that list.
    EXPECT_EQ(inventory.itemLists()[3].size(), 2u);
    EXPECT_EQ(inventory.newItems(), std::vector{kept});

    // After a reload the new items are copies of the listed ones.
    auto reloaded = engine::json::Read<Inventory>(engine::json::Write(inventory));
    // Both pairs were still in the bag when it was written, which puts the kept one at index 1.
    const ItemPtr listed = reloaded.GetItemByIndex(1, ItemType::gloves);
    ASSERT_EQ(listed->id, kept->id);
    // If the reader shared one object between the two lists, the removal below would prove nothing
    // about ids.
    ASSERT_NE(reloaded.newItems().at(0), listed);
    reloaded.RemoveItem(listed);
    EXPECT_EQ(reloaded.itemLists()[3].size(), 1u);
    EXPECT_TRUE(reloaded.newItems().empty());
}

TEST_F(InventoryTest, ClearingNewItemsDropsOnlyThatKind) {
    Inventory inventory;
    const ItemPtr legs = Make(ItemType::legs);
    inventory.AddItem(Make(ItemType::shoes));
    inventory.AddItem(legs);
    inventory.AddItem(Make(ItemType::shoes));
    inventory.ClearNewItems(ItemType::shoes);
    EXPECT_EQ(inventory.newItems(), std::vector{legs});
    // Clearing affects the marker and not the property: both pairs of shoes stay in the bag.
    EXPECT_EQ(inventory.itemLists()[5].size(), 2u);
}

TEST_F(InventoryTest, TheSumsCountOnlyTheEquippedItems) {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    Inventory inventory;
    // The numbers are item level and rarity, then pairs of attribute and roll. Vitality sits on
    // two pieces, so that its sum has two parts.
    const ItemPtr weapon =
        Make(ItemType::weapon, 20, 4, {{Attribute::vitality, 0.5f}, {Attribute::crit, 0.0f}});
    const ItemPtr chest = Make(ItemType::chest, 12, 2, {{Attribute::vitality, 0.25f}});
    const ItemPtr helm = Make(ItemType::helm, 16, 3, {{Attribute::luck, 0.0f}, {Attribute::strength, 0.1f}});
    const ItemPtr shoes = Make(ItemType::shoes, 9, 1, {{Attribute::protection, 0.3f}});
    for (const ItemPtr& item : {weapon, chest, helm, shoes}) inventory.AddItem(item);
    // Better shoes that stay in the bag, with a crit roll: they would change both defence and crit
    // if waiting items were counted.
    inventory.AddItem(Make(ItemType::shoes, 30, 4, {{Attribute::crit, 0.0f}}));
    for (const ItemPtr& item : {weapon, chest, helm, shoes}) inventory.EquipItem(item, item->type);

    // Equipping leaves the sums stale; whoever equips has to call CalculateAttributes before
    // reading them.
    EXPECT_EQ(inventory.Attack(), 0) << "not computed yet";
    inventory.CalculateAttributes();
    // The index follows the order in which the attributes were given to Make, so weapon 0 is
    // vitality and weapon 1 is crit.
    const auto attribute = [&](const ItemPtr& item, size_t index) {
        return item->GetAttributes(difficulty).at(index).second;
    };
    EXPECT_EQ(inventory.Attack(), weapon->GetValue(difficulty));
    EXPECT_EQ(inventory.Defence(),
              chest->GetValue(difficulty) + helm->GetValue(difficulty) + shoes->GetValue(difficulty));
    EXPECT_EQ(inventory.Vitality(), attribute(weapon, 0) + attribute(chest, 0));
    EXPECT_EQ(inventory.Crit(), attribute(weapon, 1));
    EXPECT_EQ(inventory.Luck(), attribute(helm, 0));
    EXPECT_EQ(inventory.Strength(), attribute(helm, 1));
    EXPECT_EQ(inventory.Protection(), attribute(shoes, 0));
    // Guards against a comparison of zero with zero in the line above.
    EXPECT_GT(inventory.Protection(), 0);
    EXPECT_EQ(inventory.GetItemScore(), inventory.Attack() + inventory.Defence());

    // A clone keeps the sums and shares the items, in containers of its own.
    Inventory clone = inventory.Clone();
    EXPECT_EQ(clone.Defence(), inventory.Defence());
    // The item at index 0 is the waiting pair of level 30. Removal by identity finds it in the
    // clone because the pointers are shared, and the original list keeps it.
    clone.RemoveItem(inventory.GetItemByIndex(0, ItemType::shoes));
    EXPECT_EQ(inventory.itemLists()[5].size(), 1u);
    EXPECT_EQ(clone.GetEquippedItem(ItemType::weapon), weapon);
}

TEST_F(InventoryTest, ASlotWithAnItemOfItsKindWaitingIsNotEmpty) {
    Inventory inventory;
    EXPECT_TRUE(inventory.IsEmpty());
    EXPECT_EQ(inventory.GetEmptySlots().size(), 6u);

    const ItemPtr weapon = Make(ItemType::weapon);
    inventory.AddItem(weapon);
    inventory.AddItem(Make(ItemType::legs));
    EXPECT_FALSE(inventory.IsEmpty());
    inventory.EquipItem(weapon, ItemType::weapon);
    // The weapon slot is filled and legs are waiting in the bag, which leaves four of the six
    // kinds, listed in kind order.
    EXPECT_EQ(inventory.GetEmptySlots(),
              (std::vector{ItemType::chest, ItemType::helm, ItemType::gloves, ItemType::shoes}));
    inventory.RemoveItem(inventory.GetItemByIndex(0, ItemType::legs));
    EXPECT_TRUE(inventory.IsEmpty()) << "equipped items do not count";
}

TEST_F(InventoryTest, TheAverageItemLevelIsTruncated) {
    Inventory inventory;
    // With nothing equipped the result is 0; there is no division by a count of zero.
    EXPECT_EQ(inventory.CalculateAverageItemLevel(), 0);
    // Levels 10, 11 and 11 add up to 32, and 32 / 3 = 10.67 becomes 10. Empty slots do not enter
    // the divisor, and the level 50 chest added later stays in the bag and does not count.
    const struct {
        ItemType type;
        int level;
    } equipped[] = {{ItemType::weapon, 10}, {ItemType::helm, 11}, {ItemType::shoes, 11}};
    for (const auto& e : equipped) {
        const ItemPtr item = Make(e.type, e.level);
        inventory.AddItem(item);
        inventory.EquipItem(item, e.type);
    }
    inventory.AddItem(Make(ItemType::chest, 50));
    EXPECT_EQ(inventory.CalculateAverageItemLevel(), 10);
}

TEST_F(InventoryTest, TheViewSortsRarerFirstAndTheMerchantCheaperFirstKeepingTies) {
    // Rarity 2 at level 1 shows one rarity more than rarity 1 at level 14, with a lower main stat.
    const ItemPtr rare = Make(ItemType::chest, 1, 2);
    const ItemPtr strong = Make(ItemType::chest, 14, 1);
    const ItemPtr weak = Make(ItemType::chest, 2, 1);
    const ItemPtr twin = Make(ItemType::chest, 2, 1);
    const ItemPtr gloves = Make(ItemType::gloves, 14, 1);
    // The expected orders rest on these two relations, so they are checked first: should the item
    // formulas change, the test stops here and not at a puzzling order.
    ASSERT_GT(rare->OpticalRarity(), strong->OpticalRarity());
    ASSERT_LT(rare->GetValue(Difficulty::GetDifficulty()), strong->GetValue(Difficulty::GetDifficulty()));
    Inventory inventory;
    // The weak chest is added before its twin, and both results must keep them in that order.
    for (const ItemPtr& item : {gloves, weak, strong, twin, rare}) inventory.AddItem(item);

    EXPECT_EQ(inventory.GetSortedItems(ItemType::chest), (std::vector{rare, strong, weak, twin}));
    // Gloves are worth less than a chest of the same level.
    EXPECT_EQ(inventory.GetItemsForMerchant(), (std::vector{weak, twin, gloves, strong, rare}));
}

TEST_F(InventoryTest, TheRandomItemIsDrawnFromAllListsInKindOrder) {
    Inventory inventory;
    EXPECT_EQ(inventory.GetRandomItem(), nullptr);
    const ItemPtr only = Make(ItemType::legs);
    inventory.AddItem(only);
    EXPECT_EQ(inventory.GetRandomItem(), only);

    const ItemPtr weapon = Make(ItemType::weapon);
    const ItemPtr shoes = Make(ItemType::shoes);
    inventory.AddItem(shoes);
    inventory.AddItem(weapon);
    // With three items, 0.0, 0.4 and 0.99 pick positions 0, 1 and 2 (1.2 and 2.97 are cut).
    // Weapon, legs, shoes is the order of the kinds; the shoes were added before the weapon.
    // Drawing removes nothing.
    engine::Random random = engine::Random::Scripted({0.0, 0.4, 0.99});
    EXPECT_EQ(inventory.GetRandomItem(random), weapon);
    EXPECT_EQ(inventory.GetRandomItem(random), only);
    EXPECT_EQ(inventory.GetRandomItem(random), shoes);
}

TEST_F(InventoryTest, AStoredInventoryReadsBackAsItWasWritten) {
    Inventory inventory;
    const ItemPtr weapon = Make(ItemType::weapon, 12, 3, {{Attribute::luck, 0.5f}});
    inventory.AddItem(weapon);
    inventory.AddItem(Make(ItemType::shoes, 4));
    inventory.EquipItem(weapon, ItemType::weapon);
    const std::string text = engine::json::Write(inventory);
    EXPECT_EQ(text.find(R"({"equippedItems":[{"id":)"), 0u) << text;
    // Slots are stored by position: the weapon comes first and the five empty ones are written as
    // null, not left out.
    EXPECT_NE(text.find(R"(null,null,null,null,null],"newItems":[)"), std::string::npos) << text;

    const auto read = engine::json::Read<Inventory>(text);
    EXPECT_EQ(read.GetEquippedItem(ItemType::weapon)->id, weapon->id);
    // Writing the read copy again must give the same text, which also covers members not compared
    // one by one.
    EXPECT_EQ(engine::json::Write(read), text);
}

TEST_F(InventoryTest, AFaultyFileIsMendedWithALogLine) {
    const std::string weapon = R"({"type":0,"itemLevel":3})";
    const std::string unknown = R"({"type":7})";
    const std::string sixNulls = "null,null,null,null,null,null";
    const struct {
        std::string name, text;
        size_t equipped, listed, fresh;
        int warnings;
    } cases[] = {
        {"null", "null", 0, 0, 0, 0},
        {"no members", "{}", 0, 0, 0, 0},
        {"short arrays", R"({"equippedItems":[)" + weapon + R"(],"itemLists":[[)" + weapon + "]]}", 1, 1, 0,
         2},
        {"long arrays",
         R"({"equippedItems":[)" + weapon + "," + sixNulls + R"(],"itemLists":[[)" + weapon +
             "],[],[],[],[],[],[" + weapon + "]]}",
         1, 1, 0, 2},
        {"unknown kinds",
         R"({"equippedItems":[)" + unknown + R"(,null,null,null,null,null],"newItems":[)" + unknown + "," +
             weapon + R"(],"itemLists":[[)" + unknown + "," + weapon + "],[null],[],[],[],[]]}",
         0, 1, 1, 4},
    };
    for (const auto& c : cases) {
        // The capture spans the whole test, so each case has to start from an empty log.
        logs_.Clear();
        const auto read = engine::json::Read<Inventory>(c.text);
        size_t equipped = 0;
        size_t listed = 0;
        for (const ItemPtr& item : read.equippedItems()) equipped += item ? 1 : 0;
        for (const auto& list : read.itemLists()) {
            for (const ItemPtr& item : list) {
                // The item is used without a null check: a null entry in a list has to be gone
                // after reading.
                EXPECT_LT(static_cast<int>(item->type), 6) << c.name;
                ++listed;
            }
        }
        EXPECT_EQ(equipped, c.equipped) << c.name;
        EXPECT_EQ(listed, c.listed) << c.name;
        EXPECT_EQ(read.newItems().size(), c.fresh) << c.name;
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, "inventory"), c.warnings) << c.name;
    }
}

}  // namespace
}  // namespace emberlore
