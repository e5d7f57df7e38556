#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "engine/platform/device.h"
#include "frame/app_version.h"
#include "frame/constants.h"
#include "frame/id_object.h"
#include "frame/preference_record.h"
#include "frame/utility.h"
#include "support/engine_test.h"
#include "support/link_capture.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::Prefs;
using testing::ElementsAre;
using testing::Pair;

TEST(Formulas, GiveTheBalancedValuesAndSaturate) {
    const std::pair<int, int> cases[] = {
        {Constants::GetScaledGold(2.1, 0), 3},
        {Constants::GetScaledGold(100, 17), 157},
        {Constants::GetScaledGold(100, 100000), INT_MAX},
        {Constants::GetScaledGold(0, 100000), 0},
        {Constants::GetScaledGoldRounded(10, 40), 10},
        {Constants::GetScaledGoldRounded(50, 0), 50},
        {Constants::GetScaledGoldRounded(30, 17), 47},
        {Constants::GetScaledGoldRounded(75, 17), 100},
        {Constants::GetScaledGoldRounded(0, 17), 1},
        {Constants::GetGoldPunishment(99), 6},
        {Constants::GetScaleFromLevel(1, 10), 19},
        {Constants::GetScaleFromLevel(5000, 10), INT_MAX},
        {Constants::GetScaleWithMax(60, 10), 502},
        {Constants::GetScaleWithMax(61, 10), 519},
        {Constants::GetScaleWithMax(70, 10), 502 + 10 * 17},
        {Constants::GetScaleWithMax(1e30f, 10), INT_MAX},
        {Utility::MapToScale(1, 5, 0, 7), 1},
        {Utility::MapToScale(1, 5, 10, 5), 3},
        {Utility::MapToScale(1, 5, 10, 10), 5},
        {Utility::MapToScale(1, 5, 10, -1), 1},
        {Utility::MapToScale(1, 5, 1, INT_MAX), 5},
        {Utility::MapToScaleWithBasing(1, 5, 10, 20, 3), 1},
        {Utility::MapToScaleWithBasing(1, 5, 10, 20, 15), 3},
        {Utility::MapToScaleWithBasing(1, 5, 20, 10, 30), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.first, c.second) << "row " << &c - cases;
}

TEST(Formulas, ScaleTheGoldInAText) {
    EXPECT_EQ(Utility::ScaleMoneyInString("100$", 0), "100");
    EXPECT_EQ(Utility::ScaleMoneyInString("3 rats: 100$, or 30$$ for $5", 17), "3 rats: 150, or 47$ for $5");
    EXPECT_EQ(Utility::ScaleMoneyInString("99999999999999999999999$", 17), "2147483647");
}

TEST(AppVersion, ParsesTwoOrThreeNumbers) {
    EXPECT_EQ(AppVersion::TryParse("1.3")->ToString(), "1.3.0");
    EXPECT_EQ(AppVersion("1.3.20.x").ToString(), "1.3.20");
    EXPECT_THROW(AppVersion("1.x"), std::invalid_argument);
    for (const char* text : {"", "1", "1.3.20.1", "1..3", "1.3a", "1.-3", " 1.3", "1.2147483648"}) {
        EXPECT_FALSE(AppVersion::TryParse(text)) << text;
    }
}

TEST(AppVersion, IsBetweenLeavesOutTheOldVersion) {
    const std::pair<std::string_view, bool> cases[] = {
        {"0.8", false}, {"0.71", false}, {"1.3.3", true}, {"1.3.20", true}, {kGameVersion, false}};
    for (const auto& [version, between] : cases) {
        EXPECT_EQ(AppVersion(version).IsBetween(AppVersion("0.71"), AppVersion("1.3.20")), between)
            << version;
    }
}

using HelpersTest = testing_support::EngineTest;

TEST_F(HelpersTest, IdsOfOneMillisecondDifferByTheCounter) {
    clock_->SetLocal({1970, 1, 1});
    EXPECT_EQ(IdObject().id, 62'135'596'800'000);
    EXPECT_EQ(IdObject().id, 62'135'596'800'001);
}

TEST_F(HelpersTest, PathsStartAtTheTopAndGoDownTheFirstChildOfEachName) {
    auto* root = GameObject::Create("Root");
    auto* leaf = GameObject::Create("Leaf", GameObject::Create("Twin", root));
    GameObject::Create("Hidden", GameObject::Create("Twin", root));
    auto* topTwin = GameObject::Create("Twin");  // after the twins below Root in the scene's order
    EXPECT_EQ(Utility::FindRecursive("Root/Twin/Leaf"), leaf);
    EXPECT_EQ(Utility::FindRecursive("Root"), root);
    EXPECT_EQ(Utility::FindRecursive(root, "Twin/Hidden"), nullptr);
    EXPECT_EQ(Utility::FindRecursive("Nobody/Twin"), nullptr);
    EXPECT_EQ(Utility::FindRecursive("Twin"), topTwin);
    EXPECT_EQ(Utility::FindRecursive("Twin/Leaf"), nullptr) << "a path starts at the top of the scene";
}

TEST_F(HelpersTest, APhoneIsSmallerThanSixInches) {
    engine().input().SetScreenSize({2400, 1800});
    engine::Device::Current().screenDpi = 500;
    EXPECT_FALSE(Utility::IsSmartphone());
    engine::Device::Current().screenDpi = 501;
    EXPECT_TRUE(Utility::IsSmartphone());
}

TEST_F(HelpersTest, TheSupportMailIsEscaped) {
    const testing_support::LinkCapture links;
    Utility::SendEmail();
    EXPECT_THAT(
        links.Opened(),
        ElementsAre(testing::MatchesRegex(
            R"(mailto:[^?]+@[^?]+\?subject=Emberlore%3A%20bug%20report&body=[^ &]+%0A%0A[^ &]+%0A)")));
}

struct Scores : PreferenceRecord {
    std::string_view Key() const override { return "scores"; }
    void JsonMembers(engine::json::Members& members) {
        members("best", best);
        members("boards", boards);
    }
    int best = 0;
    std::map<std::string, int> boards = {{"level", 1}};
};

TEST_F(HelpersTest, APreferenceRecordIsMergedIntoANewOne) {
    EXPECT_FALSE(PreferenceRecord::Load(Scores()));
    Scores saved;
    saved.boards = {{"streak", 4}};
    PreferenceRecord::Save(saved);
    EXPECT_EQ(Prefs::GetString("scores"), R"({"best":0,"boards":{"streak":4}})");
    EXPECT_THAT(PreferenceRecord::LoadOrNew(Scores()).boards,
                ElementsAre(Pair("level", 1), Pair("streak", 4)));
}

TEST_F(HelpersTest, AnUnreadablePreferenceRecordGivesTheDefaultAndStays) {
    Scores fallback;
    fallback.best = 9;
    for (const std::string text : {"{", "null", R"({"best":1,"boards":[]})"}) {
        Prefs::SetString("scores", text);
        EXPECT_EQ(PreferenceRecord::LoadOrNew(fallback).best, 9) << text;
        EXPECT_EQ(Prefs::GetString("scores"), text);
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "scores"), 1);
}

}  // namespace
}  // namespace emberlore
