/*
 * Pins down how an item's numbers follow from rarity, item level, type, rolls and difficulty, and
 * how items are stored as JSON. Items read the difficulty from a preference and draw from named
 * random streams, so tests that expect exact numbers set the difficulty and script the draws
 * before they make an item. The expected values are fixed results of the current tables, so a
 * change of balance shows up here.
 */
#include "items/item.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"
#include "engine/random/random.h"
#include "frame/preference_keys.h"
#include "hero/difficulty.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using Attribute = Character::ItemAttribute;

class ItemTest : public testing_support::GameTest {
protected:
    // Writes the preference as JSON, for instance {"Level":4,"UnlockedLevel":20}. The unlocked
    // level stays above the levels used in these tests.
    static void SetDifficulty(int level) {
        prefs::kDifficulty.Set(R"({"Level":)" + std::to_string(level) + R"(,"UnlockedLevel":20})");
    }
    static Item Make(int rarity, int itemLevel, ItemType type) {
        return Item(rarity, itemLevel, "schwert", {}, "sword", type);
    }
};

// The first four rows stand in pairs on both sides of a threshold. One level more, from 14 to 15,
// lifts the helm's shown rarity from 2 to 3 and its factor from 0.375 to 1.125; from 19 to 20 the
// chest's real level jumps from 25 to 28.
TEST_F(ItemTest, RarityAndItemLevelDecideTheShownRarityTheRealLevelAndTheAttributes) {
    const struct {
        int rarity, itemLevel;
        ItemType type;
        int optical, realLevel;
        size_t attributes;
        float firstFactor;
    } cases[] = {
        {1, 14, ItemType::helm, 2, 14, 1, 0.375f}, {1, 15, ItemType::helm, 3, 15, 1, 1.125f},
        {3, 19, ItemType::chest, 5, 25, 2, 1.5f},  {3, 20, ItemType::chest, 5, 28, 2, 1.5f},
        {4, 20, ItemType::weapon, 6, 32, 2, 1.5f},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.rarity) + " at " + std::to_string(c.itemLevel);
        const Item item = Make(c.rarity, c.itemLevel, c.type);
        EXPECT_EQ(item.OpticalRarity(), c.optical) << name;
        EXPECT_EQ(item.RealItemLevel(), c.realLevel) << name;
        ASSERT_EQ(item.attributeList.size(), c.attributes) << name;
        // Exact comparison works because 0.375, 1.125 and 1.5 have exact float representations.
        EXPECT_EQ(item.GetAttributeMultiplicator(0), c.firstFactor) << name;
        if (c.attributes == 2) {
            EXPECT_NE(item.attributeList[0].key, item.attributeList[1].key) << name;
        }
        for (const ItemAttributeRoll& roll : item.attributeList) {
            EXPECT_GE(roll.value, 0.0f) << name;
            EXPECT_LT(roll.value, 1.0f) << name;
        }
    }
}

TEST_F(ItemTest, TheRollTakesWholeStepsOffAndRoundsHalvesToEven) {
    EXPECT_EQ(Item::GetMalus(200), 8);
    const struct {
        int value;
        float malus;
        int result;
    } cases[] = {
        {50, 0.75f, 48}, {5, 0.5f, 4},   {1, 0.9f, 1},   {99, 0.99f, 96},
        {10, 0.5f, 10},  {50, 1.0f, 50}, {50, 1.5f, 50}, {0, 0.0f, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Item::ApplyMalus(c.value, c.malus), c.result) << c.value << ", " << c.malus;
    }
}

TEST_F(ItemTest, LuckGrowsOnlyWithTheShownRarity) {
    // Vitality and then luck out of the four left, for the weapon; luck out of all five for the helm.
    engine::Random::Script("itemAttribute", {0.0, 0.5, 0.6});
    SetDifficulty(10);
    // The weapon has to be made first: it takes the first two scripted draws and leaves the third
    // to the helm.
    const Item weapon = Make(4, 20, ItemType::weapon);
    const Item helm = Make(1, 14, ItemType::helm);
    const Difficulty difficulty = Difficulty::GetDifficulty();
    ASSERT_EQ(weapon.attributeList.at(1).key, Attribute::luck);
    // By the table in the first test this weapon has shown rarity 6 and the helm 2, which is what
    // separates 15 from 0.
    EXPECT_EQ(weapon.GetAttributes(difficulty).at(1).second, 15);
    ASSERT_EQ(helm.attributeList.at(0).key, Attribute::luck);
    EXPECT_EQ(helm.GetAttributes(difficulty).at(0).second, 0);
}

TEST_F(ItemTest, AnItemGainsFromNoDifficultyAboveTheOneItWasMadeAt) {
    SetDifficulty(4);
    // Fixed draws make the gold values below repeatable.
    engine::Random::Script("items", {0.5, 0.5, 0.5});
    const Item item = Make(4, 20, ItemType::weapon);
    ASSERT_EQ(item.difficultyLevel, 4);
    const int madeValue = item.GetValue(Difficulty::GetDifficulty());
    const auto madeAttributes = item.GetAttributes(Difficulty::GetDifficulty());
    EXPECT_EQ(item.GoldValue(), 176);

    // Twice the difficulty of its making changes nothing, since the item is capped at its stored
    // level 4. A lower difficulty does count: at 0 the gold drops from 176 to 160.
    SetDifficulty(8);
    EXPECT_EQ(item.GetValue(Difficulty::GetDifficulty()), madeValue);
    EXPECT_EQ(item.GetAttributes(Difficulty::GetDifficulty()), madeAttributes);
    EXPECT_EQ(item.GoldValue(), 176);

    SetDifficulty(0);
    EXPECT_LT(item.GetValue(Difficulty::GetDifficulty()), madeValue);
    EXPECT_EQ(item.GoldValue(), 160);
}

TEST_F(ItemTest, AStoredItemKeepsItsValuesAndReadsTheOlderEnglishText) {
    Item made = Make(2, 12, ItemType::gloves);
    made.translations = {{"en", "sword"}, {"fr", "épée"}};
    const std::string text = engine::json::Write(made);
    // The closing quote matters: the search finds the old member "translation" but not the current
    // "translations".
    EXPECT_EQ(text.find("\"translation\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("attributeList":[{"Key":)"), std::string::npos) << text;

    const auto read = engine::json::Read<Item>(text);
    EXPECT_EQ(read.id, made.id);
    EXPECT_EQ(engine::json::Write(read), text);

    // The old single text is taken as the English translation, and the unknown member "shine" is
    // ignored. Where both forms are present, as in the next case, the newer one wins.
    const auto legacy = engine::json::Read<Item>(R"({"name":"axt","translation":"axe","shine":3})");
    EXPECT_EQ(legacy.translation(), "axe");
    const auto both =
        engine::json::Read<Item>(R"({"name":"axt","translations":{"en":"hatchet"},"translation":"axe"})");
    EXPECT_EQ(both.translation(), "hatchet");

    EXPECT_THROW(engine::json::Read<Item>(R"({"attributeList":[{"Key":5,"Value":0.5}]})"),
                 engine::json::JsonError);
}

// Two items made back to back can share a timestamp, so the time alone cannot serve as the id.
TEST_F(ItemTest, TwoItemsOfOneMillisecondGetDifferentIds) {
    const Item first = Make(1, 1, ItemType::shoes);
    const Item second = Make(1, 1, ItemType::shoes);
    EXPECT_NE(first.id, second.id);
}

TEST_F(ItemTest, RaritiesOutsideTheTablesAreWorthNothingAndBlackOnWhite) {
    Item item;
    // Set by hand on a default item, so the lookups are tested without making an item of such a
    // rarity.
    item.rarity = 9;
    EXPECT_EQ(item.GoldValue(), 0);
    EXPECT_EQ(item.Color(), engine::Color::Black());
    EXPECT_EQ(item.HighlightColor(), engine::Color::White());
    item.rarity = 2;
    item.itemLevel = 1;
    EXPECT_EQ(item.Color(), (engine::Color{0.3f, 1.0f, 0.3f, 1.0f}));
}

}  // namespace
}  // namespace emberlore
