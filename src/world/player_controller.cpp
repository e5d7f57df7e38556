/*
 * Moves the hero over the map and keeps his display in step with the stored preferences. Move
 * takes a way of cells and sets the first target; Update then calls Walk each frame, which steps
 * toward the target, and on reaching it saves the position and takes the next cell from tileWay_.
 * Every walk ends in StopMoving, which tells the target of the arrival unless the walk was
 * canceled. Placing the hero at load goes through MoveToPosition instead, which reports no
 * arrival. The display methods read the preferences afresh, so a value must be stored before they
 * are called.
 */
#include "world/player_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/scene_behavior.h"
#include "world/camera_controller.h"
#include "world/hero_progress.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/map_habits.h"
#include "world/single_instance.h"

namespace emberlore {

namespace {

// Positions that are this close (squared) count as the same.
constexpr float kSamePlace = 9.9999994e-11f;
constexpr engine::Color kPotsUnusable = engine::Color::Bytes(225, 225, 225, 127);

// Held as an engine service, so the flag belongs to the running engine and not to one hero.
struct Walks {
    bool movementFixed = false;
};

float DistanceSquared(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Shares of a full life, which is 1.
constexpr float kHeal = 0.5f;
constexpr float kHealWithTalent = 0.6f;

HeroProgress* Progress() {
    return Utility::GetGameControllerComponent<HeroProgress>();
}

}  // namespace

PlayerController* PlayerController::Instance() {
    return SingleInstance<PlayerController>::Get();
}

bool& PlayerController::MovementFixed() {
    return engine::Service<Walks>().movementFixed;
}

void PlayerController::Awake() {
    SingleInstance<PlayerController>::Set(*this);
}

void PlayerController::OnDisable() {
    // The connected function uses this hero, so it must not be called while he is disabled;
    // OnEnable connects it again.
    expGain_.Disconnect();
}

void PlayerController::OnDestroy() {
    SingleInstance<PlayerController>::Forget(*this);
}

void PlayerController::OnEnable() {
    SetGoldLabel();
    DisplayLife();
    SetLevelStatus();
    ShowExpLabel();
    expGain_ = HeroProgress::ExpGained().Connect([this] { SetLevelStatus(); });
    // A stored speed of 0 means none is set, and the speed from the scene stays.
    if (const int testSpeed = prefs::kPlayerSpeed.Get(); testSpeed != 0)
        speed = static_cast<float>(testSpeed);
}

engine::Vec2 PlayerController::Position() const {
    return transform().position().xy();
}

void PlayerController::PlaceAt(engine::Vec2 position) {
    transform().SetPosition(engine::Vec3(position));
}

// --- walking ---

void PlayerController::Move(std::vector<HexagonGame*> newTileWay) {
    if (moving_ && MovementFixed()) return;
    // The way is replaced before the check for an empty one. An empty way given during a walk
    // therefore drops the cells still to come, and the hero ends his walk on the cell he is
    // stepping onto.
    tileWay_.assign(newTileWay.begin(), newTileWay.end());
    if (tileWay_.empty()) return;
    if (moving_) {
        // He first reaches the cell he is stepping onto, which begins the new way.
        tileWay_.pop_front();
        return;
    }
    moving_ = true;
    if (PlayerAvatar* avatar = playerAvatar.get()) avatar->StartWalking();
    // Of a way A, B, C, A becomes the current cell, B the target, and C stays in tileWay_.
    if (tileWay_.size() > 1) {
        current = tileWay_.front();
        tileWay_.pop_front();
        HexagonGame* next = tileWay_.front();
        tileWay_.pop_front();
        SetTarget(next);
        HandlingOfQuestmarkers();
    } else {
        // A way of one cell needs no step: the hero arrives there within this call.
        current = tileWay_.front();
        target = tileWay_.front();
        tileWay_.clear();
        StopMoving(false);
    }
}

void PlayerController::SetTarget(HexagonGame* newTarget) {
    // Set before the checks, because the walk needs the target even when there is no avatar to
    // turn.
    target = newTarget;
    const HexagonGame* from = current.get();
    PlayerAvatar* avatar = playerAvatar.get();
    if (!newTarget || !from || !avatar) return;
    const float fromX = from->Position().x;
    float xDiff = newTarget->Position().x - fromX;
    // A cell straight above or below gives no side to face, so the first later cell that lies to
    // one side decides. If none does, the avatar is given 0.
    if (xDiff == 0.0f) {
        for (const HexagonGame* later : tileWay_) {
            xDiff = later->Position().x - fromX;
            if (xDiff != 0.0f) break;
        }
    }
    avatar->SetDirection(xDiff);
}

void PlayerController::Update() {
    if (moving_) {
        inWalkStep_ = true;
        Walk();
        inWalkStep_ = false;
    }
    // Runs after the step has ended and its flag is down, so a refresh asked for during the walk
    // does not change the cells under it.
    if (LevelGenerator* generator = levelGenerator.get()) generator->RunPendingRefresh();
}

void PlayerController::Walk() {
    HexagonGame* goal = target.get();
    // The target is held weakly and may have gone with its map; then there is no cell to arrive
    // at.
    if (!goal) {
        StopMoving(true);
        return;
    }
    // The cell is closed, so the hero stays where he is. The stop is not a canceled one: the
    // closed cell still gets its Arrived call.
    if (!goal->IsAccessible(false)) {
        StopMoving(false);
        return;
    }
    // The order is raised when a step begins but lowered only when it ends, so between two cells
    // the hero is drawn with the higher one. From 5 to 8 he has 8 at once; from 8 to 5 he keeps 8
    // until he arrives.
    if (goal->RenderIndex() > GetRenderOrder()) SetRenderOrder(goal->RenderIndex());

    const engine::Vec2 at = Position();
    const engine::Vec2 to = goal->Position();
    const float step = speed * engine::Time::deltaTime();
    const float distance = engine::Vec2::Distance(at, to);
    // At speed 6 and a frame of 0.02 seconds the step is 0.12. With 0.5 to go he covers 0.24 of
    // the rest; with 0.1 to go he is put exactly on the cell and cannot overshoot.
    PlaceAt(distance <= step || distance == 0.0f ? to : at + (to - at) * (step / distance));
    if (DistanceSquared(Position(), to) >= kSamePlace) return;

    if (goal->RenderIndex() < GetRenderOrder()) SetRenderOrder(goal->RenderIndex());
    SceneBehavior::PlaySound(playerArriveSound);
    current = goal;
    SavePosition(*goal);
    underlying_ = goal;
    // The last cell is handled by its Arrived call; unlocking and fighting neighbours below is for
    // cells he passes through.
    if (tileWay_.empty()) {
        StopMoving(false);
        return;
    }
    goal->UnlockNeighbours();
    HexagonGame* next = tileWay_.front();
    tileWay_.pop_front();
    SetTarget(next);
    // The next cell is passed along and is already the target. A fight cancels the walk, which
    // also drops the rest of the way.
    if (goal->FightNeighbours(next)) {
        StopMoving(true);
    } else {
        HandlingOfQuestmarkers();
    }
}

void PlayerController::StopMoving(bool canceled) {
    if (PlayerAvatar* avatar = playerAvatar.get()) avatar->EndWalking();
    // The walk is fully cleared before Arrived is called, so that a new walk begun from there
    // would start from rest and not be wiped afterwards.
    moving_ = false;
    MovementFixed() = false;
    tileWay_.clear();
    if (!canceled) {
        if (HexagonGame* goal = target.get()) goal->Arrived(false);
    }
}

HexagonGame* PlayerController::GetTargetTile() const {
    return target.get();
}

HexagonGame* PlayerController::GetUnderlyingHexTile() {
    const engine::Vec2 at = Position();
    // The remembered cell counts only while the hero stands exactly on it. Otherwise all cells are
    // searched, and between two cells the result is null.
    if (HexagonGame* cached = underlying_.get();
        cached && DistanceSquared(cached->Position(), at) < kSamePlace)
        return cached;
    underlying_ = nullptr;
    if (const LevelGenerator* generator = levelGenerator.get()) {
        for (HexagonGame* cell : generator->HexTiles()) {
            if (DistanceSquared(cell->Position(), at) < kSamePlace) {
                underlying_ = cell;
                break;
            }
        }
    }
    return underlying_.get();
}

void PlayerController::SetUnderlyingHexTile(HexagonGame* tile) {
    underlying_ = tile;
}

void PlayerController::HandlingOfQuestmarkers() {
    if (!moving_) {
        if (HexagonGame* under = GetUnderlyingHexTile()) under->LiftQuestmarker();
        return;
    }
    HexagonGame* goal = target.get();
    if (!goal || !goal->IsAccessible(false)) return;
    if (HexagonGame* from = current.get()) from->FadeInQuestmarker();
    // A cell he passes, or the last of the way, has its marker faded. If the cell after it is
    // closed, the walk will end on this one, so its marker is lifted as for a hero at rest.
    if (tileWay_.empty() || tileWay_.front()->IsAccessible(false)) {
        goal->FadeQuestmarker();
    } else {
        goal->LiftQuestmarker();
    }
}

void PlayerController::InitializeAvatar(int renderIndex) {
    if (PlayerAvatar* avatar = playerAvatar.get()) avatar->Initialize(renderIndex);
}

int PlayerController::GetRenderOrder() const {
    const PlayerAvatar* avatar = playerAvatar.get();
    return avatar ? avatar->GetRenderOrder() : 0;
}

void PlayerController::SetRenderOrder(int renderIndex) {
    if (PlayerAvatar* avatar = playerAvatar.get()) avatar->SetRenderOrder(renderIndex, false);
}

// --- placing ---

void PlayerController::MoveToPosition(HexagonGame& targetTile) {
    // An unfinished walk would pull him off the new cell in the next frame.
    StopMoving(true);
    PlaceAt(targetTile.Position());
    InitializeAvatar(targetTile.RenderIndex());
    SavePosition(targetTile);
    underlying_ = &targetTile;
    current = &targetTile;
    if (CameraController* camera = cameraObj.get()) camera->MoveToPlayer();
    HandlingOfQuestmarkers();
}

void PlayerController::SavePosition(const HexagonGame& currentHex) {
    const engine::Vec2 at = currentHex.Position();
    prefs::kPlayerX.Set(at.x);
    prefs::kPlayerY.Set(at.y);
    // Only a city replaces the savepoint; reaching a signpost or field leaves the earlier one.
    if (currentHex.hexagon().type == CellType::city) prefs::kSavepoint.Set(currentHex.hexagon().index);
}

void PlayerController::SetInitialPosition() {
    // The stored coordinates count only once the preference is 1. Any other value sends him to the
    // checkpoint this time and sets it to 1, so that the next load uses his position.
    if (prefs::kPositionFree.Get() == 1) {
        SetPlayerToPosition();
    } else {
        prefs::kPositionFree.Set(1);
        SetPlayerToCheckpoint();
    }
}

void PlayerController::SetPlayerToPosition() {
    // He is placed first because the search for his cell goes by where he stands. If no open cell
    // lies exactly there, the checkpoint takes over.
    PlaceAt({prefs::kPlayerX.Get(), prefs::kPlayerY.Get()});
    // His own cell's habit lock does not keep him off it: the refresh opens it.
    if (HexagonGame* cell = GetUnderlyingHexTile(); cell && cell->IsAccessibleToPlace(true)) {
        MoveToPosition(*cell);
    } else {
        SetPlayerToCheckpoint();
    }
}

void PlayerController::SetPlayerToCheckpoint() {
    const LevelGenerator* generator = levelGenerator.get();
    if (!generator) return;
    // Habit locks are passed over, or on the first entry of an area in task mode, where every cell starts
    // locked, he would find no cell at all; the refresh opens the lock of the cell he is put on.
    if (HexagonGame* checkpoint = generator->GetCheckpoint();
        checkpoint && checkpoint->IsAccessibleToPlace(false)) {
        MoveToPosition(*checkpoint);
        return;
    }
    HexagonGame* nearest = nullptr;
    for (HexagonGame* cell : generator->HexTiles()) {
        if (cell->hexagon().type != CellType::signpost || !cell->IsAccessibleToPlace(false)) continue;
        // The lowest travelTo wins: of open signposts with 4 and 2, the one with 2 is taken. On a
        // tie the first in cell order stays.
        if (!nearest || cell->hexagon().travelTo < nearest->hexagon().travelTo) nearest = cell;
    }
    // With no cell to go to, he stays where he stands.
    if (nearest) MoveToPosition(*nearest);
}

// --- the display ---

void PlayerController::SetGoldLabel() {
    if (engine::ui::Text* label = goldLabel.get()) label->text = std::to_string(prefs::kPlayerGold.Get());
}

void PlayerController::DisplayLife() {
    const float life = prefs::kPlayerLife.Get();
    if (engine::ui::Image* bar = lifeBar.get()) bar->fillAmount = std::clamp(life, 0.0f, 1.0f);
    // Resting is offered only below full life. Potions depend on life too, which is why they are
    // refreshed with it.
    if (engine::ui::Button* rest = restButton.get()) rest->interactable = life < 1.0f;
    DisplayPots();
}

void PlayerController::DisplayPots() {
    const int pots = prefs::kPlayerPots.Get();
    const bool drinkable = pots > 0 && prefs::kPlayerLife.Get() < 1.0f;
    if (engine::ui::Text* label = potLabel.get()) {
        label->text = std::to_string(pots);
        label->color = drinkable ? engine::Color::White() : kPotsUnusable;
    }
    if (engine::ui::Button* button = potButton.get()) button->interactable = drinkable;
}

void PlayerController::SetLevelStatus() {
    const int level = prefs::kPlayerLevel.Get();
    if (engine::ui::Text* label = levelLabel.get()) label->text = fmt::format("Level {}", level);
    engine::ui::Image* bar = experienceBar.get();
    if (!bar) return;
    // In task mode the hero levels up by his habits, not by fights.
    const bool tasksOn = prefs::kTasksOn.Get() != 0;
    const HeroProgress* progress = Progress();
    // Without the progress component, outside task mode, the need is 0 and the bar stays empty.
    const int needed = tasksOn ? Habits().neededProgress(level) : progress ? progress->ExpToLeave(level) : 0;
    const int reached = tasksOn ? prefs::kPlayerProgress.Get() : prefs::kPlayerExp.Get();
    // 30 of 120 fills a quarter of the bar. A need of 0 or less gives an empty bar instead of a
    // division by zero.
    const float share = needed <= 0 ? 0.0f : static_cast<float>(reached) / static_cast<float>(needed);
    bar->fillAmount = std::clamp(share, 0.0f, 1.0f);
}

void PlayerController::ShowExpLabel() {
    HeroProgress* progress = Progress();
    if (!progress) return;
    progress->RemoveExpProgressAndShow([this](int exp) {
        engine::Instantiate<FadingTextController>(FadingTextController::kTemplate, &gameObject())
            .InitializeExpLabel(exp);
    });
}

void PlayerController::SetPlayerLife(float newLifeTotal) {
    prefs::kPlayerLife.Set(newLifeTotal);
    DisplayLife();
}

void PlayerController::DrinkPot() {
    if (const engine::GameObject* rest = restPanelRef.get(); rest && rest->activeInHierarchy()) return;
    const int pots = prefs::kPlayerPots.Get();
    if (pots <= 0) return;
    // The potion is paid for before it heals, and the label is renewed from the stored count.
    prefs::kPlayerPots.Set(pots - 1);
    DisplayPots();
    const HeroProgress* progress = Progress();
    const float heal = progress && progress->IsTalentSkilled("drinkPot") ? kHealWithTalent : kHeal;
    // Healing stops at full life: 0.3 becomes 0.8, or 0.9 with the talent, and 0.7 becomes 1.
    SetPlayerLife(std::min(1.0f, prefs::kPlayerLife.Get() + heal));
}

}  // namespace emberlore
