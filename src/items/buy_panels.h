#pragma once

#include <memory>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/render/sprite.h"
#include "items/bonus_info.h"
#include "items/buy_panel.h"

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

// A healing potion, priced by the player level.
class PotPanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Pot";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;

    engine::WeakRef<engine::ui::Text> potCountLabel;
};

// A random item of rarity 2 or more, priced by the area level.
class TreasurePanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Treasure";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;
};

// An item of a kind the player chooses. The gold is taken when the kind is chosen, so a chooser left
// unanswered costs nothing.
class SpecialTreasurePanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/SpecialTreasure";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;
    void ChooseKind(int itemIndex);

    std::string itemChosePanel;  // the chooser's template
};

class WeaponTrainingPanel : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/WeaponTraining";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;

    virtual std::string GetDescriptionTitle() const;
    virtual std::string GetBoostValues(int bonus) const;
    virtual std::string GetIconString() const;
    virtual std::unique_ptr<BonusInfo> GetBonusInfo() const;
};

class BlessingPanel final : public WeaponTrainingPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Blessing";
    std::string GetDescriptionTitle() const override;
    std::string GetBoostValues(int bonus) const override;
    std::string GetIconString() const override;
    std::unique_ptr<BonusInfo> GetBonusInfo() const override;
};

class LuckPanel : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Luck";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;

    virtual std::string GetDescriptionTitle() const;
    virtual std::string GetDescriptionBoost() const;
    virtual std::unique_ptr<BonusInfo> GetBonusInfo() const;
    virtual std::string GetIconString() const;

    engine::SpritePtr enabledSprite;
    engine::SpritePtr disabledSprite;

private:
    static bool CanBuyMore(const BonusInfo& info);
};

class CharismaPanel final : public LuckPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Charisma";
    std::string GetDescriptionTitle() const override;
    std::string GetDescriptionBoost() const override;
    std::unique_ptr<BonusInfo> GetBonusInfo() const override;
    std::string GetIconString() const override;
};

// Gives back every spent skill point, priced by the player level.
class ResetPanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Reset";
    int DefinedGoldPrice() const override;
    void SpecificInit() override;
    void ButtonClick() override;

private:
    bool CanReset() const;
};

// The way into hell from the desert, and back out.
class HellPanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Hell";
    int DefinedGoldPrice() const override { return 0; }
    void SpecificInit() override;
    void ButtonClick() override;

    static bool IsOpenFrom(int area);
};

// The daily chest: once per period from 9:00 local time to 9:00 the next day.
class RewardedVideoPanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/RewardedVideo";
    static constexpr int dailyResetHour = 9;

    int DefinedGoldPrice() const override { return 0; }
    void SpecificInit() override;
    void ButtonClick() override;

    // A text that does not read, or lies outside the dates, is stored as "0": the chest is ready.
    static engine::DateTime ReadDailyRewardReadyDate();
    static engine::DateTime GetDailyRewardReadyDate(engine::DateTime lastWatchedDate);
    static void SetVideoRewardReadyTime();
    // Zero when the chest is ready.
    static engine::Ticks GetRemainingTime();

    engine::WeakRef<engine::ui::Text> timeLeftLabel;

private:
    void Update() override;
    void ShowWaitingInfo();
};

// Chests for the steps of the hit-streak record.
class FameChest final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/FameChest";
    int DefinedGoldPrice() const override { return 0; }
    void SpecificInit() override;
    void ButtonClick() override;

    std::string GetBoostDescription() const;
    std::string GetIconString() const;

    engine::WeakRef<engine::GameObject> lockObject;
    engine::WeakRef<engine::ui::Text> lockLabel;

private:
    void ShowClaimButton();
};

// The way to the skin shop, with a badge for the credits the player has yet to spend.
class SkinsPanel final : public AbstractBuyPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/BuyPanels/Skins";
    int DefinedGoldPrice() const override { return 0; }
    void SpecificInit() override;
    void ButtonClick() override;

    engine::WeakRef<engine::GameObject> notificationBatch;
    engine::WeakRef<engine::ui::Text> notificationLabel;
};

// The merchant's offers in the order the buy tab lists them.
const std::vector<std::string>& MerchantOfferTemplates();
void RegisterBuyPanelTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
