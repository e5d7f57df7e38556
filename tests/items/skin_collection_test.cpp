/*
 * Tests the record of the skins the hero owns and wears and of his credits, the table of skins
 * behind it, and the values a worn skin changes. Tests of the live collection store a level and a
 * text, drop the instance in memory and let the next access load it again; they then look at the
 * collection, at the stored text or at the events raised. Preferences, instance and random source
 * are shared, so a test puts them in a known state before it acts. A credit is a pair of its kind
 * and a flag for spent, and a spent one stays in the list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "art/figures/figure_art.h"
#include "art/figures/folk.h"
#include "engine/core/log.h"
#include "engine/random/random.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "hero/hero_hooks.h"
#include "items/skin_collection.h"
#include "support/game_test.h"
#include "world/hexagon_avatar.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using Credit = SkinCollection::CreditType;
using Attribute = CollectableSkin::SkinAttribute;

class SkinCollectionTest : public testing_support::GameTest {
protected:
    // A collection read afresh from what is stored now.
    static SkinCollection& Reload(int level, const std::string& stored = {}) {
        // Both preferences must be in place before the instance is cleared, as the load that
        // follows reads the text and tops up the credits by the level. Do not keep the returned
        // reference across another call, which clears the instance again.
        prefs::kPlayerLevel.Set(level);
        prefs::kSkins.Set(stored);
        SkinCollection::ClearInstance();
        return SkinCollection::Instance();
    }
    // The pointer from Find is dereferenced at once, so the skin must be one of the table; dragon,
    // for one, is not.
    static const CollectableSkin& Entry(CombatSkin skin) { return *CollectableSkinsList::Find(skin); }
    // Parses the stored text apart from the live instance, so that a test can tell what was saved
    // from what only changed in memory. No text at all counts as a new collection.
    static SkinCollection Stored() {
        const std::string text = prefs::kSkins.Get();
        return text.empty() ? SkinCollection{} : SkinCollection::ReadTolerantly(text);
    }
    // The hero's controller, found where the game looks for it.
    CharController& Hero() {
        // The object gets the same constant as its name and as its tag. The step comes after the
        // component is added and before a test uses it.
        engine::GameObject* controller = engine::GameObject::Create(kGameController);
        controller->SetTag(kGameController);
        auto* hero = controller->AddComponent<CharController>();
        Step();
        return *hero;
    }
};

TEST_F(SkinCollectionTest, FreeCreditsFallOnTheirLevels) {
    std::vector<int> levels;
    for (int level = 1; level <= 80; ++level) {
        if (SkinCollection::HasFreeSkin(level)) levels.push_back(level);
    }
    // From level 3 the gaps are two levels up to 9, three up to 24, four up to 60 and five from
    // there on.
    EXPECT_THAT(levels, ElementsAre(2, 3, 5, 7, 9, 12, 15, 18, 21, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 65,
                                    70, 75, 80));
    EXPECT_EQ(std::ranges::count_if(levels, [](int level) { return level <= 60; }), 19);

    // The answer lies strictly above the hero's level: at 60, a credit level itself, it is 65,
    // just as at 61.
    const struct {
        int level;
        int next;
    } nexts[] = {{1, 2}, {9, 12}, {24, 28}, {60, 65}, {61, 65}};
    for (const auto& c : nexts) EXPECT_EQ(Reload(c.level).NextFreeSkinLevel(), c.next) << c.level;
}

TEST_F(SkinCollectionTest, TheFirstLoadGrantsWhatTheLevelEarnedAndNoMore) {
    // The load adds only what is short of the free credits earned, and spent ones count as held.
    // At level 10 the levels 2, 3, 5, 7 and 9 give five. At level 2 one is earned and three are
    // held, so nothing is added or taken away. At level 3 the stored credit of kind 2 does not
    // stand in for a free one, so two join it and make three.
    const struct {
        const char* name;
        int level;
        std::string stored;
        size_t credits;
    } cases[] = {
        {"new at level 1", 1, "", 0},
        {"new at level 2", 2, "", 1},
        {"a level that jumped to 10", 10, "", 5},
        {"more held than earned", 2,
         R"({"Credits":[{"Key":1,"Value":true},{"Key":1,"Value":true},)"
         R"({"Key":1,"Value":false}]})",
         3},
        {"kinds that nothing grants count apart", 3, R"({"Credits":[{"Key":2,"Value":false}]})", 3},
    };
    for (const auto& c : cases) {
        const SkinCollection& collection = Reload(c.level, c.stored);
        EXPECT_EQ(collection.Credits.size(), c.credits) << c.name;
        EXPECT_TRUE(collection.IsUnlocked(CombatSkin::banditPlayer)) << c.name;
        EXPECT_EQ(Stored().Credits, collection.Credits) << c.name << ": the top-up is saved at once";
    }
}

// The collection is first read by the level-up itself: the new level must not be counted twice.
TEST_F(SkinCollectionTest, ALevelUpToACreditLevelGivesExactlyOneCredit) {
    // With level 1 stored and the instance cleared, the first load falls together with the step to
    // level 2. A top-up that already counts level 2 and a grant for the level-up itself would add
    // up to two credits.
    prefs::kPlayerLevel.Set(1);
    SkinCollection::ClearInstance();
    CharController& hero = Hero();
    hero.LevelUp();
    EXPECT_EQ(prefs::kPlayerLevel.Get(), 2);
    EXPECT_EQ(SkinCollection::Instance().GetAvailableCredits().size(), 1u);
    hero.LevelUp();
    EXPECT_EQ(SkinCollection::Instance().GetAvailableCredits().size(), 2u);
    hero.LevelUp();
    EXPECT_EQ(SkinCollection::Instance().GetAvailableCredits().size(), 2u) << "level 4 earns none";
}

TEST_F(SkinCollectionTest, UnlocksSpendCreditsInTheOrderReceived) {
    // Level 1 earns nothing, so the collection holds just the kinds 3, free and 2, in that order;
    // adding zero credits puts in nothing. Free is stored as 1, so spending by the smallest kind
    // would use it first and fail here.
    SkinCollection& collection = Reload(1);
    collection.AddCredits(1, static_cast<Credit>(3));
    collection.AddCredits(1, Credit::free);
    collection.AddCredits(1, static_cast<Credit>(2));
    collection.AddCredits(0, Credit::free);
    std::vector<const CollectableSkin*> raised;
    // Declared after the vector, the connection is destroyed before it, and the lambda refers to
    // that vector.
    const engine::Connection listening = SkinCollection::ChangedSkinEvent().Connect(
        [&](const SkinCollection&, const CollectableSkin* skin) { raised.push_back(skin); });

    collection.UnlockSkin(Entry(CombatSkin::thug));
    EXPECT_THAT(collection.GetAvailableCredits(), ElementsAre(Credit::free, static_cast<Credit>(2)));
    collection.UnlockSkin(Entry(CombatSkin::dwarf));
    EXPECT_THAT(collection.GetAvailableCredits(), ElementsAre(static_cast<Credit>(2)));
    collection.UnlockSkin(Entry(CombatSkin::dwarf));
    EXPECT_THAT(collection.GetAvailableCredits(), ElementsAre(static_cast<Credit>(2))) << "owned already";
    // Compared by address: the event hands on the table's own entries. The repeated unlock of the
    // dwarf raised nothing, hence two entries for three calls.
    EXPECT_THAT(raised, ElementsAre(&Entry(CombatSkin::thug), &Entry(CombatSkin::dwarf)));
    EXPECT_TRUE(Stored().IsUnlocked(CombatSkin::dwarf));
}

TEST_F(SkinCollectionTest, ARandomUnlockTakesFromTheSharedSourceAmongTheLockedOnly) {
    SkinCollection& collection = Reload(1);
    // One credit pays for the unlock below. The other must be left over, so that the last call
    // finds nothing because no skin is locked and not because no credit is there.
    collection.AddCredits(2, Credit::free);
    // Locked are the 30 entries after the first; 0.5 picks the sixteenth of them.
    engine::Random::Script(engine::Random::kShared, {0.5});
    // 0.5 of 30 is 15, counted from zero among the locked skins. The owned skin at the front of
    // the table moves that to index 16 in the whole list.
    const CollectableSkin* picked = collection.UnlockRandomSkin();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Skin, CollectableSkinsList::skinList()[16].Skin);
    EXPECT_TRUE(collection.IsUnlocked(picked->Skin));

    // Sets the flags straight in the map, past UnlockSkin, so the credit left over is not spent.
    for (const CollectableSkin& skin : collection.CollectableSkins())
        collection.UnlockedSkins[skin.Skin] = true;
    EXPECT_TRUE(collection.HasUnlockedAll());
    const auto before = collection.Credits;
    EXPECT_EQ(collection.UnlockRandomSkin(), nullptr);
    EXPECT_EQ(collection.Credits, before);
}

TEST_F(SkinCollectionTest, WearingRaisesTheOldSkinThenTheNewAndRebuildsTheHero) {
    SkinCollection& collection = Reload(1);
    const CharController& hero = Hero();
    // Read before the change of skin; the same controller must show a higher attack later without
    // being made again.
    const int plainAttack = hero.FullCharacter().attack;
    std::vector<const CollectableSkin*> raised;
    const engine::Connection listening = SkinCollection::ChangedSkinEvent().Connect(
        [&](const SkinCollection&, const CollectableSkin* skin) { raised.push_back(skin); });

    collection.SetEquipped(Entry(CombatSkin::barbarian));
    EXPECT_THAT(raised, ElementsAre(&Entry(CombatSkin::banditPlayer), &Entry(CombatSkin::barbarian)));
    EXPECT_GT(hero.FullCharacter().attack, plainAttack);
    EXPECT_EQ(Stored().EquippedSkin, CombatSkin::barbarian);
    EXPECT_EQ(EquippedSkin(), CombatSkin::barbarian) << "the map and the fight dress the hero in it";

    raised.clear();
    // Setting the field directly puts the hero in a skin without a table entry. The event for the
    // old skin then carries null, so a listener has to be ready for that.
    collection.EquippedSkin = CombatSkin::dragon;
    collection.SetEquipped(Entry(CombatSkin::dork));
    EXPECT_THAT(raised, ElementsAre(nullptr, &Entry(CombatSkin::dork)));
}

TEST_F(SkinCollectionTest, StoredTextIsReadEntryByEntry) {
    // A bad entry costs itself and one warning, while its neighbours are kept. Among the malformed
    // credits the kind 9, the pair without a value and the bare text drop out, which makes three
    // warnings, and the two good pairs keep their order. The first skin is owned even where the
    // text does not list it.
    const struct {
        const char* name;
        std::string stored;
        CombatSkin equipped;
        std::vector<std::pair<Credit, bool>> credits;
        std::vector<CombatSkin> owned;
        int warnings;
    } cases[] = {
        {"a skin of another game",
         R"({"EquippedSkin":71,"Credits":[{"Key":1,"Value":true}],"UnlockedSkins":{"banditPlayer":true,)"
         R"("barbarian":true,"unicorn":true}})",
         CombatSkin::barbarian,
         {{Credit::free, true}},
         {CombatSkin::banditPlayer, CombatSkin::barbarian},
         1},
        {"malformed credits",
         R"({"Credits":[{"Key":1,"Value":true},{"Key":9,"Value":false},{"Key":1},"x",{"Key":1,"Value":false}]})",
         CombatSkin::banditPlayer,
         {{Credit::free, true}, {Credit::free, false}},
         {CombatSkin::banditPlayer},
         3},
        {"an equipped skin outside the table",
         R"({"EquippedSkin":5})",
         CombatSkin::dragon,
         {},
         {CombatSkin::banditPlayer},
         0},
        {"an equipped skin that is no number",
         R"({"EquippedSkin":"dork","UnlockedSkins":{"dork":true}})",
         CombatSkin::banditPlayer,
         {},
         {CombatSkin::banditPlayer, CombatSkin::dork},
         1},
    };
    for (const auto& c : cases) {
        // The count below covers one case only, so the warnings of the case before must go.
        logs_.Clear();
        const SkinCollection read = SkinCollection::ReadTolerantly(c.stored);
        EXPECT_EQ(read.EquippedSkin, c.equipped) << c.name;
        EXPECT_EQ(read.Credits, c.credits) << c.name;
        std::vector<CombatSkin> owned;
        for (const auto& [skin, flag] : read.UnlockedSkins) {
            // A skin may be in the map with a false flag; only a true one means owned.
            if (flag) owned.push_back(skin);
        }
        EXPECT_EQ(owned, c.owned) << c.name;
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, "skin collection"), c.warnings) << c.name;
    }
    // The field keeps the number 5 as it was read, but GetEquipped looks for a table entry and
    // falls back to the first skin.
    EXPECT_EQ(SkinCollection::ReadTolerantly(R"({"EquippedSkin":5})").GetEquipped().Skin,
              CombatSkin::banditPlayer);
}

TEST_F(SkinCollectionTest, AnUnreadableTextIsLoggedInFullBeforeANewRecordReplacesIt) {
    // The two closing braces are missing, so the text does not parse as a whole and not even the
    // dwarf is taken from it. The new record then starts from the level: 2 and 3 earn two credits.
    const std::string damaged = R"({"UnlockedSkins":{"dwarf":true)";
    const SkinCollection& collection = Reload(3, damaged);
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, damaged), 1);
    EXPECT_EQ(collection.Credits.size(), 2u);
    EXPECT_FALSE(collection.IsUnlocked(CombatSkin::dwarf));
}

TEST_F(SkinCollectionTest, ModifiersChangeTheHerosValues) {
    // Attack, armor and life change by a share, luck by points. The barbarian's 114 is 95 and a
    // fifth more; the dork's armor and life lose 15 percent, and 15 percent off 95 would be 80.75,
    // which fits the 81 expected. Luck goes from 10 down to -40, so it is not held at zero.
    const struct {
        CombatSkin skin;
        int attack, armor, life, luck;
        double crit;
        float experience;
    } cases[] = {
        {CombatSkin::barbarian, 114, 40, 200, 10, 0.0, 1.0f},
        {CombatSkin::dork, 81, 34, 170, 10, 0.0, 1.0f},
        {CombatSkin::banditBeard, 104, 40, 220, -40, 0.0, 1.0f},
        {CombatSkin::orcLeader, 114, 40, 200, 10, 0.2, 0.7f},
        {CombatSkin::woman, 95, 40, 190, 10, 0.05, 1.05f},
    };
    for (const auto& c : cases) {
        // A fresh character for each case, as ApplyBonus changes the one it is given and the
        // bonuses would pile up.
        Character character = Character::Blank();
        character.attack = 95;
        character.armor = 40;
        character.life = 200;
        character.luck = 10;
        Entry(c.skin).ApplyBonus(character);
        EXPECT_EQ(character.attack, c.attack) << CombatSkinName(c.skin);
        EXPECT_EQ(character.armor, c.armor) << CombatSkinName(c.skin);
        EXPECT_EQ(character.life, c.life) << CombatSkinName(c.skin);
        EXPECT_EQ(character.luck, c.luck) << CombatSkinName(c.skin);
        EXPECT_DOUBLE_EQ(character.extraCritChance, c.crit) << CombatSkinName(c.skin);
        EXPECT_FLOAT_EQ(character.experienceGain, c.experience) << CombatSkinName(c.skin);
    }
}

TEST_F(SkinCollectionTest, ModifierLinesNameTheirColourSignAndIcon) {
    // A loss is red with its minus sign; zero counts as a gain, green with a plus. Life is given
    // in percent, luck without the percent sign.
    EXPECT_EQ(CollectableSkin::GetAttributeToString(Attribute::life, -5),
              "<color=#A20002>-5% <sprite=\"AttributeIcons_light\" index=5> (" +
                  CollectableSkin::GetAttributeName(Attribute::life) + ")</color>");
    EXPECT_EQ(CollectableSkin::GetAttributeToString(Attribute::luck, 0),
              "<color=#00630B>+0 <sprite=\"AttributeIcons_light\" index=1> (" +
                  CollectableSkin::GetAttributeName(Attribute::luck) + ")</color>");
    const std::string woman = Entry(CombatSkin::woman).AttributesToString();
    // The woman changes life, critical chance and experience, and two line breaks part those three
    // lines with none after the last.
    EXPECT_EQ(std::ranges::count(woman, '\n'), 2);
    EXPECT_NE(woman.find("<color=#F8D800>"), std::string::npos) << "experience's icon is a coloured word";
}

TEST_F(SkinCollectionTest, TheTableHoldsThirtyOneHumanSkinsWithTheirTextsAndColours) {
    const auto& list = CollectableSkinsList::skinList();
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(list.front().Skin, CombatSkin::banditPlayer);
    EXPECT_EQ(list.back().Skin, CombatSkin::greatVardyn);
    // The rarity is used as an index, so its values must stay within 0 to 4; a sixth rarity needs
    // a longer array. The expected counts add up to the 31 of the table.
    int perRarity[5] = {};
    for (const CollectableSkin& skin : list) {
        SCOPED_TRACE(std::string(CombatSkinName(skin.Skin)));
        ++perRarity[static_cast<int>(skin.Rarity)];
        EXPECT_EQ(FigureShapeOf(skin.Skin), FigureShape::Human);
        EXPECT_NE(figure_art::FindFolk(skin.Skin), nullptr) << "a look of its own to wear";
        EXPECT_FALSE(skin.English.empty());
        EXPECT_NE(skin.GetName(), skin.NameText->Key) << "the catalog names it";
    }
    EXPECT_THAT(perRarity, ElementsAre(6, 8, 8, 6, 3));
    // The displayed rarity is a scale of its own: five rarities are counted above, yet the golden
    // armor shows 6.
    EXPECT_EQ(Entry(CombatSkin::thug).GetDisplayRarity(), 1);
    EXPECT_EQ(Entry(CombatSkin::armorGold).GetDisplayRarity(), 6);
    EXPECT_EQ(Entry(CombatSkin::dwarf).GetLabelColor(), engine::Color::Bytes(0, 175, 255));
    EXPECT_EQ(Entry(CombatSkin::dwarf).GetBackgroundColor(), engine::Color::Bytes(38, 119, 217));
}

}  // namespace
}  // namespace emberlore
