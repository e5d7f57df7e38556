/*
 * Checks how an enemy record read from JSON turns into kind, skin, attack directions, level and
 * fighting strength. Most enemies are parsed from small member texts, so the defaults and
 * fallbacks for old or odd records are covered along with the rules built on them. Skin and kind
 * come first, since directions and strength follow from them.
 */
#include "shared/enemy.h"

#include <fmt/format.h>

#include "engine/json/json.h"
#include "hero/enemy_strength.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

using Kind = Enemy::EnemyType;
using EnemyTest = testing_support::EngineTest;

// Takes the members without the braces; whatever is left out falls back to the defaults of Enemy.
Enemy Parse(const std::string& members) {
    return engine::json::Read<Enemy>("{" + members + "}");
}

// A known skin overrules the stored type: "beast" with "guard" is armored. With "noVariant" the
// type decides and supplies the skin, so "snake" gets the snake skin. Numbers are accepted as
// text, names are case-sensitive ("Snake" falls back to armored), and an unknown skin name becomes
// armorPlayer, which makes even an "undead" armored.
TEST_F(EnemyTest, KindAndSkinFollowFromTheStoredTexts) {
    const struct {
        std::string type, variant;
        Kind kind;
        CombatSkin skin;
    } cases[] = {
        {"beast", "guard", Kind::armored, CombatSkin::guard},
        {"beast", "dork", Kind::human, CombatSkin::dork},
        {"human", "demonKnight", Kind::humanoid, CombatSkin::demonKnight},
        {"human", "lindworm", Kind::snake, CombatSkin::lindworm},
        {"human", "63", Kind::monster, CombatSkin::hydra},
        {"snake", "noVariant", Kind::snake, CombatSkin::snake},
        {"5", "noVariant", Kind::monster, CombatSkin::dragon},
        {"Snake", "noVariant", Kind::armored, CombatSkin::armor},
        {"undead", "nobody", Kind::armored, CombatSkin::armorPlayer},
        {"undead", "19", Kind::undead, CombatSkin{19}},
        {"undead", "84", Kind::undead, CombatSkin{84}},
        {"-3", "noVariant", Kind{-3}, CombatSkin::armor},
    };
    for (const auto& c : cases) {
        const Enemy enemy = Parse(fmt::format(R"("type":"{}","variant":"{}")", c.type, c.variant));
        EXPECT_EQ(enemy.Type(), c.kind) << c.type << " " << c.variant;
        EXPECT_EQ(enemy.Variant(), c.skin) << c.type << " " << c.variant;
    }
}

// Type 99 is no known kind, so it survives only where the skin decides nothing. Comparing the two
// truth values checks both ways: noVariant must keep 99 and every other skin must replace it.
TEST_F(EnemyTest, EverySkinDecidesAKind) {
    for (CombatSkin skin : AllCombatSkins()) {
        const Enemy enemy = Parse(fmt::format(R"("type":"99","variant":"{}")", CombatSkinName(skin)));
        EXPECT_EQ(enemy.Type() == Kind{99}, skin == CombatSkin::noVariant) << CombatSkinName(skin);
    }
}

// The expected texts follow the order of kNeighbourPositions, with a space after each name. A kind
// without a rule, such as 12, attacks nowhere even when aggressive.
TEST_F(EnemyTest, EachKindAttacksInItsOwnDirectionsAndOnlyWhenAggressive) {
    const std::pair<std::string, std::string> cases[] = {
        {"armored", "uL uR "}, {"human", "t lL lR "},      {"humanoid", "b uL uR "},        {"beast", "t b "},
        {"snake", "t b "},     {"undead", "uL lL uR lR "}, {"monster", "t b uL lL uR lR "}, {"12", ""},
    };
    for (const auto& [type, expected] : cases) {
        for (bool aggressive : {true, false}) {
            const Enemy enemy = Parse(
                fmt::format(R"("type":"{}","variant":"noVariant","isAggressive":{})", type, aggressive));
            std::string directions;
            for (NeighbourPosition p : kNeighbourPositions) {
                if (enemy.IsAggressiveToDirection(p))
                    directions += fmt::format("{} ", JsonNames(p)[static_cast<size_t>(p)]);
            }
            EXPECT_EQ(directions, aggressive ? expected : "") << type;
        }
    }
}

// The enemy's level adds to the base in steps that grow with it: 19 + 2 * 3 = 25, but 20 + 2 * 4 =
// 28 and 30 + 9 * 4 = 66. The result stays at 1 or above and stops at the largest int instead of
// overflowing. The token depends on the lead over the player: none gives 0, 1 and 3 give 1, 4
// gives 2, 9 gives 3, and 10 or more gives 4.
TEST_F(EnemyTest, RealLevelAndToken) {
    const struct {
        int level, base, player, real, token;
    } cases[] = {
        {-1, 1, 0, 1, 1},   {2, 19, 25, 25, 0},
        {2, 20, 27, 28, 1}, {0, 10, 7, 10, 1},
        {0, 10, 6, 10, 2},  {0, 10, 1, 10, 3},
        {0, 10, 0, 10, 4},  {9, 30, 1, 66, 4},
        {0, 5, 60, 5, 0},   {2000000000, 30, 1, 2147483647, 4},
    };
    for (const auto& c : cases) {
        Enemy enemy;
        enemy.level = c.level;
        EXPECT_EQ(enemy.RealLevel(c.base), c.real);
        EXPECT_EQ(enemy.TokenIndex(c.player, c.base), c.token) << c.real << " against " << c.player;
    }
}

// The single "translation" becomes the English entry of "translations", and members are written in
// a fixed order whatever order they were read in. The stored type stays "beast" in the JSON, while
// the aggregated id uses humanoid, the kind that follows from the giant skin.
TEST_F(EnemyTest, AnOldRecordIsWrittenInTodaysForm) {
    const Enemy enemy =
        Parse(R"("elite":true,"translation":"Giant","name":"Riese","variant":"giant","id":4)");
    EXPECT_EQ(engine::json::Write(enemy),
              R"({"id":4,"name":"Riese","translations":{"en":"Giant"},"type":"beast","variant":"giant",)"
              R"("image":"Nagetier","level":0,"elite":true,"isAggressive":false})");
    EXPECT_EQ(enemy.AggregatedId(), "Riese:humanoid:Nagetier");
    EXPECT_EQ(EnemyScale::GetScale(enemy), engine::Vec2(1.3f * 1.05f, 1.3f * 1.05f));
}

// At level 10 the scale is 6.1421: base attack 58 and base life 1612.
TEST_F(EnemyTest, StrengthByKindEliteAndTheHerosProgress) {
    const struct {
        CombatSkin skin;
        bool elite;
        EnemyConditions conditions;
        int attack, life;
        double tempo, crit;
    } cases[] = {
        {CombatSkin::snake, false, {}, 58, 1612, 1.0, 0.1},
        {CombatSkin::bandit, true, {}, 58, 2418, 0.95, 0.25},
        {CombatSkin::ogre, false, {}, 63, 1934, 0.95, 0.1},
        {CombatSkin::rodent, false, {}, 47, 1612, 1.05, 0.1},
        {CombatSkin::hydra, false, {}, 63, 2015, 1.0, 0.15},
        {CombatSkin::zombie, false, {.attackBonus = 50, .lifeBonus = 100}, 87, 3224, 0.9, 0.1},
        {CombatSkin::guard, false, {.blockLearned = false}, 58, 1128, 0.95, 0.1},
        {CombatSkin::snake, false, {.chainLearned = false}, 58, 806, 1.0, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CombatSkinName(c.skin));
        Enemy enemy(c.skin);
        enemy.elite = c.elite;
        const EnemyStrength strength = EnemyStrength::Of(enemy, 10, c.conditions);
        EXPECT_EQ(strength.attack, c.attack);
        EXPECT_EQ(strength.life, c.life);
        EXPECT_DOUBLE_EQ(strength.tempo, c.tempo);
        EXPECT_DOUBLE_EQ(strength.extraCritChance, c.crit);
    }
}

}  // namespace
}  // namespace emberlore
