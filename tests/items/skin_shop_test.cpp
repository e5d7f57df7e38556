/*
 * Drives the skin shop in the booted game and checks that its tiles, the opener button, the popup
 * and the list agree with the collection. A test stores level and skins, boots, opens the shop,
 * then presses buttons or calls their handlers, and compares colours, labels and flags with the
 * shared collection. Red marks a button that cannot act for want of a credit or an unlock, blue a
 * skin that can be worn, and yellow the worn skin or an opener with nothing left to open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/views/menu.h"
#include "items/skin_collection.h"
#include "items/skin_shop.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

// The game booted into the skin shop.
class SkinShopTest : public testing_support::RunningGameTest {
protected:
    // The preferences go in before the boot, so that the game starts with them; an empty text
    // leaves the stored skins untouched. The assertion at the end leaves only this helper and not
    // the calling test, which would go on with a null shop.
    void OpenShop(int level, const std::string& skins = {}) {
        prefs::kIsGameStarted.Set(1);
        prefs::kPlayerLevel.Set(level);
        if (!skins.empty()) prefs::kSkins.Set(skins);
        Boot();
        OpenView(ViewIndex::skinShop);
        shop_ = SkinShop::Instance();
        ASSERT_NE(shop_, nullptr);
    }
    // Tiles are found by the skin's name, which their objects bear. A fatal assertion needs a
    // function returning void, so a missing tile is reported by throwing.
    SkinItem& Tile(CombatSkin skin) {
        engine::GameObject* tile = shop_->content->FindChild(std::string(CombatSkinName(skin)));
        if (!tile) throw std::runtime_error("no tile");
        return *tile->GetComponent<SkinItem>();
    }
    BuySkinItem& Opener() { return *shop_->gameObject().GetComponentsInChildren<BuySkinItem>().at(0); }
    static SkinCollection& Collection() { return SkinCollection::Instance(); }
    static engine::Color Tint(const SkinItem& tile) {
        // The first sprite of the figure stands for all of its parts.
        return tile.skinPreview->GetComponentsInChildren<engine::SpriteRenderer>().at(0)->color;
    }
    // Owns every skin but the one named.
    static std::string AllBut(CombatSkin locked, int credits) {
        // Builds the JSON by hand: the first name opens with a quote and later ones with a comma
        // and a quote, so no comma is left at the end. The credits are written as free and not yet
        // spent. Use it with level 1, where the load adds none of its own.
        std::string owned;
        for (const CollectableSkin& skin : CollectableSkinsList::skinList()) {
            if (skin.Skin == locked) continue;
            owned += (owned.empty() ? "\"" : ",\"") + std::string(CombatSkinName(skin.Skin)) + "\":true";
        }
        std::string spent;
        for (int i = 0; i < credits; ++i) spent += std::string(i ? "," : "") + R"({"Key":1,"Value":false})";
        return R"({"EquippedSkin":6,"Credits":[)" + spent + R"(],"UnlockedSkins":{)" + owned + "}}";
    }

    SkinShop* shop_ = nullptr;
};

TEST_F(SkinShopTest, OpeningTheLastLockedSkinLeavesNothingToUnlock) {
    // With a single skin locked the random pick can only be that one, so no random number is
    // scripted.
    OpenShop(1, AllBut(CombatSkin::greatVardyn, 1));
    BuySkinItem& opener = Opener();
    EXPECT_TRUE(opener.button->interactable);
    EXPECT_TRUE(opener.credits->activeSelf());
    EXPECT_EQ(opener.creditsLabel->text, "1");
    EXPECT_EQ(Tile(CombatSkin::greatVardyn).buttonImage->color, SkinItem::redButtonColor);

    opener.button->Press();
    EXPECT_TRUE(Collection().IsUnlocked(CombatSkin::greatVardyn));
    EXPECT_EQ(opener.buttonImage->color, SkinItem::yellowButtonColor);
    EXPECT_EQ(opener.buttonLabel->text, GameTexts::BuySkinItem::NothingToUnlock.Value());
    EXPECT_FALSE(opener.button->interactable);
    EXPECT_FALSE(opener.credits->activeSelf());
    // Level 2 would still bring a credit, but with every skin owned the next level is not
    // announced.
    EXPECT_FALSE(opener.nextUnlockLabel->gameObject().activeSelf());
    EXPECT_EQ(Tile(CombatSkin::greatVardyn).buttonImage->color, SkinItem::blueButtonColor);
    // Open returns the popup now showing, or null; it does not open one.
    EXPECT_NE(UnlockSkinPanel::Open(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(SkinShopTest, WithoutCreditsTheOpenerIsRedAndNamesTheNextCreditLevel) {
    // Each unlock spends one credit, and 30 locked skins are more than the five credits, so the
    // loop ends. It goes through the collection and not the button, which is why no popup is open
    // at the end of the test.
    OpenShop(9);
    // Level 9 earned five credits; spend them all.
    while (!Collection().GetAvailableCredits().empty()) Collection().UnlockRandomSkin();
    BuySkinItem& opener = Opener();
    EXPECT_EQ(opener.buttonImage->color, SkinItem::redButtonColor);
    EXPECT_EQ(opener.buttonLabel->text, GameTexts::BuySkinItem::OpenSkin.Value());
    EXPECT_FALSE(opener.button->interactable);
    EXPECT_FALSE(opener.credits->activeSelf());
    ASSERT_TRUE(opener.nextUnlockLabel->gameObject().activeSelf());
    EXPECT_NE(opener.nextUnlockLabel->text.find("12"), std::string::npos) << opener.nextUnlockLabel->text;

    // Neither a second tap nor the locked tiles find a credit to spend.
    const auto credits = Collection().Credits;
    // Called directly, the handler runs although the button is not interactable, so it has to look
    // for a credit itself.
    opener.ButtonClick();
    EXPECT_EQ(Collection().Credits, credits);
    EXPECT_EQ(UnlockSkinPanel::Open(), nullptr);
}

TEST_F(SkinShopTest, TwoTapsInOneFrameSpendOnlyTheCreditThereIs) {
    OpenShop(2);
    ASSERT_EQ(Collection().GetAvailableCredits().size(), 1u);
    // No step lies between the two calls, so the second must already see the credit spent by the
    // first.
    Opener().ButtonClick();
    Opener().ButtonClick();
    int owned = 0;
    for (const CollectableSkin& skin : CollectableSkinsList::skinList())
        owned += Collection().IsUnlocked(skin.Skin);
    // The first skin and the one just opened. The single credit is still listed, now as spent.
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(Collection().Credits.size(), 1u);
}

TEST_F(SkinShopTest, WearingASkinSwapsTheButtonsOfTwoTiles) {
    OpenShop(1, R"({"EquippedSkin":6,"UnlockedSkins":{"banditPlayer":true,"dwarf":true}})");
    SkinItem& worn = Tile(CombatSkin::banditPlayer);
    SkinItem& dwarf = Tile(CombatSkin::dwarf);
    EXPECT_EQ(worn.buttonImage->color, SkinItem::yellowButtonColor);
    EXPECT_FALSE(worn.button->interactable);
    EXPECT_EQ(dwarf.buttonImage->color, SkinItem::blueButtonColor);

    dwarf.button->Press();
    // The press changes both tiles at once, without a step: the old skin's tile hears of the
    // change as well as the new one's.
    EXPECT_EQ(Collection().EquippedSkin, CombatSkin::dwarf);
    EXPECT_EQ(dwarf.buttonImage->color, SkinItem::yellowButtonColor);
    EXPECT_EQ(dwarf.buttonLabel->text, GameTexts::SkinItem::Equipped.Value());
    EXPECT_EQ(worn.buttonImage->color, SkinItem::blueButtonColor);
    EXPECT_EQ(worn.buttonLabel->text, GameTexts::SkinItem::Equip.Value());
}

TEST_F(SkinShopTest, ALockedTileNeverEquipsAndWithACreditScrollsUpToTheOpener) {
    OpenShop(2);
    SkinItem& locked = Tile(CombatSkin::greatVardyn);
    engine::ui::ScrollRect& list = *shop_->scrollbar;
    // 0 is the bottom of the list and 1 the top, where the opener is; the scroll needs a way to
    // go.
    list.SetNormalizedPosition(engine::ui::Axis::Vertical, 0.0f);
    Step();
    locked.button->Press();
    EXPECT_EQ(Collection().EquippedSkin, CombatSkin::banditPlayer);
    EXPECT_TRUE(shop_->IsScrollingToTop);
    // After ten steps the list must be on its way, and after thirty it must have arrived, so a
    // change of the scrolling speed can break these bounds.
    Step(10);
    EXPECT_GT(list.normalizedPosition().y, 0.2f);
    EXPECT_LT(list.normalizedPosition().y, 0.8f) << "it scrolls over time";
    Step(20);
    EXPECT_FLOAT_EQ(list.normalizedPosition().y, 1.0f);
    EXPECT_FALSE(shop_->IsScrollingToTop);

    // Without a credit the tap does nothing at all.
    Collection().UnlockRandomSkin();
    list.SetNormalizedPosition(engine::ui::Axis::Vertical, 0.0f);
    Step();
    ASSERT_TRUE(Collection().GetAvailableCredits().empty());
    SkinItem* stillLocked = nullptr;
    for (const CollectableSkin& skin : CollectableSkinsList::skinList()) {
        if (!Collection().IsUnlocked(skin.Skin)) stillLocked = &Tile(skin.Skin);
    }
    stillLocked->button->Press();
    EXPECT_FALSE(shop_->IsScrollingToTop);
    EXPECT_EQ(Collection().EquippedSkin, CombatSkin::banditPlayer);
}

TEST_F(SkinShopTest, ALockedPreviewIsGreyAndHalfSeenUntilItsUnlock) {
    OpenShop(1, R"({"Credits":[{"Key":1,"Value":false}]})");
    SkinItem& tile = Tile(CombatSkin::armorGold);
    EXPECT_EQ(Tint(tile), SkinItem::lockedTint);
    EXPECT_EQ(Tint(Tile(CombatSkin::banditPlayer)), engine::Color::White());
    // Each part must carry the mask setting itself; one without it would show outside the list's
    // window.
    for (const auto* part : tile.skinPreview->GetComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_EQ(part->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    // Kept to compare the address later: the unlock must change the tint of this very figure and
    // not put a new one in its place.
    const engine::GameObject* figure = tile.skinPreview.get();

    // 27 of the 30 locked skins come before it in the table; 0.91 picks the 28th.
    engine::Random::Script(engine::Random::kShared, {0.91});
    Opener().ButtonClick();
    ASSERT_TRUE(Collection().IsUnlocked(CombatSkin::armorGold));
    EXPECT_EQ(Tint(tile), engine::Color::White());
    EXPECT_EQ(tile.skinPreview.get(), figure) << "the figure is made once and dressed again";
}

TEST_F(SkinShopTest, ThePopupOutlivesTheTapThatOpenedItAndClosesOnTheNext) {
    OpenShop(2);
    Step();
    testing_support::Tap("BuySkinItem/OpenButton");
    ASSERT_NE(UnlockSkinPanel::Open(), nullptr);
    Step(5);
    // Asked for again after the steps, since the popup could have closed in between.
    UnlockSkinPanel* popup = UnlockSkinPanel::Open();
    ASSERT_NE(popup, nullptr) << "the release that opened it does not close it";
    EXPECT_FALSE(popup->header->text.empty());
    // This tap goes to a bare position and names no button; the popup closes on it all the same.
    testing_support::Tap(engine::Vec2{100, 100});
    Step(2);
    EXPECT_EQ(UnlockSkinPanel::Open(), nullptr);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
