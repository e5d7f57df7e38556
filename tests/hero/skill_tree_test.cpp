/*
 * Checks the rules for spending skill points on small trees written in the tests, then checks the
 * shipped skill tree file itself. A SkillSpec holds one counter per tree, while a Skilltree gives
 * a talent an index from which both its tree and the points it needs follow; IsTalentSkilled
 * brings the two together. The content tests compare the shipped file with the layout and the set
 * of moves listed here, and go through its texts in each supported language.
 */
#include "hero/skill_tree.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/json/json.h"
#include "engine/store/paths.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "frame/widgets/skill_info.h"
#include "shared/language_settings.h"
#include "support/game_test.h"

namespace emberlore {
namespace {

using SkillTreeTest = testing_support::GameTest;

// An empty tree is the fallback, so a file that cannot be loaded shows up as a wrong number of
// talents in the layout test.
Skilltree Shipped() {
    return Controller::LoadJson("JSON/Character/skilltree", Skilltree());
}

// A file of only the talents a case needs, each with its index.
Skilltree TreeOf(std::initializer_list<std::pair<const char*, int>> talents) {
    std::string members;
    // While members is empty the first talent is being written and gets no comma. The doubled
    // braces are how fmt writes a single one, so charge with 4 becomes "charge":{"index":4}.
    for (const auto& [key, index] : talents)
        members += fmt::format(R"({}"{}":{{"index":{}}})", members.empty() ? "" : ",", key, index);
    return engine::json::Read<Skilltree>(R"({"talents":{)" + members + "}}");
}

// Gives one tree its points and leaves the others at 0. The tree must be from 0 to TreeCount - 1,
// because the index is used as it is.
SkillSpec SpecWith(int tree, int points) {
    std::vector<int> counters(Skilltree::TreeCount, 0);
    counters[static_cast<size_t>(tree)] = points;
    return SkillSpec(counters);
}

TEST_F(SkillTreeTest, TalentsUnlockEveryFivePointsOfTheirTree) {
    const Skilltree tree =
        TreeOf({{"first", 6}, {"second", 7}, {"last", 11}, {"bleeding", 13}, {"other", 0}});
    // A tree has six talents. Index 6 is the first of tree 1 and needs 5 points, index 11 is the
    // sixth and needs 30, and index 13 is the second of tree 2 and needs 10. Points of another
    // tree do not help: 30 in tree 1 leave index 0 locked.
    const struct {
        int tree, points;
        const char* talent;
        bool skilled;
    } cases[] = {
        {1, 4, "first", false},     {1, 5, "first", true},     {1, 5, "second", false},
        {1, 29, "last", false},     {1, 30, "last", true},     {1, 30, "first", true},
        {1, 30, "other", false},    {2, 9, "bleeding", false}, {2, 10, "bleeding", true},
        {1, 10, "bleeding", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpecWith(c.tree, c.points).IsTalentSkilled(c.talent, tree), c.skilled)
            << c.talent << " with " << c.points << " in tree " << c.tree;
    }
    const Talent& bleeding = *tree.GetTalent("bleeding");
    EXPECT_EQ(bleeding.GetTreeIndex(), 2);
}

TEST_F(SkillTreeTest, AnUnknownTalentIsLoggedEachTimeAndNotSkilled) {
    testing_support::LogCapture log;
    // A full first tree makes sure that the refusal comes from the unknown name and not from too
    // few points.
    const SkillSpec skills = SpecWith(0, 30);
    EXPECT_FALSE(skills.IsTalentSkilled("flyingKick", TreeOf({{"charge", 4}})));
    EXPECT_FALSE(skills.IsTalentSkilled("flyingKick", TreeOf({{"charge", 4}})));
    EXPECT_EQ(log.Count(engine::LogType::Warning,
                        "\"flyingKick\" is not a known skill, probably it is removed from the skilltree"),
              2);
}

TEST_F(SkillTreeTest, ATreeTakesThirtyPointsOutsideTaskModeAndFiftyInIt) {
    for (const auto& [tasksOn, cap] : {std::pair{0, 30}, std::pair{1, 50}}) {
        prefs::kTasksOn.Set(tasksOn);
        // Starting at 29 puts the cap close: one more point fits outside task mode and 21 fit
        // inside it. The loop ends when AddSkillPoint refuses.
        SkillSpec skills = SpecWith(2, 29);
        int added = 0;
        while (skills.AddSkillPoint(2)) ++added;
        EXPECT_EQ(skills.GetPoints(2), cap) << "tasksOn " << tasksOn;
        EXPECT_EQ(added, cap - 29);
    }
    SkillSpec skills;
    // Indexes just outside the five trees are refused and leave the counters as they were.
    EXPECT_FALSE(skills.AddSkillPoint(-1));
    EXPECT_FALSE(skills.AddSkillPoint(5));
    EXPECT_EQ(skills.GetTotalSpentPoints(), 0);
}

TEST_F(SkillTreeTest, BoostsAndTheirLines) {
    LanguageSettings::Select(LanguageSettings::English);
    // In trees 0 and 2 a point is worth 0.6%, so 7 points give 4.2% and 30 give 18%; in tree 3 it
    // is worth 1%. A whole value is printed without decimals, 3.0 as "+3%".
    const struct {
        int tree, points;
        float boost;
        const char* line;
    } cases[] = {
        {0, 7, 4.2f, "+4.2% Attack"}, {0, 5, 3.0f, "+3% Attack"},     {2, 30, 18.0f, "+18% Crit chance"},
        {3, 30, 30.0f, "+30% Armor"}, {1, 0, 0.0f, "+0% Power gain"},
    };
    for (const auto& c : cases) {
        const SkillSpec skills = SpecWith(c.tree, c.points);
        EXPECT_FLOAT_EQ(skills.GetBoost(c.tree), c.boost) << c.line;
        EXPECT_EQ(skills.PrintAttributes(c.tree), c.line);
    }
    // An index outside the trees yields a neutral result, no boost and no label, instead of an
    // error.
    EXPECT_EQ(SkillSpec().GetBoost(5), 0.0f);
    EXPECT_EQ(SkillSpec::BoostLabel(-1), "");
}

TEST_F(SkillTreeTest, ResetReturnsEveryPointSpent) {
    SkillSpec skills(std::vector<int>{3, 0, 4, 5, 0});
    // The sum 3 + 4 + 5 is returned so that the caller can give the points back; the spec itself
    // just clears its counters.
    EXPECT_EQ(skills.Reset(), 12);
    EXPECT_EQ(skills.Points(), std::vector<int>(5, 0));
}

TEST_F(SkillTreeTest, AStoredSpecCountsOnlyTheCountersOfItsTrees) {
    const auto read = [](std::string_view text) { return engine::json::Read<SkillSpec>(text); };
    // Three counters: the other trees cannot be spent on.
    SkillSpec shorter = read(R"({"points":[1,2,3]})");
    EXPECT_EQ(shorter.GetTotalSpentPoints(), 6);
    EXPECT_EQ(shorter.GetPoints(3), 0);
    EXPECT_FALSE(shorter.AddSkillPoint(3));
    EXPECT_TRUE(shorter.AddSkillPoint(2));
    // Seven: the two past the trees neither count nor take points.
    SkillSpec longer = read(R"({"points":[1,1,1,1,1,40,40]})");
    // The five ones count; the two counters of 40 after them are ignored.
    EXPECT_EQ(longer.GetTotalSpentPoints(), 5);
    EXPECT_FALSE(longer.IsIndexValid(5));
    EXPECT_FALSE(longer.AddSkillPoint(6));
    EXPECT_EQ(engine::json::Write(SkillSpec()), R"({"points":[0,0,0,0,0]})");
}

TEST_F(SkillTreeTest, ALegacyTranslationBecomesTheEnglishEntry) {
    // The plain fields hold the German text and the older "translation" member the English one.
    // The French entry has a name but no command, which leads to the fallback checked below.
    const auto tree = engine::json::Read<Skilltree>(
        R"({"subtrees":{"a":{"name":"Angriff","translation":{"name":"Attack"}}},
            "talents":{"t":{"name":"Sturm","translation":{"name":"Charge","command":"Tap"},
                             "translations":{"fr":{"name":"Charge!"}}}}})");
    LanguageSettings::Select(LanguageSettings::English);
    EXPECT_EQ(tree.GetTreeByIndex(0)->Name(), "Attack");
    EXPECT_EQ(tree.GetTalent("t")->Command(), "Tap");
    LanguageSettings::Select("fr");
    EXPECT_EQ(tree.GetTalent("t")->Name(), "Charge!");
    // A text missing in French is taken from the English entry.
    EXPECT_EQ(tree.GetTalent("t")->Command(), "Tap");
    LanguageSettings::Select(LanguageSettings::German);
    EXPECT_EQ(tree.GetTalent("t")->Name(), "Sturm");
    // No language has a description here, so the result is empty.
    EXPECT_EQ(tree.GetTalent("t")->Description(), "");
}

// --- the shipped content ---

constexpr const char* kLayout[Skilltree::TreeCount][Skilltree::TalentsPerTree] = {
    {"fastAttack", "improvedThirdStrike", "jumpStrike", "damageBuff", "charge", "rage"},
    {"powerRecovery", "stabAttack", "powerPotion", "powerConservation", "stabAttack2", "powerOverflow"},
    {"improvedCriticalHits", "improvedBleeding1", "whirlAttack", "relentlessStrikes", "improvedBleeding2",
     "improvedPowerAttack"},
    {"synchronizedBlock", "pommelStrike", "counterAttacks", "synchronizedBlock2", "sailtoStrike",
     "barricade"},
    {"drinkPot", "healingStrikes", "fastLearning", "attackDefence", "berserkPotion", "masterOfPotions"},
};
// The talents that are performed by a gesture. Their texts must carry a command, and those of the
// other talents must not.
const std::set<std::string> kMoves = {"fastAttack",  "jumpStrike",   "charge",       "stabAttack",
                                      "whirlAttack", "pommelStrike", "sailtoStrike", "synchronizedBlock"};

TEST_F(SkillTreeTest, TheShippedTreesHoldEveryTalentInItsPlace) {
    const Skilltree tree = Shipped();
    // A multiset keeps duplicates, so two trees with the same index would fail the comparison.
    std::multiset<int> treeIndices;
    for (const auto& [key, subtree] : tree.Subtrees()) treeIndices.insert(subtree.index);
    EXPECT_EQ(treeIndices, (std::multiset<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(tree.Talents().size(), 30u);
    std::set<int> talentIndices;
    for (const auto& [key, talent] : tree.Talents()) talentIndices.insert(talent.index);
    // Thirty different indexes with 0 as the lowest and 29 as the highest leave no gap and no
    // duplicate, so the loop below finds a talent at each position.
    EXPECT_EQ(talentIndices.size(), 30u);
    EXPECT_EQ(*talentIndices.begin(), 0);
    EXPECT_EQ(*talentIndices.rbegin(), 29);

    for (int index = 0; index < 30; ++index) {
        const auto [key, talent] = tree.GetTalentKeyValueByIndex(index);
        // The index divided by 6 gives the tree and the remainder the place in it: 13 is row 2,
        // column 1, improvedBleeding1.
        EXPECT_EQ(key, kLayout[index / 6][index % 6]) << "index " << index;
    }
    // The talent the skill-point lesson points at is a move.
    EXPECT_TRUE(kMoves.contains(tree.GetTalentKeyValueByIndex(4).first));
    // Keys used by the skill info widget must exist in the file, or it would look up a talent that
    // is not there.
    for (const auto& mapped : SkillInfo::skillMapping)
        EXPECT_NE(tree.GetTalent(mapped.key), nullptr) << mapped.key;
}

TEST_F(SkillTreeTest, TheShippedTextsAreCompleteInEveryLanguage) {
    const Skilltree tree = Shipped();
    for (const SupportedLanguage& language : LanguageSettings::Languages) {
        LanguageSettings::Select(language.Code);
        for (const auto& [key, subtree] : tree.Subtrees()) {
            // German is the base text stored in the plain fields, so it has no entry among the
            // translations.
            const bool german = language.Code == LanguageSettings::German;
            EXPECT_TRUE(german || subtree.translations.contains(language.Code))
                << key << " " << language.Code;
            EXPECT_FALSE(subtree.Name().empty() || subtree.Description().empty())
                << key << " " << language.Code;
        }
        for (const auto& [key, talent] : tree.Talents()) {
            const bool german = language.Code == LanguageSettings::German;
            // This has to stop the test, because the lookup below dereferences the entry it finds.
            ASSERT_TRUE(german || talent.translations.contains(language.Code)) << key << " " << language.Code;
            // The texts are taken from the language's own entry and not through Name() or
            // Command(), whose fallback to another language would hide a gap.
            const TalentTranslation own =
                german ? TalentTranslation{talent.name, talent.description, talent.command}
                       : talent.translations.find(language.Code)->second;
            EXPECT_FALSE(own.name.empty() || own.description.empty()) << key << " " << language.Code;
            // Both directions are checked: a move without a command fails, and so does another
            // talent that has one.
            EXPECT_EQ(!own.command.empty(), kMoves.contains(key)) << key << " " << language.Code;
        }
    }
}

}  // namespace
}  // namespace emberlore
