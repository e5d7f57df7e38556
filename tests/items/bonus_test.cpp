/*
 * Checks how a player's purchased bonuses are priced, totalled, stored and read back. The input is
 * mostly a JSON record placed in a preference; the manager parses it on demand and hands out info
 * objects, whose numbers are compared with the expected ones. A purchase goes through such an info
 * object and changes the record behind the manager, so later queries and a reload have to show it.
 * The parameterized part at the end feeds damaged records to the loader and checks what survives,
 * how many warnings appear and that loading leaves the text alone.
 */
#include "items/bonus_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/platform/clock.h"
#include "frame/preference_keys.h"
#include "items/item_controller.h"
#include "support/game_test.h"
#include "support/named_case.h"

namespace emberlore {
namespace {

using engine::DateTime;
using std::chrono::minutes;

class BonusTest : public testing_support::GameTest {
protected:
    // Writing the preference alone is not enough: without the Clear, a record loaded earlier in
    // the same test could answer in place of the new text.
    void Store(const std::string& text) {
        prefs::kPlayerBoni.Set(text);
        BonusManager::Clear();
    }
    // The purchase test compares a stored date with this value for equality, which holds only
    // while the fixture's clock stands still between the two calls.
    DateTime Now() const { return clock_->LocalNow(); }
};

// The price and the level belong to the tier on offer, not to the last one owned: with 19 owned,
// the twentieth costs 4143 and asks for level 100.
struct TierCase {
    const char* name;
    int owned;
    int price;
    int minLevel;
};

TEST_F(BonusTest, LuckAndCharismaTiersCostMoreAndNeedHigherLevelsUpToTheirMaximum) {
    for (const TierCase& c : {TierCase{"FirstLuck", 0, 343, 5}, TierCase{"SecondLuck", 1, 391, 10},
                              TierCase{"TwentiethLuck", 19, 4143, 100}}) {
        Store(R"({"luckBonus":)" + std::to_string(c.owned) + "}");
        const LuckBonusInfo luck = BonusManager::GetLuckInfo();
        EXPECT_EQ(luck.NextPrice(), c.price) << c.name;
        EXPECT_EQ(luck.NextMinLevel(), c.minLevel) << c.name;
        EXPECT_FALSE(luck.IsMaxed()) << c.name;
    }
    // In these rows a charisma tier needs ten levels where a luck tier needs five, so the tenth
    // charisma matches the twentieth luck at 4143 and level 100.
    for (const TierCase& c :
         {TierCase{"FirstCharisma", 0, 391, 10}, TierCase{"TenthCharisma", 9, 4143, 100}}) {
        Store(R"({"charismaBonus":)" + std::to_string(c.owned) + "}");
        EXPECT_EQ(BonusManager::GetCharismaInfo().NextPrice(), c.price) << c.name;
        EXPECT_EQ(BonusManager::GetCharismaInfo().NextMinLevel(), c.minLevel) << c.name;
    }

    Store(R"({"luckBonus":20})");
    LuckBonusInfo maxed = BonusManager::GetLuckInfo();
    EXPECT_TRUE(maxed.IsMaxed());
    EXPECT_EQ(maxed.GetMaxBonus(), 20);
    // At 20 of 20 a purchase has to be a no-op in three places: the info itself, the record held
    // by the manager and the stored text.
    maxed.BuyNext();
    EXPECT_EQ(maxed.Value, 20);
    EXPECT_EQ(BonusManager::PlayerBoni().luckBonus, 20);
    EXPECT_EQ(prefs::kPlayerBoni.Get(), R"({"luckBonus":20})");  // not written again
}

TEST_F(BonusTest, WeaponTrainingAndBlessingGrowWithTheTiersAndTheDifficulty) {
    struct Case {
        const char* name;
        int tiers;
        int difficulty;
        int total;
        int nextPrice;
    };
    // The total is not proportional to the tiers: the first brings it to 5, the second to just 7.
    // The price on offer starts at 300 with nothing owned, and no hero level is asked for.
    for (const Case& c : {Case{"None", 0, 0, 0, 300}, Case{"One", 1, 0, 5, 308}, Case{"Two", 2, 0, 7, 317},
                          Case{"FiveAtDifficultyTen", 5, 10, 13, 343}}) {
        prefs::kDifficulty.Set(R"({"Level":)" + std::to_string(c.difficulty) + "}");
        Store(R"({"weaponTrainingBonus":)" + std::to_string(c.tiers) + "}");
        const WeaponTrainingBonusInfo training = BonusManager::GetWeaponTrainingInfo();
        EXPECT_EQ(training.GetTotalBonus(), c.total) << c.name;
        EXPECT_EQ(training.NextPrice(), c.nextPrice) << c.name;
        EXPECT_EQ(training.NextMinLevel(), 0) << c.name;
    }
    // The last row above left the difficulty at 10, so it goes back to 0 before the blessings are
    // bought.
    prefs::kDifficulty.Set(R"({"Level":0})");
    Store("");
    std::vector<int> prices;
    // A fresh info per round shows that a purchase reaches the next query: 200 is offered first,
    // then 206, then 211.
    for (int tier = 0; tier < 3; ++tier) {
        BlessingBonusInfo blessing = BonusManager::GetBlessingInfo();
        prices.push_back(blessing.NextPrice());
        blessing.BuyNext();
    }
    EXPECT_EQ(prices, (std::vector<int>{200, 206, 211}));
    EXPECT_EQ(BonusManager::GetBlessingInfo().Value, 3);
    EXPECT_FALSE(BonusManager::GetBlessingInfo().IsMaxed());
    // Buying stores the record at once.
    BonusManager::Clear();
    // After the Clear, the 3 has to come from the stored text.
    EXPECT_EQ(BonusManager::GetBlessingInfo().Value, 3);
    // The perks carry the computed total, not the number of tiers.
    EXPECT_EQ(BonusManager::GetMerchantPerks().blessingBonus,
              BonusManager::GetBlessingInfo().GetTotalBonus());
}

TEST_F(BonusTest, TheActiveBoostJoinsBoostsBoughtBackToBack) {
    const DateTime start = Now() - minutes(30);
    // Runs for 180 minutes from half an hour ago, so 150 are left at the moment of the query.
    const BoostBonus first{start, 180, 50};
    struct Case {
        const char* name;
        std::vector<BoostBonus> boosts;
        BoostBonus active;
    };
    // Its start lies 400 minutes after the first's, more than the 180 a boost lasts, so it is not
    // joined to the first and keeps its own date.
    const BoostBonus later{start + minutes(400), 180, 40};
    // Over 420 minutes before the first begins. Even joined with the one ten minutes later, the
    // pair covers 360 minutes and ends 240 before that start.
    const BoostBonus ended{start - minutes(600), 180, 50};
    for (const Case& c : {
             Case{"None", {}, {}},
             Case{"One", {first}, first},
             // An hour apart, in either order: the second runs on from the first's end.
             Case{"TwoAnHourApart",
                  {BoostBonus{start + minutes(60), 180, 50}, first},
                  BoostBonus{start + minutes(180), 180, 50}},
             // The later one replaces the first, which still runs.
             Case{"AGapLongerThanTheDuration", {first, later}, later},
             Case{"AllEnded", {ended, BoostBonus{ended.date + minutes(10), 180, 50}}, {}},
         }) {
        EXPECT_EQ(SupportBonusInfo::GetActiveBoost(c.boosts, Now()), c.active) << c.name;
    }

    // The two kinds have lists of their own: a running experience boost must not show up as luck,
    // whose single boost is over and counts 0.
    Store(engine::json::Write(Boni{.expBoosts = {first}, .luckBoosts = {ended}}));
    EXPECT_EQ(BonusManager::GetExpBoostInfo().Value, 50);
    EXPECT_EQ(BonusManager::GetExpBoostInfo().ActiveUntil, first.ActiveUntil());
    EXPECT_EQ(BonusManager::GetExpBoostInfo().BonusText(), "3 h left");  // 2.5 hours, rounded up
    EXPECT_EQ(BonusManager::GetLuckBoostInfo().Value, 0);
    const MerchantPerks perks = BonusManager::GetMerchantPerks();
    EXPECT_EQ(perks.experienceBoost, 50);
    EXPECT_EQ(perks.luckBoost, 0);
}

TEST_F(BonusTest, ABoostLastsAsLongAsTheHookSaysAndTheEmptyBoostSurvivesARoundTrip) {
    // The hook has to be in place before the purchase, since the duration is stored with the
    // boost.
    ItemServices().boostDurationInMinutes = [] { return 90; };
    Store("");
    LuckBoostInfo luck = BonusManager::GetLuckBoostInfo();
    luck.BuyNext();
    ASSERT_EQ(BonusManager::PlayerBoni().luckBoosts.size(), 1u);
    EXPECT_EQ(BonusManager::PlayerBoni().luckBoosts[0], (BoostBonus{Now(), 90, 50}));

    // A default boost has the lowest date there is; the tolerant reader must take it back as a
    // valid entry and not drop it as a faulty one.
    const Boni empty{.expBoosts = {BoostBonus{}}};
    const std::string text = engine::json::Write(empty);
    EXPECT_NE(text.find(R"("date":"0001-01-01T00:00:00")"), std::string::npos) << text;
    EXPECT_EQ(Boni::ReadTolerantly(text), empty);
}

TEST_F(BonusTest, SecondChancesComeFiveAtATimeAndTheCounterSpendsThemFromTheRecord) {
    Store("");
    SecondHitChanceInfo chances = BonusManager::GetSecondHitChanceInfo();
    chances.BuyNext();
    EXPECT_EQ(BonusManager::PlayerBoni().secondHitChances, 5);
    const auto stock = BonusManager::SecondHitChanceStock();
    for (int left = 4; left >= 0; --left) {
        stock->UseSecondHitChance();
        EXPECT_EQ(stock->Value(), left);
    }
    // One use more than there are chances: the count stays at 0 and does not turn negative.
    stock->UseSecondHitChance();
    EXPECT_EQ(stock->Value(), 0);
    EXPECT_EQ(BonusManager::GetSecondHitChanceInfo().BonusText(), "0 left");
    BonusManager::Clear();
    // The reload would bring back the 5 of the purchase if spending did not write the record too.
    EXPECT_EQ(BonusManager::GetSecondHitChanceInfo().Value, 0);
}

// The text "<missing>" stands for a preference that was never set. The warnings are the total for
// the load, so an unexpected extra one fails the case.
struct LoadCase : testing_support::NamedCase {
    std::string text;
    Boni expected;
    int warnings;
};

class LoadBoniTest : public BonusTest, public testing::WithParamInterface<LoadCase> {};

// A tier the player paid for is never lost to one bad member.
TEST_P(LoadBoniTest, ReadsWhatItCanAndKeepsTheStoredTextUntilThePlayerBuys) {
    const LoadCase& c = GetParam();
    if (c.text != "<missing>") prefs::kPlayerBoni.Set(c.text);
    BonusManager::Clear();
    EXPECT_EQ(BonusManager::PlayerBoni(), c.expected);
    EXPECT_EQ(logs_.Count(engine::LogType::Warning), c.warnings);
    if (c.name == std::string("Garbage")) {
        EXPECT_EQ(logs_.Count(engine::LogType::Warning, c.text), 1);  // the whole text, for the player's sake
    }
    // Looking at the bonuses must not write: even a damaged text stays as it was. An unset
    // preference reads as an empty string.
    EXPECT_EQ(prefs::kPlayerBoni.Get(), c.text == "<missing>" ? "" : c.text);
}

const BoostBonus kGoodBoost{DateTime::From({2024, 3, 9, 11}), 180, 50};

// Damage costs as little as the text allows. Text that does not parse gives an empty record, even
// if a tier was legible in it; a faulty member or boost falls away alone with one warning, and an
// unknown member is passed over silently.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadBoniTest,
    testing::Values(
        LoadCase{{"Missing"}, "<missing>", {}, 0}, LoadCase{{"Empty"}, "", {}, 0},
        LoadCase{{"Null"}, "null", {}, 0}, LoadCase{{"Garbage"}, R"({"luckBonus":3,"charisma)", {}, 1},
        LoadCase{{"NoObject"}, "[1,2]", {}, 1},
        LoadCase{{"OneBadBoost"},
                 R"({"luckBonus":3,"expBoosts":[{"date":"yesterday","duration":180,"value":50},)"
                 R"({"date":"2024-03-09T11:00:00","duration":180,"value":50}]})",
                 Boni{.luckBonus = 3, .expBoosts = {kGoodBoost}},
                 1},
        LoadCase{{"ABadMember"},
                 R"({"luckBonus":"many","charismaBonus":4,"weaponTrainingBonus":7})",
                 Boni{.charismaBonus = 4, .weaponTrainingBonus = 7},
                 1},
        LoadCase{
            {"AnUnknownMember"}, R"({"blessingBonus":2,"goldenBoots":true})", Boni{.blessingBonus = 2}, 0}),
    testing_support::CaseName);

}  // namespace
}  // namespace emberlore
