/*
 * Boots the game into the merchant's buy tab and checks what the offers show, cost and do.
 * Preferences that matter at the start are set before OpenMerchant, which boots, opens the view
 * and begins recording sounds. Offers are then looked up by tile name and bought either by
 * pressing the button or by calling ButtonClick, which skips the button's own state and so tests
 * the offer's own refusal. When a test changes the game behind a tile's back, it calls
 * SpecificInit to have the tile drawn again. Chest tests also record the items made and look at
 * the reward panels over the views.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/random/random.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frame/constants.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "frame/widgets/hit_streak.h"
#include "hero/char_controller.h"
#include "items/bonus_manager.h"
#include "items/buy_panels.h"
#include "items/item_chose_panel.h"
#include "items/item_controller.h"
#include "items/merchant_manager.h"
#include "sounds/sound_paths.h"
#include "support/named_case.h"
#include "support/running_game_test.h"
#include "support/sound_capture.h"
#include "world/reward_controller.h"
#include "world/reward_items.h"

namespace emberlore {
namespace {

using engine::DateTime;

// The game booted into the merchant's buy tab.
class MerchantOffersTest : public testing_support::RunningGameTest {
protected:
    // Gold and level must be stored before Boot. The sound capture starts last, so sounds from
    // booting and opening the view are not in it.
    void OpenMerchant(int gold, int level = 1) {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLevel.Set(level);
        prefs::kPlayerGold.Set(gold);
        Boot();
        // The cell the hero stands on sets it at the start.
        prefs::kCurrentHexagonDifficulty.Set(4);
        OpenView(ViewIndex::merchant);
        merchant_ = menu().scenes->FindChild(ViewName(ViewIndex::merchant))->GetComponent<MerchantManager>();
        sounds_.emplace();
    }
    // Looks in the buy pane by tile name, so OpenMerchant must have run. A missing tile throws
    // with its name, which fails the test with a readable message instead of a null dereference.
    template <class T>
    T& Offer(const char* name) {
        engine::GameObject* tile = merchant_->itemPanels[MerchantManager::kBuyPane]->FindChild(name);
        if (!tile) throw std::runtime_error(std::string("no offer ") + name);
        return *tile->GetComponent<T>();
    }
    static std::string Label(const AbstractBuyPanel& offer) { return offer.buyButtonLabel->text; }
    static bool Interactable(const AbstractBuyPanel& offer) { return offer.buyButton->interactable; }
    // Goes through the button, unlike a direct ButtonClick on the offer.
    static void Click(AbstractBuyPanel& offer) { offer.buyButton->Press(); }
    CharController& hero() { return *Utility::GetGameControllerComponent<CharController>(); }
    ItemController& items() { return *Utility::GetGameControllerComponent<ItemController>(); }
    std::vector<std::string> Played() const { return sounds_->Played(); }
    // The reward panels that show or wait over every view.
    std::vector<RewardController*> RewardPanels() {
        // The list stays empty while the container does not exist. Panels already being destroyed
        // are left out, so a closed reward does not count; hidden ones waiting their turn do.
        std::vector<RewardController*> panels;
        engine::GameObject* canvas = ReferenceScene::Instance()->menuCanvas.get();
        if (engine::GameObject* container = canvas->FindChild(RewardController::kContainer)) {
            for (const auto& child : container->children()) {
                if (auto* panel = child->GetComponent<RewardController>(); panel && !child->IsDestroying())
                    panels.push_back(panel);
            }
        }
        return panels;
    }
    // Needs EMBERLORE_SHOTS_DIR, and otherwise returns without running a frame. With it, two extra
    // frames pass before the picture.
    void Shoot(const std::string& name) {
        const std::string folder = engine::EnvironmentVariable("EMBERLORE_SHOTS_DIR");
        if (folder.empty()) return;
        Step(2);
        EXPECT_TRUE(engine::SavePng(engine::RenderFrame(), fmt::format("{}/{}.png", folder, name)));
    }

    MerchantManager* merchant_ = nullptr;
    // Empty until OpenMerchant fills it, so Played may not be called earlier.
    std::optional<testing_support::SoundCapture> sounds_;
};

// A purchase is expected to play the money sound and a refused tap the button sound; comparing the
// whole list also catches a second sound.
const std::string kMoney(sound_paths::kMoney);
const std::string kButton(sound_paths::kButton);

// The order of the children is the order on screen, and the same loop checks that no offer is
// switched off.
TEST_F(MerchantOffersTest, TheBuyTabListsTheTwelveOffersInTheirOrder) {
    OpenMerchant(100);
    std::vector<std::string> names;
    for (const auto& child : merchant_->itemPanels[MerchantManager::kBuyPane]->children()) {
        names.push_back(child->name());
        EXPECT_TRUE(child->activeSelf()) << child->name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"RewardedVideo", "Pot", "Treasure", "SpecialTreasure",
                                               "WeaponTraining", "Blessing", "Luck", "Charisma", "FameChest",
                                               "Reset", "Skins", "Hell"}));
    Shoot("merchant_buy_tab");
    merchant_->scrollView->ScrollToBottom();
    Shoot("merchant_buy_tab_end");
    EXPECT_EQ(LoggedErrors(), "");
}

// The price is the one after all discounts, and bought tells whether the gold is enough for it.
struct PotCase : testing_support::NamedCase {
    int charismaTiers;
    int gold;
    int price;
    bool bought;
};

class PotTest : public MerchantOffersTest, public testing::WithParamInterface<PotCase> {};

// 47 gold at level 1 before the merchant's share and the charisma.
TEST_P(PotTest, APotionCostsItsDiscountedPriceAndNeedsTheGoldForIt) {
    const PotCase& c = GetParam();
    // The bonus is stored as JSON before the boot; the doubled braces are fmt's escape for single
    // ones.
    prefs::kPlayerBoni.Set(fmt::format(R"({{"charismaBonus":{}}})", c.charismaTiers));
    prefs::kPlayerPots.Set(2);
    OpenMerchant(c.gold);
    auto& pot = Offer<PotPanel>("Pot");
    EXPECT_EQ(pot.DefinedGoldPrice(), 47);
    // 47 x 0.7 is 32.9 and the price is 32, so the fraction is dropped. Ten charisma tiers bring
    // it down to 29.
    EXPECT_EQ(pot.GetDiscountedPrice(), c.price);
    EXPECT_EQ(Label(pot), std::to_string(c.price));
    EXPECT_EQ(Interactable(pot), c.bought);
    // The label's red part is compared with the offer's normal label colour; darker means greyed.
    EXPECT_EQ(pot.buyButtonLabel->color.r < pot.buyButtonLabelColor.r, !c.bought);  // greyed

    pot.ButtonClick();  // as a tap that the button's state did not stop
    // With exactly 32 gold the purchase goes through and leaves 0. With 31 the gold and the 2
    // potions stay as they were, and only the button sound is heard.
    EXPECT_EQ(prefs::kPlayerGold.Get(), c.bought ? c.gold - c.price : c.gold);
    EXPECT_EQ(prefs::kPlayerPots.Get(), c.bought ? 3 : 2);
    EXPECT_EQ(pot.potCountLabel->text, c.bought ? "3" : "2");
    EXPECT_EQ(Played(), std::vector<std::string>{c.bought ? kMoney : kButton});
    EXPECT_EQ(merchant_->goldLabel->text, std::to_string(prefs::kPlayerGold.Get()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PotTest,
                         testing::Values(PotCase{{"NoCharisma"}, 0, 100, 32, true},
                                         PotCase{{"TenCharisma"}, 10, 100, 29, true},
                                         PotCase{{"GoldEqualToThePrice"}, 0, 32, 32, true},
                                         PotCase{{"TooLittleGold"}, 0, 31, 32, false}),
                         testing_support::CaseName);

// Covers three states of a tier tile: luck with its last tier owned and an empty line for the
// next, charisma with nothing owned and the next tier held back by the hero's level, and weapon
// training with a next tier on sale. The gold is plentiful, so a refusal comes from the tier or
// the level and not from the price.
TEST_F(MerchantOffersTest, TierTilesDescribeTheTierOwnedAndTheNext) {
    prefs::kPlayerBoni.Set(R"({"weaponTrainingBonus":1,"luckBonus":20})");
    OpenMerchant(100000, 1);
    const std::string luckIcon = "<sprite=\"AttributeIcons_light\" index=1>";
    EXPECT_EQ(Offer<LuckPanel>("Luck").description->text,
              "Buy talismans to increase your luck.\n<color=#075000>Tier 20: +20% Rare loot (20" + luckIcon +
                  ")</color>\n<color=#2C2C2C></color>");
    const std::string charismaIcon = "<sprite=\"AttributeIcons_light\" index=0>";
    EXPECT_EQ(Offer<CharismaPanel>("Charisma").description->text,
              "Bribe the merchants to get better prices.\n<color=#075000>Tier 0: +0% Better prices (0" +
                  charismaIcon + ")</color>\n<color=#2C2C2C>Tier 1: +1% Better prices (1" + charismaIcon +
                  ") (from level 10)</color>");
    const std::string attackIcon = "<sprite=\"AttributeIcons_light\" index=4>";
    EXPECT_EQ(Offer<WeaponTrainingPanel>("WeaponTraining").description->text,
              "Train your weapon skills to do more damage.\n<color=#075000>Tier 1: +5 Attack (5" +
                  attackIcon + ")</color>\n<color=#2C2C2C>Tier 2: +7 Attack (7" + attackIcon + ")</color>");
    // The charisma tile waits for level 10.
    EXPECT_FALSE(Interactable(Offer<CharismaPanel>("Charisma")));
    // Calls the offer directly, so the level has to be checked there too and not just by the
    // button.
    Offer<CharismaPanel>("Charisma").ButtonClick();
    EXPECT_EQ(BonusManager::PlayerBoni().charismaBonus, 0);

    // Every luck tier is bought: an empty grey button that takes nothing, however it is pressed.
    sounds_->Clear();
    auto& luck = Offer<LuckPanel>("Luck");
    EXPECT_EQ(Label(luck), "");
    EXPECT_FALSE(Interactable(luck));
    EXPECT_FALSE(luck.buyButtonImage->gameObject().activeSelf());
    EXPECT_EQ(luck.buyButton->gameObject().GetComponent<engine::ui::Image>()->sprite, luck.disabledSprite);
    // Makes the check above mean something: with equal sprites it would pass for an enabled button
    // as well.
    EXPECT_NE(luck.disabledSprite, luck.enabledSprite);
    luck.ButtonClick();
    EXPECT_EQ(prefs::kPlayerGold.Get(), 100000);
    EXPECT_EQ(BonusManager::PlayerBoni().luckBonus, 20);
    EXPECT_EQ(Played(), std::vector<std::string>{kButton});

    // One tier of training, and every tile is drawn again.
    auto& training = Offer<WeaponTrainingPanel>("WeaponTraining");
    // Read before the click, because the tile then shows the price of the following tier. 308 x
    // 0.7 is 215.6, again without its fraction.
    const int price = training.GetDiscountedPrice();
    EXPECT_EQ(price, 215);  // 308 x 0.7
    const int attack = hero().FullCharacter().attack;
    Click(training);
    EXPECT_EQ(prefs::kPlayerGold.Get(), 100000 - price);
    EXPECT_EQ(BonusManager::PlayerBoni().weaponTrainingBonus, 2);
    // Tier 1 gives +5 and tier 2 gives +7, in place of the 5 and not on top of it, so the attack
    // grows by 2.
    EXPECT_EQ(hero().FullCharacter().attack, attack + 2);
    EXPECT_NE(training.description->text.find("Tier 2: +7 Attack"), std::string::npos)
        << training.description->text;
    EXPECT_EQ(Label(training), std::to_string(training.GetDiscountedPrice()));
    merchant_->scrollView->SetNormalizedPosition(engine::ui::Axis::Vertical, 0.55f);
    Shoot("merchant_tier_tiles");
    EXPECT_EQ(LoggedErrors(), "");
}

// The offer costs 0 and the player has no gold, so the area alone decides. Areas 0 and 7 are
// closed, 8 leads to hell, and 9 leads back and changes the label.
TEST_F(MerchantOffersTest, TheWayToHellOpensOnlyInTheDesertAndInHell) {
    struct Case {
        int area;
        bool open;
        std::string text;
    };
    OpenMerchant(0);
    auto& hell = Offer<HellPanel>("Hell");
    for (const Case& c : {Case{0, false, "To hell"}, Case{7, false, "To hell"}, Case{8, true, "To hell"},
                          Case{9, true, "Back above"}}) {
        prefs::kActualLevel.Set(c.area);
        // The tile does not see the changed preference by itself here, so it is drawn again for
        // each case.
        hell.SpecificInit();
        EXPECT_EQ(Interactable(hell), c.open) << c.area;
        EXPECT_EQ(Label(hell), c.text) << c.area;
        EXPECT_EQ(hell.GetDiscountedPrice(), 0);
    }
    prefs::kActualLevel.Set(3);
    hell.ButtonClick();
    // A few frames give a wrongly started change of area the time to show up.
    Step(3);
    EXPECT_EQ(prefs::kActualLevel.Get(), 3);
    EXPECT_EQ(Played(), std::vector<std::string>{kButton});
}

// With no points spent the reset refuses and takes no gold. Once three points are spent it is on
// sale, and buying it brings the hero's life back to the value from before, with no frame in
// between.
TEST_F(MerchantOffersTest, TheResetGivesThePointsBackAndTheirBoostsGoAtOnce) {
    prefs::kPlayerSkillpoints.Set(3);
    OpenMerchant(5000, 10);
    auto& reset = Offer<ResetPanel>("Reset");
    EXPECT_FALSE(Interactable(reset));
    reset.ButtonClick();
    EXPECT_EQ(prefs::kPlayerGold.Get(), 5000);

    const int life = hero().FullCharacter().life;
    for (int point = 0; point < 3; ++point) ASSERT_TRUE(hero().AddSkillPoint(4));
    // The added points reach the life value through this update; the assertion after it proves
    // there is a boost to lose.
    hero().UpdateAttributeValues();
    ASSERT_GT(hero().FullCharacter().life, life);
    reset.SpecificInit();
    ASSERT_TRUE(Interactable(reset));
    // Kept from before the click, since the reset changes the state that the tile is drawn from.
    const int price = reset.GetDiscountedPrice();
    Click(reset);
    EXPECT_EQ(prefs::kPlayerGold.Get(), 5000 - price);
    EXPECT_EQ(hero().GetTotalSpentPoints(), 0);
    EXPECT_EQ(hero().FullCharacter().life, life);
    EXPECT_FALSE(Interactable(reset));  // the merchant view drew its tiles again
}

// What the item controller was asked to make, and the gold at that moment.
struct MadeItem {
    int rarity;
    int level;
    ItemType type;
    int goldThen;
};

// Adds a record of item creation, to check the order of paying and making as well as the result.
class ChestTest : public MerchantOffersTest {
protected:
    void WatchItems() {
        // The former function is kept and still makes the item, so the game goes on with real
        // items. A second call would wrap the wrapper and record each item twice.
        auto make = RewardItemServices().createItem;
        RewardItemServices().createItem = [this, make](int rarity, int level, ItemType type) {
            made_.push_back({rarity, level, type, prefs::kPlayerGold.Get()});
            return make(rarity, level, type);
        };
    }
    std::vector<MadeItem> made_;
};

// Each chest is paid for before its item is made, and the rewards queue up: two panels exist, but
// one is visible at a time.
TEST_F(ChestTest, AChestTakesTheGoldFirstAndShowsItsItemOverEveryView) {
    OpenMerchant(10000);
    WatchItems();
    auto& chest = Offer<TreasurePanel>("Treasure");
    const int price = chest.GetDiscountedPrice();
    EXPECT_EQ(chest.DefinedGoldPrice(), Constants::GetScaledGold(400, 4));
    for (const double roll : {0.0, 0.99999}) {
        // Scripts the item controller's roll near both ends of its range, so the lower limit of
        // rarity 2 is tested for the worst and the best luck.
        engine::Random::Script(ItemController::kRandomOwner, {roll});
        Click(chest);
    }
    ASSERT_EQ(made_.size(), 2u);
    for (const MadeItem& item : made_) {
        EXPECT_GE(item.rarity, 2);
        EXPECT_EQ(item.level, 5);
        // The pointer difference is the item's index. The first item must see 10000 less one price
        // and the second 10000 less two, which fails if the gold were taken after the item was
        // made.
        EXPECT_EQ(item.goldThen, 10000 - price * (&item - made_.data() + 1));
    }
    const std::vector<RewardController*> panels = RewardPanels();
    ASSERT_EQ(panels.size(), 2u);
    Step(2);
    EXPECT_EQ(std::ranges::count_if(panels, [](auto* p) { return p->gameObject().activeInHierarchy(); }), 1);
    EXPECT_FALSE(panels[0]->changeScene);
    // The sell tab has the new items.
    for (const ItemPtr& item : items().inventory.newItems())
        EXPECT_NE(merchant_->itemPanels[MerchantManager::kSellPane]->FindChild(item->Name()), nullptr);
    Shoot("merchant_chest");
    EXPECT_EQ(LoggedErrors(), "");
}

// Opening the chooser costs nothing; the gold goes when a kind is picked. Two clicks share one
// chooser and two picks make one item, of the first kind.
TEST_F(ChestTest, TheSpecialistChestOpensOneChooserAndChargesWhenTheKindIsChosen) {
    OpenMerchant(10000);
    WatchItems();
    auto& chest = Offer<SpecialTreasurePanel>("SpecialTreasure");
    const int price = chest.GetDiscountedPrice();
    Click(chest);
    Click(chest);
    EXPECT_EQ(prefs::kPlayerGold.Get(), 10000);
    ItemChosePanel* chooser = ItemChosePanel::Open();
    ASSERT_NE(chooser, nullptr);
    // Hanging on the menu canvas rather than inside the merchant view puts the chooser over the
    // views.
    EXPECT_EQ(chooser->gameObject().parent(), ReferenceScene::Instance()->menuCanvas.get());
    Step();
    Shoot("merchant_chooser");
    chooser->ChooseItemType(static_cast<int>(ItemType::gloves));
    // Picked before a frame has passed, while the chooser may still be there; gloves must win and
    // the price must be charged once.
    chooser->ChooseItemType(static_cast<int>(ItemType::helm));
    Step();
    EXPECT_EQ(ItemChosePanel::Open(), nullptr);
    EXPECT_EQ(prefs::kPlayerGold.Get(), 10000 - price);
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(made_[0].type, ItemType::gloves);
    EXPECT_GE(made_[0].rarity, 2);
    EXPECT_EQ(made_[0].goldThen, 10000 - price);

    // One gold short, so the chooser must not open at all.
    prefs::kPlayerGold.Set(price - 1);
    Click(chest);
    EXPECT_EQ(ItemChosePanel::Open(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

// A record with two chests waiting, at 30 and 60 hits.
class TwoWaitingTiers final : public HitStreakRecord {
public:
    int GetCharismaBoost() const override { return 2; }
    int HighScore() const override { return 64; }
    int GetUnlockIndex() const override { return 1; }
    int GetNextUnlockScore() const override { return 100; }
    // The scores are kept in rising order, so the first is the smallest; -1 means that no chest
    // waits.
    int GetSmallestUnlockScore() const override { return waiting.empty() ? -1 : waiting.front(); }
    // Removes the same score that GetSmallestUnlockScore reported, and does nothing once the list
    // is empty.
    void RemoveMinUnlockScore() override {
        if (!waiting.empty()) waiting.erase(waiting.begin());
    }
    std::vector<int> TakeRecentlyUnlocked() override { return {}; }
    std::shared_ptr<HitStreak> RunningStreak() override { return nullptr; }
    std::vector<int> waiting{30, 60};
};

// Starts on the game's own record, where the tile is locked and a tap gives nothing, then installs
// one with two waiting chests. The claims go from the smallest score up: 30, then 60, then the
// lock returns with the next goal of 100 hits.
TEST_F(ChestTest, FameChestsWaitForTheirStreaksAndAreClaimedOneByOne) {
    OpenMerchant(50);
    auto& fame = Offer<FameChest>("FameChest");
    // A player who never hit a streak is 15 hits from the first step.
    EXPECT_TRUE(fame.lockObject->activeSelf());
    EXPECT_EQ(fame.lockLabel->text, "15 hits");
    EXPECT_FALSE(Interactable(fame));
    fame.ButtonClick();
    EXPECT_TRUE(RewardPanels().empty());

    WatchItems();
    const auto tiers = std::make_shared<TwoWaitingTiers>();
    // The lambda holds its own share of the record, so the reference it returns stays valid as
    // long as the lambda does.
    HitStreakRecord::Install([tiers]() -> HitStreakRecord& { return *tiers; });
    // The tile still shows the former record until it is drawn again.
    fame.SpecificInit();
    EXPECT_NE(fame.description->text.find("Tier 2: +2% Better prices"), std::string::npos)
        << fame.description->text;
    EXPECT_NE(fame.description->text.find(": 64</color>"), std::string::npos) << fame.description->text;
    EXPECT_EQ(Label(fame), "Open chest 30");
    fame.ButtonClick();
    EXPECT_TRUE(Interactable(fame));
    EXPECT_EQ(Label(fame), "Open chest 60");
    EXPECT_FALSE(fame.lockObject->activeSelf());
    fame.ButtonClick();
    EXPECT_FALSE(Interactable(fame));
    EXPECT_EQ(fame.lockLabel->text, "100 hits");
    ASSERT_EQ(made_.size(), 2u);
    for (const MadeItem& item : made_) EXPECT_GE(item.rarity, 3);
    // Fame chests are paid for with hits, so the 50 gold from the start is untouched.
    EXPECT_EQ(prefs::kPlayerGold.Get(), 50);
}

// At level 1 there is no credit and no badge, but the button works even without gold, because it
// just opens another view.
TEST_F(MerchantOffersTest, TheSkinShopTileShowsNoCreditAndLeadsToTheSkinShop) {
    OpenMerchant(0);
    auto& skins = Offer<SkinsPanel>("Skins");
    EXPECT_FALSE(skins.notificationBatch->activeSelf());
    EXPECT_TRUE(Interactable(skins));
    Click(skins);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::skinShop);
}

TEST_F(MerchantOffersTest, TheSkinShopTileCountsTheCreditsLeftToSpend) {
    // Levels 2 and 3 earned one each.
    OpenMerchant(0, 3);
    auto& skins = Offer<SkinsPanel>("Skins");
    EXPECT_TRUE(skins.notificationBatch->activeSelf());
    EXPECT_EQ(skins.notificationLabel->text, "2");
}

// Sets the clock of the running game to chosen local times in March 2024; Local builds the
// matching dates to compare with.
class DailyChestTest : public MerchantOffersTest {
protected:
    void At(int day, int hour, int minute = 0, int second = 0) {
        clock_->SetLocal({2024, 3, day, hour, minute, second});
    }
    static DateTime Local(int day, int hour) { return DateTime::From({2024, 3, day, hour}); }
};

// The period ends at the first nine o'clock after the claim, so a claim at exactly 9:00 waits
// until the next day. It follows the calendar and not a fixed number of hours: 20:00 to 9:00 must
// hold on nights with a clock change, and the last day of December leads into January.
TEST_F(DailyChestTest, AClaimWaitsForTheNextNineOClock) {
    struct Case {
        const char* name;
        engine::DateTime::Fields claimed;
        engine::DateTime::Fields ready;
    };
    for (const Case& c : {Case{"BeforeNine", {2024, 3, 9, 8}, {2024, 3, 9, 9}},
                          Case{"AtNine", {2024, 3, 9, 9}, {2024, 3, 10, 9}},
                          Case{"InTheEvening", {2024, 3, 9, 20}, {2024, 3, 10, 9}},
                          Case{"JustBeforeMidnight", {2024, 3, 9, 23, 59, 59}, {2024, 3, 10, 9}},
                          // The nights the clocks go forward and back in much of the world.
                          Case{"BeforeSpringForward", {2024, 3, 30, 20}, {2024, 3, 31, 9}},
                          Case{"BeforeFallBack", {2024, 10, 26, 23}, {2024, 10, 27, 9}},
                          Case{"EndOfTheYear", {2024, 12, 31, 10}, {2025, 1, 1, 9}}}) {
        EXPECT_EQ(RewardedVideoPanel::GetDailyRewardReadyDate(DateTime::From(c.claimed)),
                  DateTime::From(c.ready))
            << c.name;
    }
}

TEST_F(DailyChestTest, TheChestIsClaimedOncePerPeriodAndCountsDownTheHours) {
    // The clock is set before the boot, so the view opens with this time.
    At(9, 9);
    OpenMerchant(0);
    auto& daily = Offer<RewardedVideoPanel>("RewardedVideo");
    EXPECT_EQ(daily.timeLeftLabel->text, "00:00:00");
    EXPECT_TRUE(Interactable(daily));
    EXPECT_EQ(Label(daily), "Claim");
    Click(daily);
    daily.ButtonClick();  // a second tap in the same frame
    EXPECT_EQ(RewardPanels().size(), 1u);
    // The second tap must neither add a panel nor move the ready time. That time is stored as text
    // holding the ticks of 9:00 on the 10th.
    EXPECT_EQ(prefs::kVideoRewardReadyTime.Get(), std::to_string(Local(10, 9).ticks()));
    Step();
    // The hours are not split into days: from 9:00 to 9:00 the label reads 24.
    EXPECT_EQ(daily.timeLeftLabel->text, "24:00:00");
    EXPECT_FALSE(Interactable(daily));

    clock_->SetLocal({2024, 3, 10, 8, 59, 30});
    Step();
    EXPECT_EQ(daily.timeLeftLabel->text, "00:00:30");
    // The clock set back a day: the chest waits rather than pay twice for one period.
    clock_->SetLocal({2024, 3, 8, 12});
    Step();
    // From noon on the 8th to 9:00 on the 10th is 12 + 24 + 9 = 45 hours. The stored time itself
    // does not change.
    EXPECT_EQ(daily.timeLeftLabel->text, "45:00:00");
    EXPECT_EQ(prefs::kVideoRewardReadyTime.Get(), std::to_string(Local(10, 9).ticks()));

    prefs::kDisableDailyCooldown.Set(1);
    Step();
    // The clock still says the 8th, so without the switch these taps would be refused. The first
    // panel was never closed, which makes 1 + 3 = 4.
    for (int claim = 0; claim < 3; ++claim) daily.ButtonClick();
    EXPECT_EQ(RewardPanels().size(), 4u);
    Shoot("merchant_daily_chest");
}

TEST_F(DailyChestTest, AnUnreadableReadyTimeMakesTheChestReady) {
    // A well-formed number, but past the last second of the year 9999 and so no valid date.
    const std::string tooLate =
        std::to_string(DateTime::From({9999, 12, 31, 23, 59, 59}).ticks() + 10'000'000);
    // Each text must be refused as a whole: "12abc" may not be read as 12, and the twenty nines
    // are too large for 64 bits.
    for (const std::string& text : {std::string(""), std::string("soon"), std::string("-5"),
                                    std::string("12abc"), std::string("99999999999999999999"), tooLate}) {
        prefs::kVideoRewardReadyTime.Set(text);
        EXPECT_EQ(RewardedVideoPanel::ReadDailyRewardReadyDate(), DateTime(0)) << text;
        // Reading also replaces the bad text with "0", so later reads find a proper value.
        EXPECT_EQ(prefs::kVideoRewardReadyTime.Get(), "0") << text;
    }
    // A good value must survive the same reading, or the cases above would pass for a reader that
    // resets everything.
    prefs::kVideoRewardReadyTime.Set(std::to_string(Local(10, 9).ticks()));
    EXPECT_EQ(RewardedVideoPanel::ReadDailyRewardReadyDate(), Local(10, 9));
}

}  // namespace
}  // namespace emberlore
