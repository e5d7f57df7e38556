/*
 * Builds the hero's sheet, with its header, attribute tab and skills tab, and keeps it in step
 * with the saved preferences and the character stages held by CharController. The building
 * functions store references to the widgets in the manager, and the display methods later fill
 * them, skipping those that are gone. Object names tie the two halves together: a panel's name is
 * also the key by which its value is looked up. Spending a skill point changes the controller
 * first, then the saved points, and then redraws what depends on them. Attribute, tree and talent
 * cards share one slot, so at most one is open at a time.
 */
#include "hero/character_manager.h"

#include <algorithm>
#include <utility>

#include "art/inventory_pictures.h"
#include "art/item_pictures.h"
#include "art/talent_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/info_list_panel_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "frame/views/view_index.h"
#include "frame/widgets/skill_info.h"
#include "hero/char_controller.h"
#include "hero/character.h"
#include "hero/hero_hooks.h"
#include "sounds/sound_paths.h"
#include "world/map_habits.h"

namespace emberlore {

using engine::GameObject;
using Type = CharacterManager::CharacterAttributeType;

namespace {

// Reference units of the sheet, from its top left corner.
constexpr engine::Vec2 kSheetSize{1680.0f, 1000.0f};
constexpr float kLeft = 64.0f;
constexpr float kWidth = kSheetSize.x - 2 * kLeft;
constexpr float kBelowTitle = 176.0f;
constexpr float kHeaderHeight = 196.0f;
constexpr float kPortrait = 172.0f;
constexpr float kTabsTop = kBelowTitle + kHeaderHeight + 24.0f;
constexpr engine::Vec2 kTabButton{340.0f, 76.0f};
// Four units less than the button's height, so the content begins under the lower edge of the tab
// button.
constexpr float kContentTop = kTabButton.y - 4.0f;
// With the sizes above this is 1000 - 396 - 72 - 48 = 484 units.
constexpr float kContentHeight = kSheetSize.y - kTabsTop - kContentTop - 48.0f;
constexpr float kRowGap = 10.0f;
constexpr float kInsetPadding = 20.0f;

constexpr float kTreeTitleWidth = 300.0f;
constexpr float kTreeLabelWidth = 84.0f;
constexpr engine::Vec2 kIncrementSize{96.0f, 68.0f};
constexpr float kBarRim = 7.0f;
constexpr float kBarHeight = 34.0f;
// What is left of a row after the title, the points label, the button and four gaps. BuildTree
// places its parts with the same sizes, so a change to one of them moves the track with it.
constexpr float kTrackWidth =
    kWidth - 2 * kInsetPadding - kTreeTitleWidth - kTreeLabelWidth - kIncrementSize.x - 4 * theme::kGap;
// The fill's width, which the bar's formula reads.
constexpr float kBarWidth = kTrackWidth - 2 * kBarRim;
constexpr float kTalentIcon = 74.0f;
constexpr float kTreeRowHeight = 72.0f;

constexpr engine::Color kUnlockedTint{1.0f, 60.0f / 255.0f, 75.0f / 255.0f, 1.0f};
constexpr engine::Color kLockedTint{0.6f, 0.6f, 0.6f, 1.0f};

// The outer bar is full at the small tree's maximum; the inner bar measures the points from there
// up to the big tree's maximum.
constexpr int kFullBar = SubTree::SmallTreeMax;
constexpr int kInnerBarPoints = SubTree::BigTreeMax - SubTree::SmallTreeMax;

struct AttributePanel {
    const char* name;
    GameText title;
};
// Each name becomes the object name of a panel and must also stand in the rows of
// GetAttributeString; otherwise the panel shows an empty value.
constexpr AttributePanel kCombatStats[] = {
    {"LifePanel", GameTexts::UICharacter::Life},
    {"AttackPanel", GameTexts::UICharacter::Attack},
    {"EnergyPanel", GameTexts::UICharacter::PowerGeneration},
    {"CritPanel", GameTexts::UICharacter::CriticalHitValue},
    {"ArmorPanel", GameTexts::UICharacter::Armor},
};
constexpr AttributePanel kAttributes[] = {
    {"StrengthPanel", GameTexts::UICharacter::Strength},
    {"VitalityPanel", GameTexts::UICharacter::Vitality},
    {"ProtectionPanel", GameTexts::UICharacter::Protection},
    {"LuckPanel", GameTexts::UICharacter::Luck},
    {"CharismaPanel", GameTexts::UICharacter::TradeRelations},
};

bool InTaskMode() {
    return prefs::kTasksOn.Get() == 1;
}

void PlayButton() {
    SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
}

// Null when the child is missing and also when it carries no text, so callers need one check for
// both.
engine::ui::Text* ChildText(const GameObject& panel, std::string_view name) {
    GameObject* child = panel.FindChild(name);
    return child ? child->GetComponent<engine::ui::Text>() : nullptr;
}

// The armour percentages on the sheet are measured against this attack, so they change with the
// cell fought last even when the armour does not.
int EnemyAttack() {
    return Character::GetEnemyBaseAttack(prefs::kCurrentHexagonDifficulty.Get());
}

// The lowest and highest points of a card and what it shows, in screen pixels.
engine::Rect ShownBounds(GameObject& panel) {
    // Starting from the panel's own rectangle gives valid bounds even without children; the loop
    // can only widen them.
    engine::Rect bounds = engine::ui::RectTransform::Of(panel).WorldRect();
    for (auto* rect : panel.GetComponentsInChildren<engine::ui::RectTransform>()) {
        const engine::Rect r = rect->WorldRect();
        bounds =
            engine::Rect::Between({std::min(bounds.x, r.x), std::min(bounds.y, r.y)},
                                  {std::max(bounds.xMax(), r.xMax()), std::max(bounds.yMax(), r.yMax())});
    }
    return bounds;
}

}  // namespace

// --- numbers ---

CharacterManager::TreeProgress CharacterManager::GetTreeProgress(int points, float barWidth, bool taskMode) {
    // Negative points count as none, which keeps the remainder and the number of steps from going
    // below zero.
    const int p = std::max(points, 0);
    const int steps = p / Skilltree::Steps;
    // A width of at least 1 keeps the divisions below from dividing by zero.
    const float width = std::max(barWidth, 1.0f);
    // The width not taken by icons is shared out as one gap before each talent and 1.75 gaps after
    // the last. BuildTree places the icons with the same formula; if the two differ, the fill no
    // longer ends at the icons.
    const float gap =
        (width - Skilltree::TalentsPerTree * kTalentWidth) / (Skilltree::TalentsPerTree + 1.75f);
    // Each finished step covers one gap and one icon, and each point beyond it covers a quarter of
    // the next gap. Two points past a step therefore fill half of that gap. At the full bar the
    // formula is left out, so the fill also covers the space after the last icon.
    const float fill =
        p >= kFullBar
            ? 1.0f
            : kTalentWidth / width * static_cast<float>(steps) +
                  gap / width * (static_cast<float>(p % Skilltree::Steps) / 4.0f + static_cast<float>(steps));
    // In task mode the inner bar grows slowly once the outer one is full; outside it, it jumps to
    // full at that moment. At exactly kFullBar points the result is 0 in task mode and 1
    // otherwise.
    const float inner = p < kFullBar || taskMode
                            ? static_cast<float>(p - kFullBar) / static_cast<float>(kInnerBarPoints)
                            : 1.0f;
    // Below a full outer bar the inner value can be negative and is shown as empty. Steps go on
    // counting past the last icon, so the talents are limited separately.
    return {.fill = std::clamp(fill, 0.0f, 1.0f),
            .innerFill = std::clamp(inner, 0.0f, 1.0f),
            .unlockedTalents = std::min(steps, Skilltree::TalentsPerTree)};
}

std::string CharacterManager::DisplayExtraValue(double value, const GameText& label, bool isPercent) {
    // Only zero and positive values get a sign here, since a negative number brings its own minus.
    // A value of 12.5 in percent becomes "+12.5%" followed by the label.
    return engine::Format("{0}{1:0.#}{2} {3}", value >= 0 ? "+" : "", value, isPercent ? "%" : "",
                          label.Value());
}

const Character* CharacterManager::StageOf(Type attributeType) const {
    // The pointers returned below lead into the controller's own records, not to copies, so a
    // later update of the attributes shows through them.
    if (!charController) return nullptr;
    switch (attributeType) {
        case Type::BaseValue: return &charController->baseCharacter;
        case Type::EquippedValue: return &charController->equippedCharacter;
        case Type::AttributedValue: return &charController->attributedCharacter;
        case Type::MerchantPerksValue: return &charController->merchantPerksCharacter;
        // The final value, the extra line and the skills line are all read from the last stage.
        default: return &charController->skilledCharacter;
    }
}

std::string CharacterManager::StageValue(std::string_view panelName, const Character& stage,
                                         bool final) const {
    // The final value is a bare number for the narrow column of the sheet; the stages in the info
    // card may carry a percentage in brackets as well.
    if (panelName == "LifePanel") return std::to_string(stage.life);
    if (panelName == "AttackPanel") return std::to_string(stage.attack);
    if (panelName == "EnergyPanel") return engine::Format("{0:0.#}", stage.powerGeneration);
    if (panelName == "CritPanel") {
        if (final) return std::to_string(stage.crit);
        // Without an attack to measure the rating against, only the extra chance counts.
        const int attack = charController->skilledCharacter.attack;
        const double chance = attack > 0 ? stage.extraCritChance + static_cast<double>(stage.crit) / attack
                                         : stage.extraCritChance;
        return engine::Format("{0} ({1:0.#}%)", stage.crit, chance * 100.0);
    }
    if (panelName == "ArmorPanel") {
        if (final) return std::to_string(stage.armor);
        return engine::Format("{0} ({1:0.#}%)", stage.armor, stage.GetDamageReduction(EnemyAttack()) * 100.0);
    }
    if (panelName == "LuckPanel") return std::to_string(stage.luck);
    if (panelName == "CharismaPanel") return std::to_string(stage.charisma);
    if (panelName == "StrengthPanel") return std::to_string(stage.strength);
    if (panelName == "VitalityPanel") return std::to_string(stage.vitality);
    // GetAttributeString turns unknown names away before it asks for a value, so from there only
    // the protection panel gets this far.
    return std::to_string(stage.protection);
}

std::optional<std::string> CharacterManager::GetAttributeString(std::string_view panelName,
                                                                Type attributeType) const {
    namespace texts = GameTexts::CharacterManager;
    struct Row {
        std::string_view panel;
        GameText name;
    };
    // Serves as the list of accepted panel names as well as the titles; a panel missing here gets
    // neither a value nor a card title.
    static constexpr Row kRows[] = {
        {"LifePanel", texts::Life},
        {"AttackPanel", texts::Attack},
        {"EnergyPanel", texts::PowerGenerationPerHit},
        {"CritPanel", texts::CriticalHitValue},
        {"ArmorPanel", texts::Armor},
        {"LuckPanel", texts::Luck},
        {"CharismaPanel", texts::TradeRelations},
        {"StrengthPanel", texts::Strength},
        {"VitalityPanel", texts::Vitality},
        {"ProtectionPanel", texts::Protection},
    };
    const auto row = std::ranges::find(kRows, panelName, &Row::panel);
    if (row == std::end(kRows)) return std::nullopt;
    // A title needs no character, so it is answered before the stage is looked up and works
    // without a controller.
    if (attributeType == Type::Name) {
        // The 80% in this title is plain text and has to follow kMaxDamageReduction in the
        // character's code if that cap changes.
        if (panelName == "ArmorPanel")
            return engine::Format("{0} (Max. 80% {1})", texts::Armor.Value(), texts::OfDamage.Value());
        return row->name.Value();
    }
    const Character* stage = StageOf(attributeType);
    if (!stage) return std::nullopt;
    // Past this point only the extra line is left, which says what an attribute does for the hero
    // rather than how high it is.
    if (attributeType != Type::ExtraValue)
        return StageValue(panelName, *stage, attributeType == Type::FinalValue);

    // Here the rating is measured against the stage's own attack, which for the extra line is the
    // finished one. It therefore agrees with the skills line of the card while that attack is
    // above zero.
    if (panelName == "CritPanel")
        return DisplayExtraValue(stage->GetTotalCritChance(-1) * 100.0, texts::CriticalHitChance, true);
    if (panelName == "ArmorPanel")
        return DisplayExtraValue(stage->GetDamageReduction(EnemyAttack()) * 100.0, texts::DamageReduction,
                                 true);
    if (panelName == "LuckPanel") return DisplayExtraValue(stage->luck, texts::RareLoot, true);
    if (panelName == "CharismaPanel") return DisplayExtraValue(stage->charisma, texts::BetterPrices, true);
    if (panelName == "StrengthPanel") return DisplayExtraValue(stage->strength, texts::Attack2, false);
    // Vitality already holds the blessing, added for display by the merchant stage, so this line
    // includes the life that the blessing gives: vitality 23 is shown as 230.
    if (panelName == "VitalityPanel")
        return DisplayExtraValue(static_cast<double>(stage->vitality) * Character::lifePerVitality,
                                 texts::Life2, false);
    if (panelName == "ProtectionPanel") return DisplayExtraValue(stage->protection, texts::Armor2, false);
    // Life, attack and power generation have no effect to explain; the empty result makes the
    // sheet hide their extra line.
    return std::nullopt;
}

// --- showing ---

void CharacterManager::OnEnable() {
    // Fetched before anything is drawn because both displays read from it. Without a controller
    // the values are blank, and the trees' bars, titles and icons are left as they were.
    charController = Utility::GetGameControllerComponent<CharController>();
    DisplayAttributeView();
    DisplaySkilltree();
    HideActiveInfoPanel();
}

void CharacterManager::DisplayAttributeView() {
    if (GameObject* panel = attributePanel.get()) DisplayAttributeValues(*panel);
    if (GameObject* panel = combatStatsPanel.get()) DisplayAttributeValues(*panel);
    const int level = prefs::kPlayerLevel.Get();
    if (engine::ui::Text* label = levelLabel.get()) label->text = engine::Format("Level {0}", level);

    int current = 0;
    int needed = 0;
    std::string text;
    // Task mode counts progress in habits and the other mode in experience. Each has its own saved
    // value and its own requirement for the same level, so the two must be read as a pair.
    if (InTaskMode()) {
        current = prefs::kPlayerProgress.Get();
        needed = Habits().neededProgress(level);
        text = engine::Format("{0} / {1}", current, needed);
    } else {
        current = prefs::kPlayerExp.Get();
        needed = CharController::NeededExp(level);
        text = engine::Format("{0} / {1} {2}", current, needed, GameTexts::CharacterManager::EXP.Value());
    }
    // A requirement of zero or less shows an empty bar instead of dividing by it. With 150 of 200
    // the bar stands at 0.75, and progress beyond the requirement stops at full.
    if (engine::ui::Image* bar = progressBar.get())
        bar->fillAmount =
            needed > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(needed), 0.0f, 1.0f)
                       : 0.0f;
    if (engine::ui::Text* label = progressLabel.get()) label->text = std::move(text);
    ShowPortrait();
}

void CharacterManager::ShowPortrait() {
    engine::ui::Image* portrait = potraitImage.get();
    if (!portrait) return;
    std::string image = HeroServices().chestImage();
    // Cuts from the last dot onwards, so a name such as "plate.png" becomes "plate" and a name
    // without a dot stays whole.
    if (const size_t dot = image.rfind('.'); dot != std::string::npos) image.erase(dot);
    std::string path =
        image.empty() ? inventory_pictures::kUnarmoredHero : item_pictures::kEnemyFolder + image;
    if (!engine::Pictures().Exists(path)) {
        // The set remembers names already reported, so redrawing the sheet does not repeat the
        // warning for the same armour.
        if (missingPortraits_.insert(image).second)
            engine::Log::Warning(engine::Format(
                "The armour picture \"{0}\" does not exist; the hero is shown in his own clothes", path));
        // The fallback replaces the path before the picture is fetched, so the missing one is
        // never asked for.
        path = inventory_pictures::kUnarmoredHero;
    }
    portrait->sprite = engine::Pictures().Get(path);
}

void CharacterManager::DisplayAttributeValues(GameObject& panel) {
    for (const auto& child : panel.children()) {
        // The child's object name is the key; a child with an unknown name gets an empty value and
        // its extra line is hidden.
        const std::string& name = child->name();
        if (engine::ui::Text* value = ChildText(*child, "Value"))
            value->text = GetAttributeString(name, Type::FinalValue).value_or("");
        engine::ui::Text* extra = ChildText(*child, "Extra");
        if (!extra) continue;
        const std::optional<std::string> line = GetAttributeString(name, Type::ExtraValue);
        // The line is switched on again as well as off, since a panel hidden on one pass may have
        // something to show on the next.
        extra->gameObject().SetActive(line.has_value());
        if (line) extra->text = *line;
    }
}

void CharacterManager::ShowAttributeInfo(GameObject& triggeredAttributePanel, bool isCombatStat) {
    // Closing first means that tapping another attribute replaces the open card, while the skill
    // cards only close on the second tap.
    HideActiveInfoPanel();
    GameObject* parent = topPanel.get();
    if (!parent) return;
    GameObject* info = engine::TemplateRegistry::Current().Instantiate(attributeInfoTemplate, parent);
    auto* list = info ? info->GetComponent<InfoListPanelController>() : nullptr;
    if (!list) return;
    // Remembered before the card is filled, so the next tap, a change of tab or a new showing of
    // the view can take it away.
    activeInfoPanel = info;
    namespace texts = GameTexts::CharacterManager;
    const std::string& name = triggeredAttributePanel.name();
    const auto line = [&](const GameText& label, Type type) {
        return label.Value() + " " + GetAttributeString(name, type).value_or("");
    };
    std::vector<std::string> lines{line(texts::BaseValue, Type::BaseValue),
                                   line(texts::Equipment, Type::EquippedValue)};
    // Left out for the attributes themselves: that stage changes only attack, armour and life, so
    // the line would repeat the equipment's number.
    if (isCombatStat) lines.push_back(line(texts::Attributes, Type::AttributedValue));
    lines.push_back(line(texts::MerchantPerks, Type::MerchantPerksValue));
    lines.push_back(line(texts::Skills, Type::SkilledValue));
    list->Initialize(GetAttributeString(name, Type::Name).value_or(""), lines);
    // Comes after the lines are set, because the card's size, and with it the place where it fits,
    // depends on them.
    PositionPanelInBounds(*info);
}

void CharacterManager::PositionPanelInBounds(GameObject& panel) {
    auto* canvas = panel.GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return;
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(panel);
    const engine::Vec2 pointer = engine::Input::Current().pointerPosition();
    // The card is put at the pointer and laid out before it is measured, so that the bounds belong
    // to its present text. The shifts below are relative to this position.
    rect.SetWorldPosition(pointer);
    engine::ui::RebuildLayout(canvas->rootCanvas().gameObject());
    const float scale = engine::ui::Canvas::ScaleFactor();
    const engine::Rect shown = ShownBounds(panel);
    const engine::Rect screen = canvas->rootCanvas().rectTransform().WorldRect();

    // Moves the card left by its width less 35 units, turned into screen pixels by the canvas
    // scale. A card 600 units wide at a scale of 0.5 moves 282.5 pixels.
    engine::Vec2 shift{-(rect.size().x - 35.0f) * scale, 0.0f};
    // Smaller y is lower on the screen: a card reaching 40 pixels below the edge is lifted by 40.
    if (shown.y < screen.y) shift.y = screen.y - shown.y;
    // Lifting a card off the bottom is not enough: one tapped near the left or top edge would be cut off
    // there, so it is moved back in at those edges too.
    if (shown.x + shift.x < screen.x) shift.x = screen.x - shown.x;
    // The top edge is checked last and so wins over the bottom one: of a card taller than the
    // screen, the upper part with the title stays in view.
    if (shown.yMax() + shift.y > screen.yMax()) shift.y = screen.yMax() - shown.yMax();
    rect.SetWorldPosition({pointer.x + shift.x, pointer.y + shift.y});
}

void CharacterManager::SwitchTab(GameObject& tab) {
    for (const engine::WeakRef<GameObject>& each : tabs) {
        GameObject* object = each.get();
        // The list holds weak references, so a tab that has been destroyed is passed over.
        if (!object) continue;
        // Tabs are told apart by object, not by position, so the reordering of siblings below does
        // not matter to this test.
        const bool front = object == &tab;
        if (GameObject* content = object->FindChild("Content")) content->SetActive(front);
        if (GameObject* button = object->FindChild("Button")) {
            if (auto* skin = button->GetComponent<engine::ui::Image>())
                skin->color = engine::Color::White().WithAlpha(front ? 1.0f : 0.45f);
            if (engine::ui::Text* label = ChildText(*button, "Label"))
                label->color = front ? palette::kInk : palette::kFadedInk;
        }
    }
    // All tabs cover the same area, so the chosen one goes to the end of the siblings, in front of
    // the others. The order of the tabs list itself is not touched.
    tab.SetAsLastSibling();
    HideActiveInfoPanel();
}

void CharacterManager::HideActiveInfoPanel() {
    if (GameObject* panel = activeInfoPanel.get()) {
        // Taken out of the hierarchy first, so the card no longer counts among its parent's
        // children, whenever the destruction itself takes effect.
        panel->SetParent(nullptr);
        GameObject::Destroy(panel);
    }
    // Clearing the reference lets the next tap on a skill open a card; ConfigureInfoText would
    // otherwise take this one for still open.
    activeInfoPanel = nullptr;
}

// --- the skill trees ---

void CharacterManager::DisplaySkilltree() {
    ChangeSkillpointsLabel();
    // The index stands for the same tree in the views, the increment buttons and the controller's
    // skill tree, because BuildTree adds one view and one button per tree in rising order.
    for (int i = 0; i < std::ssize(trees); ++i) {
        UpdateProgressBar(i);
        UpdateTalent(i);
        SetIncrementButton(i);
        // The steps above make their own checks; names and pictures below need the controller
        // directly.
        if (!charController) continue;
        TreeView& tree = trees[static_cast<size_t>(i)];
        if (engine::ui::Text* title = tree.title.get()) {
            const SubTree* subtree = charController->skilltree.GetTreeByIndex(i);
            title->text = subtree ? subtree->Name() : "";
        }
        for (int t = 0; t < std::ssize(tree.talentIcons); ++t) {
            engine::ui::Image* icon = tree.talentIcons[static_cast<size_t>(t)].get();
            if (!icon) continue;
            // Talents are numbered through all trees, so the slot is offset by the trees before
            // it: slot 1 of tree 2 is 2 * TalentsPerTree + 1. BuildTree hands the same number to
            // the tap handler.
            const std::string key =
                charController->skilltree.GetTalentKeyValueByIndex(i * Skilltree::TalentsPerTree + t).first;
            const std::string path = talent_pictures::TalentPath(key);
            icon->sprite =
                !key.empty() && engine::Pictures().Exists(path) ? engine::Pictures().Get(path) : nullptr;
            // A flat square would stand where a talent without a picture is.
            icon->gameObject().SetActive(icon->sprite != nullptr);
        }
    }
}

void CharacterManager::ChangeSkillpointsLabel() {
    engine::ui::Text* label = skillpointsLabel.get();
    if (!label) return;
    // The badge is the label's parent, so switching it off hides the number together with its
    // background. Free points cannot be spent in task mode, so it is hidden there.
    GameObject& badge = *label->gameObject().parent();
    badge.SetActive(!InTaskMode());
    label->text = std::to_string(prefs::kPlayerSkillpoints.Get());
}

void CharacterManager::SetIncrementButton(int index) {
    if (index < 0 || index >= std::ssize(incrementButtons)) return;
    engine::ui::Button* button = incrementButtons[static_cast<size_t>(index)].get();
    if (!button) return;
    const bool taskMode = InTaskMode();
    // Without its label the button remains in the row but offers no plus sign; both are set again
    // on each display, so leaving task mode brings them back.
    button->interactable = !taskMode;
    if (GameObject* label = button->gameObject().FindChild("Label")) label->SetActive(!taskMode);
}

void CharacterManager::IncrementSubtree(int index) {
    // In task mode the trees grow from habits, not from points.
    if (!charController || InTaskMode() || prefs::kPlayerSkillpoints.Get() <= 0) return;
    // Asked before anything is paid: when the tree refuses the point, the free points stay as they
    // are and no sound is played.
    if (!charController->AddSkillPoint(index)) return;
    PlayButton();
    // AddSkillPoint does not touch the free points, so this line is what pays for it; without it
    // one point could be spent again and again.
    prefs::kPlayerSkillpoints.Set(prefs::kPlayerSkillpoints.Get() - 1);
    // Raised after the new number is saved, so that a listener reading the preference finds the
    // reduced count.
    CharController::RaiseSkillpointChange();
    // The stages must be rebuilt before DisplayAttributeView at the end, which would otherwise
    // show the values from before the point was spent.
    charController->UpdateAttributeValues();
    UpdateProgressBar(index);
    UpdateTalent(index);
    ChangeSkillpointsLabel();
    DisplayAttributeView();
}

void CharacterManager::DisplayTreeInfoText(int index) {
    if (!charController) return;
    const SubTree* tree = charController->skilltree.GetTreeByIndex(index);
    if (!tree) return;
    ConfigureInfoText(tree->Name(), tree->Description(), charController->skillSpec.PrintAttributes(index),
                      "");
}

void CharacterManager::DisplayTalentInfoText(int index) {
    if (!charController) return;
    // The index counts through all trees, as in DisplaySkilltree; when there is no talent for it,
    // the tap does nothing.
    const auto [key, talent] = charController->skilltree.GetTalentKeyValueByIndex(index);
    if (talent) ConfigureInfoText(talent->Name(), talent->Description(), talent->Command(), key);
}

void CharacterManager::ConfigureInfoText(std::string name, std::string description, std::string additional,
                                         std::string_view key) {
    // A tap while any card is open just closes it, even if it was on another tree or talent; a
    // second tap then opens the new one.
    if (activeInfoPanel) {
        HideActiveInfoPanel();
        return;
    }
    GameObject* parent = topPanel.get();
    if (!parent) return;
    SkillInfo& info =
        SkillInfo::Build(*parent, [](TutorialCombatPhase phase) { HeroServices().practiseMove(phase); });
    // The slot is shared with the attribute cards, so HideActiveInfoPanel removes either kind.
    activeInfoPanel = &info.gameObject();
    PlaySound(showInfoSound);
    info.SetupInfo(std::move(name), std::move(description), std::move(additional), key);
    // Placed last, once SetupInfo has given the card its text, since its bounds are measured from
    // the content.
    PositionPanelInBounds(info.gameObject());
}

void CharacterManager::UpdateProgressBar(int treeIndex) {
    if (!charController || treeIndex < 0 || treeIndex >= std::ssize(trees)) return;
    TreeView& tree = trees[static_cast<size_t>(treeIndex)];
    const int points = charController->GetPoints(treeIndex);
    // The width must be the one the icons were laid out with, or the fill would stop beside them.
    const TreeProgress progress = GetTreeProgress(points, kBarWidth, InTaskMode());
    if (engine::ui::Image* bar = tree.bar.get()) bar->fillAmount = progress.fill;
    if (engine::ui::Image* inner = tree.innerBar.get()) inner->fillAmount = progress.innerFill;
    if (engine::ui::Text* label = tree.barLabel.get()) label->text = std::to_string(points);
}

void CharacterManager::UpdateTalent(int treeIndex) {
    if (!charController || treeIndex < 0 || treeIndex >= std::ssize(trees)) return;
    TreeView& tree = trees[static_cast<size_t>(treeIndex)];
    // Taken from the same calculation as the bar, so an icon lights up exactly when the points
    // complete its step.
    const int unlocked =
        GetTreeProgress(charController->GetPoints(treeIndex), kBarWidth, InTaskMode()).unlockedTalents;
    for (int i = 0; i < std::ssize(tree.talentIcons); ++i) {
        const bool learned = i < unlocked;
        if (engine::ui::Image* icon = tree.talentIcons[static_cast<size_t>(i)].get())
            icon->color = learned ? kUnlockedTint : kLockedTint;
        // Icons and marks are separate lists; the check lets a tree have fewer marks than icons.
        if (i < std::ssize(tree.unlockedMarks)) {
            if (GameObject* mark = tree.unlockedMarks[static_cast<size_t>(i)].get()) mark->SetActive(learned);
        }
    }
}

// --- building ---

namespace {

Box BuildHeader(const Box& sheet, CharacterManager& manager) {
    const Box header = sheet.WoodPanel("Header")
                           .At(anchor::kTopLeft, {kLeft, -kBelowTitle}, {kWidth, kHeaderHeight})
                           .Ground(Tone::Dark);
    const Box frame = header.Inset("PortraitFrame").At(anchor::kLeft, {12, 0}, {kPortrait, kPortrait});
    manager.potraitImage = frame.Picture("Portrait").Stretch(Insets::All(6));
    // The portrait's margin, its width and a gap: 12 + 172 + 36 = 220 units from the header's left
    // edge.
    const float textLeft = 12 + kPortrait + 36;
    manager.levelLabel = header.Label("Level")
                             .At(anchor::kTopLeft, {textLeft, -26}, {600, 64})
                             .Font(theme::kBodyFont + 6)
                             .Bold()
                             .Tint(palette::kGold)
                             .Align(engine::TextAlign::Left);
    const auto bar =
        header.Bar("ProgressBar").At(anchor::kTopLeft, {textLeft, -106}, {kWidth - textLeft - 48, 56});
    manager.progressBar = bar;
    // The label hangs on the parent of the bar's image, so it is centred over the whole bar and
    // not bound to the filled part.
    manager.progressLabel = Box(*bar->gameObject().parent())
                                .Label("ProgressLabel")
                                .Stretch()
                                .Font(theme::kSmallFont)
                                .Bold()
                                .Align(engine::TextAlign::Center);
    return header;
}

Box BuildTab(const Box& sheet, CharacterManager& manager, const char* name, GameText caption, int position) {
    // The groups of all tabs lie on the same spot; position moves only the button, so the second
    // one starts at 340 + 16 = 356 units.
    const auto tab =
        sheet.Group(name).At(anchor::kTopLeft, {kLeft, -kTabsTop}, {kWidth, kContentTop + kContentHeight});
    const auto button =
        tab.Inset("Button")
            .At(anchor::kTopLeft, {static_cast<float>(position) * (kTabButton.x + 16), 0}, kTabButton)
            .MakeButton();
    button.Label("Label", caption).Stretch(Insets::Symmetric(12, 4)).Bold().Font(theme::kBodyFont);
    // The handler outlives this function, so it keeps a pointer to the scene object and not a
    // reference to the local box.
    GameObject* tabObject = &tab.object();
    button->AddListener([&manager, tabObject] {
        PlayButton();
        manager.SwitchTab(*tabObject);
    });
    // The order of the calls decides the order of the list, and Build opens the first entry.
    manager.tabs.emplace_back(tabObject);
    // SwitchTab and the functions that fill the tabs find this child by its name, as they do the
    // button.
    tab.Inset("Content").At(anchor::kTopLeft, {0, -kContentTop}, {kWidth, kContentHeight});
    return tab;
}

void BuildAttributeColumn(const Box& column, CharacterManager& manager,
                          std::span<const AttributePanel> panels, bool isCombatStat) {
    for (const AttributePanel& each : panels) {
        const auto panel = column.Panel(each.name).Flexible().MakeButton();
        // The object carries the attribute's name, from which ShowAttributeInfo learns which
        // values to list.
        GameObject* object = &panel.object();
        panel->AddListener(
            [&manager, object, isCombatStat] { manager.ShowAttributeInfo(*object, isCombatStat); });
        const Box body(*object);
        // Title, value and extra line divide the row at 38% and 52% of its width, so the columns
        // stay aligned from panel to panel.
        body.Label("Title", each.title)
            .Span({0, 0}, {0.38f, 1}, {.left = 40})
            .Font(theme::kSmallFont)
            .Align(engine::TextAlign::Left)
            ->style.minFontSize = theme::kSmallestFont;
        const auto value = body.Label("Value").Span({0.38f, 0}, {0.52f, 1}).Font(theme::kBodyFont).Bold();
        value->style.align = engine::TextAlign::Right;
        value->style.minFontSize = theme::kSmallestFont;
        // Without wrapping, a long number stays on its line and can shrink to the smallest font.
        value->style.wrap = false;
        const auto extra = body.Label("Extra")
                               .Span({0.52f, 0}, {1, 1}, {.left = 20, .right = 36})
                               .Font(theme::kSmallFont - 4)
                               .Tint(palette::kFadedInk)
                               .Align(engine::TextAlign::Right);
        extra->style.minFontSize = theme::kSmallestFont;
        extra->style.wrap = false;
    }
}

void BuildAttributeTab(const Box& sheet, CharacterManager& manager) {
    const Box tab = BuildTab(sheet, manager, "AttributeTab", GameTexts::UICharacter::Attributes, 0);
    const Box content(*tab.object().FindChild("Content"));
    // Half of the content's width after both paddings and the gap between the columns.
    const float half = (kWidth - 2 * kInsetPadding - theme::kGap) / 2;
    const auto combat = content.Column("CombatStats", kRowGap)
                            .At(anchor::kTopLeft, {kInsetPadding, -kInsetPadding},
                                {half, kContentHeight - 2 * kInsetPadding});
    const auto attributes = content.Column("Attributes", kRowGap)
                                .At(anchor::kTopLeft, {kInsetPadding + half + theme::kGap, -kInsetPadding},
                                    {half, kContentHeight - 2 * kInsetPadding});
    manager.combatStatsPanel = &combat.object();
    manager.attributePanel = &attributes.object();
    // The flag adds the Attributes line to the cards of this column; the other column must pass
    // false.
    BuildAttributeColumn(combat, manager, kCombatStats, true);
    BuildAttributeColumn(attributes, manager, kAttributes, false);
}

void BuildTree(const Box& trees, CharacterManager& manager, int treeIndex) {
    CharacterManager::TreeView view;
    const auto row = trees.Group("Tree" + std::to_string(treeIndex)).Flexible();
    const auto title = row.Panel("Title")
                           .At(anchor::kLeft, {}, {kTreeTitleWidth, kTreeRowHeight})
                           .MakeButton([&manager, treeIndex] { manager.DisplayTreeInfoText(treeIndex); });
    view.title =
        Box(title.object()).Label("Label").Stretch(Insets::Symmetric(20, 4)).Bold().Font(theme::kSmallFont);
    view.title->style.minFontSize = theme::kSmallestFont;

    // Track, talents and points label are all measured from here, so the icons stay over the bar
    // when the title's width changes.
    const float trackLeft = kTreeTitleWidth + theme::kGap;
    const Box track = row.Skin("Bar", ui_pictures::kBarFrame)
                          .At(anchor::kLeft, {trackLeft, 0}, {kTrackWidth, kBarHeight})
                          .Ground(Tone::Dark);
    view.bar = track.Skin("Fill", ui_pictures::kBarFill).Stretch(Insets::All(kBarRim)).Tint(palette::kEmber);
    view.innerBar = track.Skin("Inner", ui_pictures::kBarFill)
                        .Stretch({kBarRim, kBarRim, kBarRim, kBarHeight - kBarRim - 10})
                        .Tint(palette::kCream);

    // As wide as the fill and starting at the same place inside the rim, so positions in this
    // group equal positions along the bar.
    const Box talents =
        row.Group("Talents").At(anchor::kLeft, {trackLeft + kBarRim, 0}, {kBarWidth, kTalentIcon});
    // Must stay the same as the gap in GetTreeProgress, which assumes the icons stand exactly
    // here.
    const float gap = (kBarWidth - Skilltree::TalentsPerTree * CharacterManager::kTalentWidth) /
                      (Skilltree::TalentsPerTree + 1.75f);
    for (int i = 0; i < Skilltree::TalentsPerTree; ++i) {
        const int index = treeIndex * Skilltree::TalentsPerTree + i;
        // Each slot of the bar's formula is a gap followed by an icon.
        const float centre =
            static_cast<float>(i + 1) * gap + (static_cast<float>(i) + 0.5f) * CharacterManager::kTalentWidth;
        // The icon is drawn at its own size but centred on the slot, so a picture wider or
        // narrower than the slot stays in the middle of it.
        const auto button = talents.Picture("Talent" + std::to_string(i))
                                .At(anchor::kLeft, {centre - kTalentIcon / 2, 0}, {kTalentIcon, kTalentIcon})
                                .MakeButton([&manager, index] { manager.DisplayTalentInfoText(index); });
        view.talentIcons.emplace_back(button.object().GetComponent<engine::ui::Image>());
        const auto mark = Box(button.object())
                              .Picture("Unlocked", talent_pictures::kUnlocked)
                              .At(anchor::kTopRight, {10, 10}, {34, 34});
        view.unlockedMarks.emplace_back(&mark.object());
    }

    view.barLabel = row.Label("Points")
                        .At(anchor::kLeft, {trackLeft + kTrackWidth + theme::kGap, 0}, {kTreeLabelWidth, 60})
                        .Font(theme::kBodyFont)
                        .Bold()
                        .Align(engine::TextAlign::Center);
    const auto increment =
        row.TextButton("Increment", "+", [&manager, treeIndex] { manager.IncrementSubtree(treeIndex); })
            .At(anchor::kRight, {}, kIncrementSize);
    // Added together with the view below: the button and the view of one tree must have the same
    // index.
    manager.incrementButtons.emplace_back(increment);
    manager.trees.push_back(std::move(view));
}

void BuildSkillsTab(const Box& sheet, CharacterManager& manager) {
    const Box tab = BuildTab(sheet, manager, "SkillsTab", GameTexts::UICharacter::Skills, 1);
    const Box button(*tab.object().FindChild("Button"));
    manager.skillpointsLabel = button.Badge("Skillpoints").At(anchor::kTopRight, {14, 14});
    const Box content(*tab.object().FindChild("Content"));
    const auto trees = content.Column("Trees", kRowGap).Stretch(Insets::All(kInsetPadding));
    manager.skillsPanel = &trees.object();
    // The rising order makes a view's place in the list equal to its tree's index, on which the
    // display methods rely.
    for (int i = 0; i < Skilltree::TreeCount; ++i) BuildTree(trees, manager, i);
}

}  // namespace

void CharacterManager::Build(GameObject& root) {
    auto* manager = root.AddComponent<CharacterManager>();
    GameObject* canvas = GameObject::Create("Canvas", &root);
    const Box sheet = BuildViewFrame(*canvas, GameTexts::UICharacter::Hero, kSheetSize, SideMenu::kWidth);
    // The tabs and the header become children of this object.
    sheet.object().SetName("MainPanel");
    BuildHeader(sheet, *manager);
    BuildAttributeTab(sheet, *manager);
    BuildSkillsTab(sheet, *manager);
    // Made after the sheet and stretched over the canvas, so that cards are separate from the tabs
    // and can be placed anywhere on the screen.
    manager->topPanel = &Box(*canvas).Group("InfoPanels").Stretch().object();
    manager->attributeInfoTemplate = InfoListPanelController::kTemplate;
    manager->showInfoSound = engine::Sounds().Get(sound_paths::kShowInfo);
    // Needs both tabs to exist: it shows the first and hides the content of the other, which would
    // otherwise lie on top of each other.
    manager->SwitchTab(*manager->tabs.front());
}

void RegisterCharacterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::character), CharacterManager::Build);
}

}  // namespace emberlore
