/*
 * Turns a tap or the end of a countdown into a fight, a drink or an attempt to flee. The template
 * step fills the panel's pointers, and the opening step uses them at once, so labels and potion
 * button are right before the first frame. From then on each frame lowers the clock and checks the
 * potion button, unless the shared pause flag is set. The cell to fight on is looked up through
 * the menu at the moment of choice; fighting or a lucky escape then destroys the panel.
 */
#include "world/fight_or_flight.h"

#include <algorithm>
#include <cmath>

#include "art/icon_pictures.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_library.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/panels/single_panel.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "sounds/sound_paths.h"
#include "world/hexagon_game.h"
#include "world/player_controller.h"
#include "world/reward_controller.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr float kDialogWidth = 1000.0f;
constexpr engine::Vec2 kChoiceSize{640.0f, 116.0f};
constexpr engine::Vec2 kFleeSize{640.0f, 150.0f};
constexpr engine::Vec2 kPotionIcon{84.0f, 84.0f};
constexpr float kTimeFont = 84.0f;
// An alpha of about 0.498, so the potion picture and its count look half faded.
constexpr float kUnusable = 127.0f / 255.0f;

GameObject* LevelCanvas() {
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->levelCanvas.get() : nullptr;
}

// Null when there is no menu, when the menu names no combat cell, or when that object has no
// HexagonGame; callers then skip the step.
HexagonGame* CombatCell() {
    const Menu* menu = Utility::GetGameControllerComponent<Menu>();
    GameObject* cell = menu ? menu->combatHexagon.get() : nullptr;
    return cell ? cell->GetComponent<HexagonGame>() : nullptr;
}

void PlayOnce(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* source = Utility::GetGameControllerComponent<engine::AudioSource>()) source->PlayOneShot(clip);
}

}  // namespace

void FightOrFlight::Build(GameObject& root) {
    const auto panel = Box(root).Add<FightOrFlight>();
    FightOrFlight* self = panel;
    AddPanelCanvas(*panel);
    const Box dialog = panel.Dialog(kDialogWidth);
    dialog.Title("Header", GameTexts::UIFightOrFlightWindow::YouReUnderAttackYouHaveA);

    const auto timer = dialog.Label("Timer").Font(kTimeFont).Bold().Tint(palette::kRed);
    panel->timerObject = &timer.object();
    panel->timeLabel = timer;

    const engine::AudioClipPtr button = engine::Sounds().Get(sound_paths::kButton);
    const Box choices = dialog.Column("Choices", theme::kGap).AlignChildren(anchor::kTop);
    choices.TextButton("Fight", GameTexts::UIFightOrFlightWindow::Fight, [self, button] { self->BeginFight(button); })
        .Size(kChoiceSize);

    const auto potion = choices.TextButton("Potion", GameTexts::UIFightOrFlightWindow::DrinkHealingPotion,
                                           [self] { self->DrinkPot(engine::Sounds().Get(sound_paths::kDrinkPot)); })
                            .Size(kChoiceSize);
    panel->potionButton = potion;
    const auto icon = potion.Picture("PotionIcon", icon_pictures::kPotion)
                          .At(anchor::kLeft, {theme::kGap, 0}, kPotionIcon)
                          .IgnoreLayout();
    panel->potImage = icon;
    panel->potLabel = icon.Badge("Count");

    choices.TextButton("Flee", GameTexts::UIFightOrFlightWindow::FleeSuccessLoseGold,
                       [self] { self->Flight(engine::Sounds().Get(sound_paths::kFlee)); })
        .Size(kFleeSize);
}

FightOrFlight* FightOrFlight::instance() {
    return SinglePanel<FightOrFlight>::Living();
}

bool& FightOrFlight::Paused() {
    struct State {
        bool paused = false;
    };
    // The service keeps the flag apart from the panels, so it outlasts the panel that set it.
    return engine::Service<State>().paused;
}

void FightOrFlight::Initialize() {
    if (instance()) return;
    GameObject* canvas = LevelCanvas();
    if (!canvas) {
        engine::Log::Error("The choice before a fight has no map to open on");
        return;
    }
    // A panel lost while paused, as in a reload of the scene, must not freeze this one.
    Paused() = false;
    auto& panel = SinglePanel<FightOrFlight>::Create(kTemplate, canvas);
    panel.potLabel->text = std::to_string(prefs::kPlayerPots.Get());
    panel.ShowTime();
    panel.timerObject->SetActive(panel.isTimerEnabled);
    panel.CheckPotion();
    PanelManager::AddPanel(&panel);
}

void FightOrFlight::Update() {
    if (Paused()) return;
    if (isTimerEnabled) {
        // Clamped to exactly 0, which ShowTime tests for: 0.01 s left and a frame of 0.016 s give
        // 0, not -0.006.
        timeLeft = std::max(timeLeft - engine::Time::deltaTime(), 0.0f);
        ShowTime();
    }
    // Life and potions are stored outside this panel, so the button is checked again each frame,
    // even with the timer off.
    CheckPotion();
}

void FightOrFlight::ShowTime() {
    timeLabel->text = engine::Format("{0:N0}s", timeLeft);
    // BeginFight destroys the panel; the second test keeps a further call with 0 left from opening
    // the fight twice.
    if (timeLeft == 0.0f && !gameObject().IsDestroying()) BeginFight();
}

void FightOrFlight::CheckPotion() {
    // Life of 0.6 with 2 potions enables the button; life of exactly 1, or a count of 0, disables
    // it.
    const bool usable = prefs::kPlayerLife.Get() != 1.0f && prefs::kPlayerPots.Get() > 0;
    potionButton->interactable = usable;
    const engine::Color shade = engine::Color::White().WithAlpha(usable ? 1.0f : kUnusable);
    potLabel->color = shade;
    potImage->color = shade;
}

// The countdown calls this without a clip and so starts the fight silently. The panel closes even
// when no combat cell is found.
void FightOrFlight::BeginFight(const engine::AudioClipPtr& clip) {
    PlayOnce(clip);
    if (HexagonGame* cell = CombatCell()) cell->OpenCombatScene();
    Close();
}

void FightOrFlight::DrinkPot(const engine::AudioClipPtr& clip) {
    PlayOnce(clip);
    if (PlayerController* hero = PlayerController::Instance()) hero->DrinkPot();
    // Read again after the hero has drunk, so the label shows the stored count. The panel stays
    // open and its clock runs on.
    potLabel->text = std::to_string(prefs::kPlayerPots.Get());
    CheckPotion();
}

void FightOrFlight::Flight(const engine::AudioClipPtr& clip) {
    PlayOnce(clip);
    PlayerController* hero = PlayerController::Instance();
    // A draw of 0.69 gets away; one of 0.70 fails.
    if (random.NextDouble() < kFlightChance) {
        if (HexagonGame* cell = CombatCell()) {
            cell->ClearCombatMarker();
            // The menu needs no null test here, because CombatCell has just found the cell through
            // it.
            Utility::GetGameControllerComponent<Menu>()->combatHexagon = nullptr;
        }
        if (hero) {
            // Must come before the move to the checkpoint, so that the marker fades in on the tile
            // the hero leaves.
            if (HexagonGame* under = hero->GetUnderlyingHexTile()) under->FadeInQuestmarker();
            hero->SetPlayerToCheckpoint();
        }
        Close();
        return;
    }
    // The loss, of a kind that runs first, pauses this panel until it is closed; then the hero chooses again.
    if (RewardController* loss = RewardController::OpenRewardPanel(LevelCanvas(), false))
        loss->LoseMoney(GameTexts::FightOrFlight::TheFlightFails.Value());
    if (hero) hero->SetGoldLabel();
}

void FightOrFlight::Close() {
    GameObject::Destroy(&gameObject());
}

void FightOrFlight::Pause() {
    // Update stops at this flag, so timeLeft keeps its value and Continue resumes the countdown
    // from there.
    Paused() = true;
    gameObject().SetActive(false);
}

void FightOrFlight::Continue() {
    Paused() = false;
    gameObject().SetActive(true);
}

}  // namespace emberlore
