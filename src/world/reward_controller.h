#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "frame/panels/abstract_panel.h"
#include "shared/item_kinds.h"
#include "world/reward_items.h"

namespace engine {
class TemplateRegistry;
}

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace emberlore {

class RewardActivity;

// Announces one gain or loss of the hero, and applies it when it is filled. Panels opened under the same
// parent while one shows wait hidden and come one after another; the last one closed may return to the map.
class RewardController final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/RewardPanel";
    static constexpr char kContainer[] = "RewardPanelContainer";
    static constexpr engine::Color RED_COLOR = engine::Color::Bytes(255, 50, 50);

    // Chooses the sound.
    enum class RewardType { money, item, levelUp, potion, life, fameChest };

    static void Build(engine::GameObject& root);
    // A new panel, shown at once or queued, for the caller to fill with one operation; null without a parent.
    static RewardController* OpenRewardPanel(engine::GameObject* parent, bool changeScene);

    // The close button. A second call while the panel goes is ignored.
    void CloseRewardScreen();

    void RewardMoney(int earnedMoney, const std::string& text, bool transposed);
    // Rolls the type of a kind ("item", "weapon", "armor").
    std::optional<RewardItemView> RewardItem(int rarity, int itemLevel, const std::string& kind);
    std::optional<RewardItemView> RewardItem(int rarity, int itemLevel, ItemType itemType);
    void RewardLoot(const RewardActivity& step, int questLevel);
    void RewardLevelUp(int level, const std::string& category);
    void RewardPotion(const std::string& text);
    void RewardLife(float amount);
    void UnlockFameChest(int score);
    void LoseMoney(const std::string& additionalText);

    // The queue decides what shows.
    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::reward; }

    RewardType rewardType = RewardType::item;
    bool changeScene = true;
    bool isDeleted = false;

    // Set in the template.
    engine::ui::Text* title = nullptr;
    engine::GameObject* itemPanel = nullptr;
    engine::ui::Image* itemImage = nullptr;
    engine::ui::Image* circleBackground = nullptr;
    engine::ui::Image* itemIcon = nullptr;
    std::array<engine::ui::Image*, 3> attributeIcon{};
    std::array<engine::ui::Text*, 3> attributeLabel{};
    std::vector<engine::SpritePtr> attributeIcons;  // by ItemAttribute
    std::vector<engine::SpritePtr> itemIcons;       // by ItemType
    engine::SpritePtr armorIcon;
    engine::SpritePtr weaponIcon;
    engine::GameObject* moneyPanel = nullptr;
    engine::ui::Text* moneyLabel = nullptr;
    engine::GameObject* levelPanel = nullptr;
    engine::ui::Text* levelLabel = nullptr;
    engine::ui::Text* categoryLabel = nullptr;
    engine::ui::Text* skillPointHint = nullptr;
    engine::GameObject* potionPanel = nullptr;
    engine::ui::Text* potionLabel = nullptr;
    engine::GameObject* fameChestPanel = nullptr;
    engine::ui::Text* chestScore = nullptr;
    engine::AudioClipPtr moneySound;
    engine::AudioClipPtr itemSound;
    engine::AudioClipPtr levelUpSound;
    engine::AudioClipPtr potSound;

private:
    // A waiting panel starts when its turn comes, so its sound plays then.
    void Start() override;

    void SetTitle(const std::string& text);
    void ShowContent(engine::GameObject* content);
    void ShowItem(const RewardItemView& item);
};

// The templates of the reward panel, the ambush panel and the pieces of the rest panel.
void RegisterMapPanelTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
