/*
 * Builds the reward panel, queues the panels opened under one parent, and fills each with its
 * announcement. A caller opens a panel and then calls one operation on it; where that operation
 * stores a gain or loss, it does so while filling, not when the panel shows. The operation sets
 * rewardType and the texts and, if it succeeds, ends by showing one of five content groups. Start
 * later reads rewardType to choose the sound. Closing marks the panel deleted, then wakes the next
 * one waiting in the shared container or, when none is left, may change to the level view.
 */
#include "world/reward_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "art/reward_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/scene_behavior.h"
#include "frame/views/side_menu.h"
#include "sounds/sound_paths.h"
#include "world/fight_or_flight.h"
#include "world/quest_controller.h"
#include "world/quests/activity.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr float kDialogWidth = 980.0f;
constexpr float kContentHeight = 400.0f;
// Full size for money and potion. The medal takes 340 by 280 and the chest 280 by 280, which
// leaves room for the text under them in the content's height of 400.
constexpr engine::Vec2 kBigPicture{340.0f, 340.0f};
constexpr engine::Vec2 kItemCircle{330.0f, 330.0f};
constexpr engine::Vec2 kItemPicture{250.0f, 250.0f};
constexpr engine::Vec2 kKindIcon{96.0f, 96.0f};
constexpr engine::Vec2 kAttributeIcon{80.0f, 80.0f};
constexpr float kAttributeWidth = 420.0f;
constexpr float kAmountFont = 96.0f;
constexpr engine::Color kDimmed = palette::kNight.WithAlpha(0.62f);

// True for the panel that shows as well as for those waiting. A closed panel drops out through
// isDeleted at once, and one destroyed in another way through IsDestroying, so neither holds up a
// new panel.
bool IsQueued(const GameObject& object) {
    const auto* panel = object.GetComponent<RewardController>();
    return panel && !panel->isDeleted && !object.IsDestroying();
}

// Looks at direct children only, and gives null until the first panel under this parent has made
// the container. The parent keeps ownership.
GameObject* FindContainer(GameObject& parent) {
    for (const auto& child : parent.children()) {
        if (child->name() == RewardController::kContainer) return child.get();
    }
    return nullptr;
}

// A label on one line that widens with its number, so a long amount is not broken in two.
Widget<engine::ui::Text> Amount(const Box& parent, std::string name) {
    const auto label = parent.Label(std::move(name)).Font(kAmountFont).Bold().FitWidth();
    label->style.wrap = false;
    return label;
}

// "Images/Weapons/" for weapons, "Images/Enemies/" for the rest, and the picture name without extension.
std::string ItemPicturePath(const RewardItemView& item) {
    const std::string folder = item.type == ItemType::weapon ? "Images/Weapons/" : "Images/Enemies/";
    // For a weapon, "sword.png" and "sword" both give "Images/Weapons/sword"; generic_string keeps
    // the slashes forward whatever the platform.
    return folder + std::filesystem::path(item.image).replace_extension().generic_string();
}

}  // namespace

// --- the template ---

void RewardController::Build(GameObject& root) {
    const auto panel = Box(root).Add<RewardController>();
    RewardController* self = panel;
    AddPanelCanvas(*panel);
    // The dimmer is a component of the root and not a child, which leaves Dialog as the front
    // child that RewardMoney moves.
    auto* dimmer = root.AddComponent<engine::ui::Image>();
    dimmer->color = kDimmed;
    dimmer->raycastTarget = true;

    // The first child: over the middle of the map, which the side menu leaves; a transposed panel sits in the
    // middle of the screen.
    const Box dialog = Box(root)
                           .Panel("Dialog")
                           .At(anchor::kCenter, {-SideMenu::kWidth / 2, 0})
                           .Width(kDialogWidth)
                           .FitHeight()
                           .MakeColumn(theme::kGap)
                           .Padding(Insets::All(theme::kPanelPadding));
    panel->title = dialog.Title("Title").Hidden();
    // The fixed height keeps the space the same whichever group is shown. The five groups below
    // start hidden, and ShowContent turns one on.
    const Box content = dialog.Group("Content").Height(kContentHeight);

    const Box item = content.Group("Item").MakeRow(theme::kGap * 2).Hidden();
    panel->itemPanel = &item.object();
    const auto circle = item.Picture("Circle", reward_pictures::kItemCircle).Size(kItemCircle);
    panel->circleBackground = circle;
    panel->itemImage = circle.Picture("Picture").Size(kItemPicture);
    panel->itemIcon = circle.Picture("Kind").At(anchor::kBottomRight, {0, 0}, kKindIcon);
    const Box lines = item.Column("Attributes", theme::kGap).Width(kAttributeWidth);
    for (size_t line = 0; line < panel->attributeIcon.size(); ++line) {
        const Box row =
            lines.Row(fmt::format("Attribute{}", line + 1), theme::kGap).AlignChildren(anchor::kLeft);
        panel->attributeIcon[line] = row.Picture("Icon").Size(kAttributeIcon);
        panel->attributeLabel[line] =
            row.Label("Value").Font(theme::kTitleFont).Bold().Align(engine::TextAlign::Left).FitWidth();
    }
    // ShowItem uses the number of the ItemAttribute as index into this list, so the paths must
    // stand in the order of that enum. The list of itemIcons follows ItemType in the same way.
    for (const char* path : reward_pictures::kAttributeIcons)
        panel->attributeIcons.push_back(engine::Pictures().Get(path));
    for (const char* path : reward_pictures::kItemTypeIcons)
        panel->itemIcons.push_back(engine::Pictures().Get(path));
    panel->armorIcon = engine::Pictures().Get(reward_pictures::kArmorIcon);
    panel->weaponIcon = engine::Pictures().Get(reward_pictures::kWeaponIcon);

    const Box money = content.Group("Money").MakeRow(theme::kGap).Hidden();
    panel->moneyPanel = &money.object();
    money.Picture("Picture", reward_pictures::kGoldPanel).Size(kBigPicture);
    panel->moneyLabel = Amount(money, "Amount");

    const Box level = content.Group("Level").MakeColumn(theme::kGap / 2).Hidden();
    panel->levelPanel = &level.object();
    const auto medal =
        level.Picture("Medal", reward_pictures::kLevelPanel).Size({kBigPicture.x, kBigPicture.y - 60});
    panel->categoryLabel = medal.Label("Category")
                               .At(anchor::kCenter, {0, 56}, {240, 48})
                               .Font(theme::kSmallFont)
                               .Bold()
                               .Tint(palette::kCream);
    panel->levelLabel = medal.Label("Number")
                            .At(anchor::kCenter, {0, -14}, {240, 110})
                            .Font(kAmountFont)
                            .Bold()
                            .Tint(palette::kCream);
    panel->skillPointHint = level.Label("Hint").Font(theme::kBodyFont).Bold().Tint(palette::kRed);

    const Box potion = content.Group("Potion").MakeRow(theme::kGap).Hidden();
    panel->potionPanel = &potion.object();
    potion.Picture("Picture", reward_pictures::kPotionPanel).Size(kBigPicture);
    // Stays hidden for a potion; RewardLife turns it on.
    panel->potionLabel = Amount(potion, "Amount").Hidden();

    const Box chest = content.Group("FameChest").MakeColumn(theme::kGap / 2).Hidden();
    panel->fameChestPanel = &chest.object();
    const Box chestRow = chest.Row("Chest", theme::kGap);
    chestRow.Picture("Picture", reward_pictures::kFameChestPanel)
        .Size({kBigPicture.x - 60, kBigPicture.y - 60});
    panel->chestScore = Amount(chestRow, "Score");
    chest.Label("Merchant", GameTexts::UIRewardPanel::VisitAMerchantToGetTheReward).Font(theme::kSmallFont);

    // The callback can hold the plain pointer because the button lies under the panel's own object
    // and goes with it.
    dialog.Row("Buttons").TextButton("Close", GameTexts::LoadingDialog::Ok, [self] {
        SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
        self->CloseRewardScreen();
    });

    engine::SoundLibrary& sounds = engine::Sounds();
    panel->moneySound = sounds.Get(sound_paths::kMoney);
    panel->itemSound = sounds.Get(sound_paths::kItem);
    panel->levelUpSound = sounds.Get(sound_paths::kLevelUp);
    panel->potSound = sounds.Get(sound_paths::kPotion);
}

// Must run before the first OpenRewardPanel, which makes its panel by the name kTemplate.
void RegisterMapPanelTemplates(engine::TemplateRegistry& templates) {
    templates.Register(RewardController::kTemplate, RewardController::Build);
    templates.Register(FightOrFlight::kTemplate, FightOrFlight::Build);
}

// --- the queue ---

RewardController* RewardController::OpenRewardPanel(GameObject* parent, bool changeScene) {
    if (!parent) {
        engine::Log::Error("A reward panel was asked for without a place to open it");
        return nullptr;
    }
    GameObject* container = FindContainer(*parent);
    if (!container) {
        container = GameObject::Create(kContainer, parent);
        Box{*container};  // a rectangle that fills the parent
    }
    auto& panel = engine::Instantiate<RewardController>(kTemplate, container);
    // The new panel is already a child and counts itself, so a count of 1 means that nothing else
    // is queued and it may show at once.
    const auto queued =
        std::ranges::count_if(container->children(), [](const auto& child) { return IsQueued(*child); });
    if (queued > 1) {
        // Newer panels go to the front of the child list: after A, B and C are opened it reads C,
        // B, A, and closing walks it from the back. Switched off before its Start, the panel keeps
        // its sound for its turn.
        panel.gameObject().SetSiblingIndex(0);
        panel.gameObject().SetActive(false);
    }
    panel.changeScene = changeScene;
    PanelManager::AddPanel(&panel);
    return &panel;
}

void RewardController::CloseRewardScreen() {
    if (isDeleted) return;
    // Set before the children are searched, so that IsQueued passes over this panel while it is
    // still among them. The parent is read before Destroy, as the search needs it afterwards.
    isDeleted = true;
    GameObject* container = gameObject().parent();
    GameObject::Destroy(&gameObject());

    std::vector<RewardController*> waiting;
    if (container) {
        const auto& children = container->children();
        // From the back, so the panel that has waited longest comes first.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (IsQueued(**child)) waiting.push_back((*child)->GetComponent<RewardController>());
        }
    }
    // When the queue runs out, only the flag of the panel closed last counts, so those that change
    // the scene go to the end. If B changes it and C does not, B, C becomes C, B; otherwise the
    // order of opening is kept.
    std::ranges::stable_partition(waiting, [](const RewardController* panel) { return !panel->changeScene; });
    if (!waiting.empty()) {
        // Only one is woken; the others wait until that panel is closed in turn.
        waiting.front()->gameObject().SetActive(true);
        return;
    }
    if (!changeScene) return;
    // A quest dialog comes before the change of view: if CheckDialog answers true, the level view
    // is not asked for.
    if (QuestController* quests = QuestController::Get(); quests && quests->CheckDialog()) return;
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::level);
}

// Needs rewardType, so the operation must have been called before the panel starts. Life shares
// the potion's sound and the fame chest the item's; a loss of gold is of type money and sounds
// like a gain.
void RewardController::Start() {
    const engine::AudioClipPtr* clip = nullptr;
    switch (rewardType) {
        case RewardType::potion:
        case RewardType::life: clip = &potSound; break;
        case RewardType::levelUp: clip = &levelUpSound; break;
        case RewardType::money: clip = &moneySound; break;
        case RewardType::item:
        case RewardType::fameChest: clip = &itemSound; break;
    }
    if (clip) Utility::PlaySingleSound(*clip);
}

// --- the operations ---

void RewardController::SetTitle(const std::string& text) {
    // An empty text hides the title altogether, which RewardLevelUp relies on.
    title->text = text;
    title->gameObject().SetActive(!text.empty());
}

// One group stays on as long as content is one of the five; null would turn them all off.
void RewardController::ShowContent(GameObject* content) {
    for (GameObject* each : {itemPanel, moneyPanel, levelPanel, potionPanel, fameChestPanel})
        each->SetActive(each == content);
}

// The gold goes to the purse here, even while the panel is queued and hidden, so a second call on
// the same panel would pay again.
void RewardController::RewardMoney(int earnedMoney, const std::string& text, bool transposed) {
    rewardType = RewardType::money;
    Utility::AddToPurse(earnedMoney);
    // Dialog was built half a side menu's width left of the centre; a zero position takes that
    // offset away.
    if (transposed && !gameObject().children().empty())
        engine::ui::RectTransform::Of(*gameObject().children().front()).anchoredPosition = {};
    moneyLabel->text = std::to_string(earnedMoney);
    SetTitle(text);
    ShowContent(moneyPanel);
}

// Either step can fail, the roll of a type or the making of the item. The caller then gets no
// item, and a fresh panel stays open with neither title nor content, only its button.
std::optional<RewardItemView> RewardController::RewardItem(int rarity, int itemLevel,
                                                           const std::string& kind) {
    const std::optional<ItemType> type = RewardItemServices().rollForType(kind);
    if (!type) {
        rewardType = RewardType::item;
        engine::Log::Warning(
            fmt::format("No item type could be rolled for the kind \"{}\"; the reward shows nothing", kind));
        return std::nullopt;
    }
    return RewardItem(rarity, itemLevel, *type);
}

std::optional<RewardItemView> RewardController::RewardItem(int rarity, int itemLevel, ItemType itemType) {
    rewardType = RewardType::item;
    std::optional<RewardItemView> item = RewardItemServices().createItem(rarity, itemLevel, itemType);
    if (!item) {
        engine::Log::Warning(fmt::format(
            "No item of rarity {} and level {} could be made; the reward shows nothing", rarity, itemLevel));
        return std::nullopt;
    }
    // Reached only with an item in hand, so a failed one leaves the panel's texts and pictures
    // untouched.
    ShowItem(*item);
    return item;
}

void RewardController::ShowItem(const RewardItemView& item) {
    SetTitle(item.name);
    title->color = item.color;
    circleBackground->color = item.highlightColor;
    const auto type = static_cast<size_t>(item.type);
    // A type beyond the list gets no sprite and its icon is hidden, where a plain index would read
    // past the end of the vector.
    itemIcon->sprite = type < itemIcons.size() ? itemIcons[type] : nullptr;
    itemIcon->gameObject().SetActive(itemIcon->sprite != nullptr);

    attributeIcon[0]->sprite = item.type == ItemType::weapon ? weaponIcon : armorIcon;
    attributeLabel[0]->text = std::to_string(item.value);
    for (size_t line = 1; line < attributeIcon.size(); ++line) {
        const size_t index = line - 1;
        const bool has = index < item.attributes.size();
        const auto attribute = has ? static_cast<int>(item.attributes[index].first) : -1;
        const bool shown = attribute >= 0 && static_cast<size_t>(attribute) < attributeIcons.size() &&
                           attributeIcons[static_cast<size_t>(attribute)] != nullptr;
        attributeIcon[line]->gameObject().parent()->SetActive(shown);
        if (!shown) continue;
        attributeIcon[line]->sprite = attributeIcons[static_cast<size_t>(attribute)];
        attributeLabel[line]->text = std::to_string(item.attributes[index].second);
    }

    // Has to follow the choice of the kind's icon, because that sprite stands in for a missing
    // picture.
    const std::string picture = ItemPicturePath(item);
    if (engine::Pictures().Exists(picture)) {
        itemImage->sprite = engine::Pictures().Get(picture);
    } else {
        // Better the kind's icon than an empty circle.
        engine::Log::Warning("The item picture " + picture + " is not there; the reward shows its kind");
        itemImage->sprite = itemIcon->sprite;
    }
    ShowContent(itemPanel);
}

// For money the quest level scales the gold. For other kinds it becomes the level of the item, and
// the amount is not used.
void RewardController::RewardLoot(const RewardActivity& step, int questLevel) {
    if (step.kind == "money") {
        RewardMoney(step.AdjustedAmount(questLevel), GameTexts::RewardController::YouGotGold.Value(), false);
        return;
    }
    const int rarity = step.Rarity();
    RewardItem(rarity, questLevel, step.kind);
}

// Stores nothing: the level is passed in and the skill points are only read, so they must be
// credited before this call for the hint to count them.
void RewardController::RewardLevelUp(int level, const std::string& category) {
    rewardType = RewardType::levelUp;
    SetTitle({});
    levelLabel->text = std::to_string(level);
    categoryLabel->text = category;
    categoryLabel->gameObject().SetActive(!category.empty());
    const int points = prefs::kPlayerSkillpoints.Get();
    const bool hint = points > 0 && prefs::kTasksOn.Get() == 0;
    // With 1 point the singular text is taken, with 3 the plural one. Without points, or with
    // kTasksOn other than 0, the text is left alone and the label hidden.
    if (hint) {
        const GameText& text = points == 1 ? GameTexts::RewardController::DistributeSkillPoint
                                           : GameTexts::RewardController::DistributeSkillPoints;
        skillPointHint->text = engine::Format(text.Value(), points);
    }
    skillPointHint->gameObject().SetActive(hint);
    ShowContent(levelPanel);
}

void RewardController::RewardPotion(const std::string& text) {
    rewardType = RewardType::potion;
    SetTitle(text);
    // Adding 1.0 makes the sum a double, so a count already at the largest int does not overflow
    // before it is brought back to int.
    prefs::kPlayerPots.Set(engine::SaturateToInt(prefs::kPlayerPots.Get() + 1.0));
    ShowContent(potionPanel);
}

void RewardController::RewardLife(float amount) {
    rewardType = RewardType::life;
    prefs::kPlayerLife.Set(amount);
    // The amount is a fraction of the whole bar: 0.5 is shown as "+50%". The label needs turning
    // on because the group is shared with the potion, which has no number.
    potionLabel->text = fmt::format("+{}%", engine::SaturateToInt(amount * 100.0f));
    potionLabel->gameObject().SetActive(true);
    SetTitle(GameTexts::RewardController::YouGainedLife.Value());
    ShowContent(potionPanel);
}

// Only announces the chest; the score is shown and not stored.
void RewardController::UnlockFameChest(int score) {
    rewardType = RewardType::fameChest;
    SetTitle(GameTexts::RewardController::YouVeUnlockedAFameChest.Value());
    chestScore->text = std::to_string(score);
    ShowContent(fameChestPanel);
}

void RewardController::LoseMoney(const std::string& additionalText) {
    rewardType = RewardType::money;
    const int gold = prefs::kPlayerGold.Get();
    const int punishment = Constants::GetGoldPunishment(gold);
    // The purse stops at zero and the label shows what was really taken: with 30 gold and a
    // punishment of 50, 0 is stored and 30 shown. Both use the gold read before the change.
    prefs::kPlayerGold.Set(std::max(gold - punishment, 0));
    const std::string loss = GameTexts::RewardController::YouLoseMoney.Value();
    SetTitle(additionalText.empty() ? loss : engine::Format("{0}\n{1}", additionalText, loss));
    // SetTitle leaves the colour alone, so the red is set here, on this panel's own labels.
    title->color = RED_COLOR;
    moneyLabel->text = std::to_string(std::min(punishment, gold));
    moneyLabel->color = RED_COLOR;
    ShowContent(moneyPanel);
}

}  // namespace emberlore
