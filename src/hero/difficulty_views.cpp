/*
 * Shows the stored difficulty in three places: a settings panel that changes it, a badge with the
 * progress, and an announcement of a new level. The Build functions put the widgets together and
 * leave pointers to them in the component; the display methods then fill them and rely on those
 * pointers being set. Each display loads the record afresh, and the player's input goes back
 * through the record's own methods, which save it. Saving raises the signal on which the badge
 * redraws, while the settings panel redraws itself after its own changes.
 */
#include "hero/difficulty_views.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "art/icon_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/saturate.h"
#include "engine/scene/templates.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "frame/views/scene_behavior.h"
#include "hero/difficulty.h"
#include "hero/hero_hooks.h"
#include "sounds/sound_paths.h"
#include "world/tutorial/difficulty_phases.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/level.h"

namespace emberlore {

namespace {

using engine::ui::Text;

constexpr float kSettingsWidth = 1180.0f;
constexpr float kUnlockWidth = 1100.0f;
constexpr engine::Vec2 kStepButtonSize{120.0f, 120.0f};
constexpr engine::Vec2 kCloseButtonSize{96.0f, 96.0f};
constexpr engine::Vec2 kBadgeSize{84.0f, 84.0f};

// Over every view, where the level-up rewards and loot wait too.
engine::GameObject* PanelParent() {
    // Without a reference scene there is no canvas to hang a panel on; both Initialize methods
    // take the null as a reason not to open.
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->menuCanvas.get() : nullptr;
}

void PlayButtonSound() {
    SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
}

void AddCloseButton(const Box& dialog, std::function<void()> onClose) {
    dialog.IconButton("Close", ui_pictures::kCross, std::move(onClose))
        .At(anchor::kTopRight, {-theme::kGap, -theme::kGap}, kCloseButtonSize)
        .IgnoreLayout();
}

DifficultyDisplay& AddDescription(const Box& dialog) {
    const auto label = dialog.Label("Description").Font(theme::kSmallFont);
    auto* display = label.object().AddComponent<DifficultyDisplay>();
    // The component sits on the label's own object, so the text and the code that fills it live
    // and die together.
    display->label = label;
    return *display;
}

}  // namespace

// --- the description ---

std::string DifficultyDisplay::BuildBoostLine(Colors::ValueColor color, float value,
                                              const std::string& description) {
    const std::string shown = std::to_string(engine::SaturateToInt(value));
    // Fills short numbers up to four characters, so 390 gets one space and 30 gets two. The
    // maximum with 0 matters for five digits and more: a negative count cast to size_t would ask
    // for a gigantic string.
    const std::string padding(static_cast<size_t>(std::max(4 - static_cast<int>(shown.size()), 0)), ' ');
    return engine::Format("<color={0}>+{1}{2,3}%</color>\t\t\t{3}", Colors::GetHexColor(color), padding,
                          shown, description);
}

std::string DifficultyDisplay::BuildDescription(const Difficulty& difficulty) {
    using enum Colors::ValueColor;
    namespace texts = GameTexts::DifficultyDisplay;
    const std::string title = engine::Format("<align=center>- <b>{0} ({1}{2})</b> -",
                                             difficulty.GetDisplayLevel(), difficulty.Level(), kHardModeIcon);
    const std::string luck =
        engine::Format("{0} ({1}{2})", texts::RareLoot.Value(), difficulty.GetLuckBonus(), kLuckIcon);
    // The lines after the title follow the order of the arguments: two red ones for what helps the
    // enemies, three green ones for what helps the hero. The item line asks for an item made at
    // the current level, which gets the full bonus. The luck bonus appears twice, as the
    // percentage and inside its description.
    return engine::Format(
        "<align=center>{0}\n<align=left>{1}{2}\n{3}\n{4}\n{5}\n{6}", title,
        "<line-height=0.3em>\n</line-height>",
        BuildBoostLine(red, difficulty.GetEnemyAttackBonus(), texts::EnemyDamage.Value()),
        BuildBoostLine(red, difficulty.GetEnemyLifeBonus(), texts::EnemyLife.Value()),
        BuildBoostLine(green, difficulty.GetBasisBonus(), texts::BasicAttributes.Value()),
        BuildBoostLine(green, difficulty.GetItemBonus(difficulty.Level()), texts::ItemValues.Value()),
        BuildBoostLine(green, static_cast<float>(difficulty.GetLuckBonus()), luck));
}

void DifficultyDisplay::Display(const Difficulty& difficulty) {
    if (label) label->text = BuildDescription(difficulty);
}

// --- the settings panel ---

void DifficultySettings::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<DifficultySettings>();
    // The button handlers keep this bare pointer. It holds because the buttons hang below the
    // panel's own object and go when Close destroys it.
    DifficultySettings* self = panel;
    AddPanelCanvas(*panel);
    const Box dialog = panel.Dialog(kSettingsWidth);
    dialog.Title("Header", GameTexts::UIDifficultySettings::DifficultySettings);
    AddCloseButton(dialog, [self] {
        PlayButtonSound();
        self->Close();
    });
    dialog.Label("Current", GameTexts::UIDifficultySettings::CurrentDifficulty).Bold();
    panel->difficultyDisplay = &AddDescription(dialog);

    const Box steps = dialog.Row("Level");
    panel->decrementButton = steps
                                 .TextButton("Decrement", "-",
                                             [self] {
                                                 PlayButtonSound();
                                                 self->ChangeLevel(-1);
                                             })
                                 .Size(kStepButtonSize);
    // The fixed width of 240, two step buttons wide, keeps the buttons in place when the number
    // gains a digit.
    panel->levelDisplayLabel =
        steps.Label("Label").Font(theme::kTitleFont).Bold().Width(kStepButtonSize.x * 2);
    panel->incrementButton = steps
                                 .TextButton("Increment", "+",
                                             [self] {
                                                 PlayButtonSound();
                                                 self->ChangeLevel(1);
                                             })
                                 .Size(kStepButtonSize);

    panel->autoIncrementToggle =
        dialog.Toggle("AutoIncrement", GameTexts::UIDifficultySettings::AutomaticallyIncrease,
                      [self](bool on) { self->ToggleIncrement(on); });
    panel->progressLabel = dialog.Label("Progress").Font(theme::kSmallFont);
    panel->maxUnlockedLabel = dialog.Label("MaxUnlocked").Font(theme::kSmallFont);
}

void DifficultySettings::Initialize() {
    // Both checks come before Create, so a second call or a missing canvas leaves nothing half
    // built. The panel is filled before the manager gets it.
    if (SinglePanel<DifficultySettings>::Living()) return;
    engine::GameObject* parent = PanelParent();
    if (!parent) return;
    auto& panel = SinglePanel<DifficultySettings>::Create(kTemplate, parent);
    panel.DisplayCurrentDifficulty();
    PanelManager::AddPanel(&panel);
}

void DifficultySettings::DisplayCurrentDifficulty() {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    difficultyDisplay->Display(difficulty);
    // The toggle's handler is for the player; until the panel starts it ignores this anyway.
    autoIncrementToggle->SetIsOnWithoutNotify(difficulty.AutoIncrement());
    levelDisplayLabel->text = std::to_string(difficulty.Level());
    // At the highest unlocked level only the minus button works, at level 0 only the plus button;
    // with nothing unlocked yet, neither does.
    incrementButton->interactable = difficulty.Level() < difficulty.UnlockedLevel();
    decrementButton->interactable = difficulty.Level() > 0;
    DisplayProgress(difficulty);
    DisplayMaxUnlock(difficulty);
}

void DifficultySettings::DisplayProgress(const Difficulty& difficulty) {
    // With 12 levels unlocked and 3 wins counted this reads 3 / 15. The needed number depends on
    // the highest unlocked level, not on the level being played.
    progressLabel->text =
        engine::Format("<b>{0}:</b>\n<color=#333333>{1} / {2}</color> {3}\n{4}",
                       GameTexts::DifficultySettings::NextDifficulty.Value(), difficulty.Progress(),
                       difficulty.GetNeededProgress(), GameTexts::DifficultySettings::EnemiesIn.Value(),
                       DisplayAreas(difficulty));
    // Wins are not counted while the automatic increase is off, so the whole label goes rather
    // than showing a count that stands still.
    progressLabel->gameObject().SetActive(difficulty.AutoIncrement());
}

std::string DifficultySettings::DisplayAreas(const Difficulty& difficulty) {
    std::string areas;
    // Names the furthest area and the one after it, since a win in either counts: AddProgress
    // raises the furthest area before it compares. At INT_MAX adding one would overflow, so -1
    // stands in and the range check below drops it.
    for (const int area :
         {difficulty.MaxArea(), difficulty.MaxArea() == INT_MAX ? -1 : difficulty.MaxArea() + 1}) {
        // Stored areas may lie outside the known ones. With the furthest area at kAreaCount - 1
        // only that one is named, and with both out of range the text stays empty.
        if (area < 0 || area >= kAreaCount) continue;
        if (!areas.empty()) areas += GameTexts::DifficultySettings::Or.Value();
        areas += engine::Format("<b>{0}</b>", Level::GetLevelName(area));
    }
    return areas;
}

void DifficultySettings::DisplayMaxUnlock(const Difficulty& difficulty) {
    maxUnlockedLabel->text = engine::Format("<b>{0}:</b> [<color=#333333>{2}</color>{3}]",
                                            GameTexts::DifficultySettings::Highest.Value(),
                                            GameTexts::DifficultySettings::Level.Value(),
                                            difficulty.UnlockedLevel(), DifficultyDisplay::kHardModeIcon);
}

void DifficultySettings::ChangeLevel(int change) {
    Difficulty difficulty = Difficulty::GetDifficulty();
    // Added in long long because a stored level near the limits of int would overflow. The cast
    // back is sound only after the range check, which bounds the value by an int.
    const long long wanted = static_cast<long long>(difficulty.Level()) + change;
    if (wanted >= 0 && wanted <= difficulty.UnlockedLevel()) difficulty.ChangeLevel(static_cast<int>(wanted));
    // Redraws after a refused step too. An accepted one may also have switched the automatic
    // increase: from 6 of 6, minus leads to 5 and clears the toggle, and plus brings both back.
    DisplayCurrentDifficulty();
}

void DifficultySettings::ToggleIncrement(bool value) {
    // Until Start has run, a change of the toggle comes from setting the panel up and must not be
    // saved as the player's choice.
    if (!isStarted) return;
    // The loaded record is a temporary, which is enough because SetAutoIncrement saves before it
    // returns. Switching on also jumps to the highest unlocked level, so everything is redrawn.
    Difficulty::GetDifficulty().SetAutoIncrement(value);
    DisplayCurrentDifficulty();
    SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kButton));
}

void DifficultySettings::Close() {
    engine::GameObject::Destroy(&gameObject());
}

// --- the badge ---

DifficultyStatus& DifficultyStatus::Build(engine::GameObject& parent, engine::Vec2 anchorPoint,
                                          engine::Vec2 offset) {
    const auto badge =
        Box(parent).Group("Difficulty").At(anchorPoint, offset, kBadgeSize).Add<DifficultyStatus>();
    badge->container = &badge.object();
    const auto circle = badge.Picture("Progress").Size(kBadgeSize).Tint(palette::kEmber);
    // Radial filling lets fillAmount draw the circle as a growing arc, from 0 for no wins to 1 for
    // all that are needed.
    circle->fillMethod = engine::ui::Image::Fill::Radial;
    badge->progressCircle = circle;
    // At four fifths of the badge, 67.2 of 84, the icon leaves the rim of the progress circle
    // free.
    badge.Picture("Icon", icon_pictures::kHardModeInline).Size(kBadgeSize * 0.8f);
    badge->levelLabel = badge.Label("Level").Font(theme::kSmallFont).Bold();
    return *badge;
}

void DifficultyStatus::Start() {
    // The record passed along can be ignored: Save stores it before raising the signal, so Refresh
    // loads the same state. Changes from before this connection are covered by the Refresh in
    // OnEnable.
    Track(Difficulty::difficultyChanged().Connect([this](const Difficulty&) { Refresh(); }));
}

void DifficultyStatus::Refresh() {
    const Difficulty difficulty = Difficulty::GetDifficulty();
    // Hiding the container would hide this component too; the badge hides its parts instead.
    for (const auto& part : container->children()) part->SetActive(!difficulty.IsDisabled());
    // Has to follow the loop, which switches the circle on with the other parts; here it goes off
    // again when the automatic increase is off.
    progressCircle->gameObject().SetActive(!difficulty.IsDisabled() && difficulty.AutoIncrement());
    progressCircle->fillAmount = difficulty.GetRelativeProgress();
    levelLabel->text = std::to_string(difficulty.Level());
}

// --- the announcement ---

void UnlockDifficultyPanel::Build(engine::GameObject& root) {
    const auto panel = Box(root).Add<UnlockDifficultyPanel>();
    UnlockDifficultyPanel* self = panel;
    AddPanelCanvas(*panel);
    const Box dialog = panel.Dialog(kUnlockWidth);
    dialog.Label("Unlocked", GameTexts::UIUnlockDifficultyPanel::NewDifficultyUnlocked).Bold();
    // Left without text here, because the level is known only when Initialize opens the panel.
    panel->header = dialog.Title("Header");
    AddCloseButton(dialog, [self] {
        PlayButtonSound();
        self->Close();
    });
    panel->difficultyDisplay = &AddDescription(dialog);
    dialog.Row("Buttons").TextButton("Settings", GameTexts::UIUnlockDifficultyPanel::Settings, [self] {
        PlayButtonSound();
        self->OpenSettings();
    });
}

void UnlockDifficultyPanel::TryInitialize() {
    // The narrator's lesson on the difficulty tells of the new level itself and opens this panel on its way.
    if (DifficultyPhases::IsOpen()) {
        TutorialIntro::StartTutorial(std::make_unique<DifficultyPhases>());
        // Without this return the panel would open at once, ahead of the lesson that is to open
        // it.
        return;
    }
    Initialize();
}

void UnlockDifficultyPanel::Initialize() {
    if (SinglePanel<UnlockDifficultyPanel>::Living()) return;
    engine::GameObject* parent = PanelParent();
    if (!parent) return;
    auto& panel = SinglePanel<UnlockDifficultyPanel>::Create(kTemplate, parent);
    Difficulty difficulty = Difficulty::GetDifficulty();
    panel.difficultyDisplay->Display(difficulty);
    panel.header->text = engine::Format("{0} {1}", GameTexts::UnlockDifficultyPanel::DifficultyLevel.Value(),
                                        difficulty.UnlockedLevel());
    PanelManager::AddPanel(&panel);
    // Cleared last, so an early return above leaves the announcement pending. This writes back the
    // copy loaded above with all its members, so a change saved by other code since then would be
    // lost.
    difficulty.SetShowUnlock(false);
}

void UnlockDifficultyPanel::OpenSettings() {
    // The hook is called before the view changes, so that the request is already there when the
    // settings open. Without a menu the view stays as it is and the panel just closes.
    HeroServices().showDifficultyOnOpen();
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::settings);
    Close();
}

void UnlockDifficultyPanel::Close() {
    engine::GameObject::Destroy(&gameObject());
}

void RegisterDifficultyTemplates(engine::TemplateRegistry& templates) {
    // Initialize creates each panel by this same template name, so the registration has to run
    // before the first one opens.
    templates.Register(DifficultySettings::kTemplate, DifficultySettings::Build);
    templates.Register(UnlockDifficultyPanel::kTemplate, UnlockDifficultyPanel::Build);
}

}  // namespace emberlore
