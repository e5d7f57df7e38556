// What a map cell does: a tap on it, the hero's arrival, the reveal around it and the fights of its enemy.
// How it shows all that is in hexagon_game_display.cpp.
#include "world/hexagon_game.h"

#include <algorithm>

#include "art/map_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "frame/panels/block_action_panel.h"
#include "frame/panels/fading_text_controller.h"
#include "frame/panels/progress_window_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "sounds/sound_paths.h"
#include "world/fight_or_flight.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_markers.h"
#include "world/level_generator.h"
#include "world/map_controller.h"
#include "world/map_encounters.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/render_order.h"
#include "world/way_finder.h"

namespace emberlore {

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

// The top face of a cell: 3.2 by 2.4 world units.
const std::vector<engine::Vec2> kFace = {{-1.6f, 0.0f}, {-0.8f, -1.2f}, {0.8f, -1.2f},
                                         {1.6f, 0.0f},  {0.8f, 1.2f},   {-0.8f, 1.2f}};

// Counts any value but 0 as on, whereas HasTask, OnPointerDown and the saving in UnlockNeighbours
// ask for exactly 1.
bool TasksOn() {
    return prefs::kTasksOn.Get() != 0;
}

Menu* GetMenu() {
    return Utility::GetGameControllerComponent<Menu>();
}

void PlaySound(std::string_view path) {
    Utility::PlaySingleSound(engine::Sounds().Get(path));
}

}  // namespace

int& HexagonGame::averageItemLevel() {
    // The local struct gives the number a type of its own, under which the engine's service keeps
    // it; MouseClickEvent does the same for its signal.
    struct AverageItemLevel {
        int value = -1;
    };
    return engine::Service<AverageItemLevel>().value;
}

void HexagonGame::Build(GameObject& root) {
    root.AddComponent<SpriteRenderer>();
    root.AddComponent<engine::PolygonCollider>()->points = kFace;
    root.AddComponent<HexagonGame>();
    // FindParts looks this child up by name, so both strings must stay equal. It starts hidden;
    // BeginFight shows it and ClearCombatMarker hides it again.
    AddMapPicture(root, "CombatMark", map_pictures::kCombatMark)->gameObject().SetActive(false);
}

engine::Signal<HexagonGame&>& HexagonGame::MouseClickEvent() {
    struct Event {
        engine::Signal<HexagonGame&> signal;
    };
    return engine::Service<Event>().signal;
}

bool HexagonGame::ChangeAverageItemLevel(int newItemLevel) {
    const bool changed = averageItemLevel() != newItemLevel;
    // Only stores the value and redraws nothing; a caller that gets true has to refresh the
    // tokens. From -1 to 12 gives true, 12 again gives false.
    averageItemLevel() = newItemLevel;
    return changed;
}

void HexagonGame::Awake() {
    FindParts();
}

void HexagonGame::FindParts() {
    tile_ = GetComponent<SpriteRenderer>();
    combatMarker_ = gameObject().FindChild("CombatMark");
}

void HexagonGame::Instantiate(Hexagon& cell, HexagonSave* status) {
    // Covers a call that comes before Awake has found the parts.
    if (!tile_.get()) FindParts();
    hexagon_ = &cell;
    ownSave_ = {.index = cell.index};
    // The cell keeps plain pointers to `cell` and `status` and writes its progress through them,
    // so both must outlive it. ownSave_ is reset on each call, even when a status is given.
    hexagonSave_ = status ? status : &ownSave_;
    // Each row gets a band of LENGTH drawing orders: row 0 starts at 0, row 2 at 2 * LENGTH. It
    // has to be set before SetRenderOrder runs.
    renderIndex_ = cell.row * RenderOrder::LENGTH;
    SetRenderOrder();
    const LevelGenerator* generator = LevelGenerator::Instance();
    // A negative image number turns into a huge one here and fails the bounds check below, so the
    // tile keeps the sprite it has.
    const auto image = static_cast<size_t>(cell.imageNumber);
    if (SpriteRenderer* tile = tile_.get(); tile && generator && image < generator->tileSprites.size())
        tile->sprite = engine::Pictures().Get(generator->tileSprites[image]);
}

// --- what the cell holds ---

const Enemy* HexagonGame::GetEnemy() const {
    // A quest enemy ignores enemyFinished, so a cell can hold a fight again after its normal enemy
    // fell. The pointer leads into the optional member and is void once that is reset or replaced.
    if (QuestEnemy) return &*QuestEnemy;
    if (NormalEnemy && !hexagonSave_->enemyFinished) return &*NormalEnemy;
    return nullptr;
}

bool HexagonGame::HasEnemy() const {
    return GetEnemy() != nullptr;
}

bool HexagonGame::HasBlockade() const {
    // Shares enemyFinished with the normal enemy, so ResetEnemy brings back a blockade too.
    return hexagon_->HasBlockade() && !hexagonSave_->enemyFinished;
}

bool HexagonGame::IsAccessible(bool allowEnemy) const {
    if (TasksOn() && !hexagonSave_->taskFinished) return false;
    // FadeTask sets taskFinished at the start of the lock's animation, so the flag alone would
    // open the cell too early.
    return IsAccessibleToPlace(allowEnemy) && !IsInTaskAnimation();
}

bool HexagonGame::IsAccessibleToPlace(bool allowEnemy) const {
    if (IsImpassable()) return false;
    // The pause after a won fight counts like an enemy: it closes the cell only to callers that do
    // not allow enemies.
    if (!allowEnemy && (HasEnemy() || isDisabled_)) return false;
    return !HasBlockade();
}

bool HexagonGame::IsDark() const {
    if (!hexagonSave_->accessible) return true;
    const LevelGenerator* generator = LevelGenerator::Instance();
    // A cell already reached by a reveal still stays dark while its section is not shown. With no
    // generator the sections are not asked.
    return generator && !generator->level.CheckSections(hexagon_->enemyLevelBasis);
}

bool HexagonGame::HasTask() const {
    return (prefs::kTasksOn.Get() == 1 && !hexagonSave_->taskFinished && hexagon_->type == CellType::field) ||
           IsInTaskAnimation();
}

engine::Vec2 HexagonGame::Position() const {
    return transform().position().xy();
}

int HexagonGame::TokenIndex(const Enemy& enemy) const {
    return enemy.TokenIndex(averageItemLevel(), hexagon_->enemyLevelBasis);
}

// --- the hero ---

void HexagonGame::OnPointerDown(const engine::ui::PointerEvent& event) {
    MouseClickEvent().Raise(*this);
    if (Utility::IsPointerOverUIElement(event.position)) return;
    const Menu* menu = GetMenu();
    if (!menu || menu->GetOpenScene() != ViewIndex::level) return;
    if (isDisabled_ || MapController::isMapOpen()) return;
    // Outside task mode a tap on an unrevealed cell goes on, and the search in MoveTo decides
    // whether there is a way.
    if (prefs::kTasksOn.Get() == 1 && !hexagonSave_->accessible) return;
    MoveTo();
}

void HexagonGame::MoveTo() {
    PlayerController* player = PlayerController::Instance();
    if (!player) return;
    HexagonGame* start = player->GetUnderlyingHexTile();
    // A walking hero is between cells, so the new way begins at the cell he is heading for.
    if (!start || player->Moving()) start = player->target.get();
    if (!start) return;
    WayFinder::Way way = WayFinder::FindWay({{start}}, {}, this);
    if (!way.empty()) player->Move(std::move(way));
}

// Takes the first thing that applies, in this order: quest, habit lock, enemy, the place itself,
// aggressive neighbours. isStart leaves out the quest check and the opening of cities and
// signposts, but not the reveal or an attack from next door.
bool HexagonGame::Arrived(bool isStart) {
    prefs::kCurrentHexagonDifficulty.Set(hexagon_->enemyLevelBasis);
    if (IsAccessible(false) && !isStart && CheckForQuest()) return true;
    if (TasksOn() && !hexagonSave_->taskFinished) {
        // A lock without a habit names no list of habits to open.
        HexagonTask* lock = taskMarker_.get();
        if (!lock || !task) return false;
        lock->OpenTaskMenu(task->GroupIndex());
        return true;
    }
    // An enemy behind a lock that is still opening is not fought yet: the branch is entered,
    // IsAccessible(false) fails and nothing starts.
    if (!HasEnemy() || IsInTaskAnimation()) {
        if (!IsAccessible(false)) return false;
        UnlockNeighbours();
        if (!isStart) {
            if (hexagon_->type == CellType::city) {
                if (Menu* menu = GetMenu()) menu->ChangeScene(ViewIndex::merchant);
                return true;
            }
            if (hexagon_->type == CellType::signpost) {
                TransitionToOtherLevel();
                return true;
            }
        }
        // With no targeted tile, any fight a neighbour starts here counts as forced.
        return FightNeighbours(nullptr);
    }
    PlayerController* player = PlayerController::Instance();
    // When the hero stands on the enemy's own cell, its figure makes room for him until
    // ClearCombatMarker shows it again, and the fight is forced. Otherwise the figure stays and
    // the fight leads directly to combat.
    const bool heroHere = player && player->GetUnderlyingHexTile() == this;
    if (heroHere && enemyFigure_.get()) SetEnemyFigureShown(false);
    BeginFight(heroHere);
    return true;
}

// Reveals the cells up to three steps away, ring by ring. With six neighbours to a cell, that is
// at most 6, 12 and 18 cells.
void HexagonGame::UnlockNeighbours() {
    if (!IsAccessible(false)) return;
    hexagonSave_->visited = true;
    LevelGenerator* generator = LevelGenerator::Instance();

    std::vector<HexagonGame*> beforeLast;
    std::vector<HexagonGame*> last = {this};
    const auto inRing = [](const std::vector<HexagonGame*>& ring, const HexagonGame* cell) {
        return std::ranges::find(ring, cell) != ring.end();
    };
    const float x = Position().x;
    for (int k = 1; k <= 3; ++k) {
        std::vector<HexagonGame*> ring;
        for (const HexagonGame* cell : last) {
            for (HexagonGame* neighbour : WayFinder::GetNeighbours(*cell)) {
                // Three lists are enough to keep cells from coming twice: a neighbour of a cell k
                // steps away is itself k - 1, k or k + 1 steps away, thus in beforeLast, last or
                // the ring being built.
                if (inRing(ring, neighbour) || inRing(last, neighbour) || inRing(beforeLast, neighbour))
                    continue;
                ring.push_back(neighbour);
            }
        }
        for (HexagonGame* cell : ring) {
            // Only the cells directly beside this one may spend habit completions on their locks;
            // the outer rings are just revealed.
            if (k == 1) cell->CheckForTask();
            cell->SetDirection(x - cell->Position().x);
            // Noted for cells already accessible as well, since a section can be unshown when its
            // cells are not. ShowNewSections below works from this list, so it must run after the
            // rings.
            if (generator) generator->level.NewSections.push_back(cell->hexagon_->enemyLevelBasis);
            if (!cell->hexagonSave_->accessible) {
                cell->hexagonSave_->accessible = true;
                cell->SetHexagonText();
            }
        }
        // Moves both lists one step outward: the last ring becomes beforeLast and the new one
        // becomes last.
        beforeLast = std::exchange(last, std::move(ring));
    }

    if (generator) {
        const std::vector<int> changed = generator->level.ShowNewSections(hexagon_->enemyLevelBasis);
        if (!changed.empty()) {
            for (HexagonGame* cell : generator->HexTiles()) {
                // The binary search needs `changed` in ascending order. Cells of these sections
                // are redrawn even outside the three rings, because IsDark depends on the section.
                if (std::ranges::binary_search(changed, cell->hexagon_->enemyLevelBasis))
                    cell->SetHexagonText();
            }
        }
    }
    hexagonSave_->accessible = true;
    SetHexagonText();
    // Completions spent on the cells around are kept at once.
    if (prefs::kTasksOn.Get() == 1) Habits().saveTasks();
    // Comes last, when the flags of the whole reveal are set.
    if (generator) generator->SaveLevelProgress();
}

bool HexagonGame::FightNeighbours(const HexagonGame* targetedTile) {
    if (prefs::kSkipForcedCombats.Get() == 1) return false;
    if (hexagon_->type == CellType::city || hexagon_->type == CellType::signpost) return false;
    for (const auto& [position, neighbour] : WayFinder::GetNeighboursDict(*this)) {
        const Enemy* enemy = neighbour->GetEnemy();
        if (!enemy) continue;
        // A neighbour behind a habit lock, closed or still opening, does not attack.
        if (TasksOn() && (!neighbour->hexagonSave_->taskFinished || neighbour->IsInTaskAnimation())) continue;
        // `position` is the side on which the neighbour lies, seen from here; its enemy sees this
        // cell on the opposite side. The first enemy that is aggressive that way fights, and no
        // further neighbour is asked.
        if (enemy->IsAggressiveToDirection(GridPosition::Opposite(position))) {
            // A fight with the cell the hero was making for is his own choice, so it is not
            // forced.
            neighbour->BeginFight(neighbour != targetedTile);
            return true;
        }
    }
    return false;
}

void HexagonGame::CheckForTask() {
    if (hexagonSave_->taskFinished || !TasksOn() || !task || task->PointsToSpend() <= 0) return;
    FadeTask();
    if (const LevelGenerator* generator = LevelGenerator::Instance()) {
        const auto isLocked = [generator](const Hexagon& cell) {
            const HexagonGame* scene = generator->GetHexagonFromIndex(cell.index);
            return scene && !scene->hexagonSave_->taskFinished;
        };
        // This cell is already free and counts as one of the fields, hence the - 1: at 3 fields,
        // up to 2 more connected locked cells open. A cell with no counterpart in the scene does
        // not count as locked.
        for (const int index : WayFinder::FindConnectedTaskTiles(generator->level, {hexagon_->index}, {},
                                                                 task->NumberOfFieldsToFree() - 1, isLocked)) {
            if (HexagonGame* cell = generator->GetHexagonFromIndex(index)) cell->FadeTask();
        }
    }
    // One completion pays for the whole group. UnlockNeighbours, which calls this for each
    // adjoining cell, stores the habits once at its end.
    task->SpendPoint();
    engine::Instantiate<FadingTextController>(FadingTextController::kTemplate, &gameObject())
        .InitializeTaskLabel(task->GetName());
}

void HexagonGame::BeginFight(bool isForced) {
    if (!TutorialIntro::IsAllowingCombat()) return;
    const Enemy* enemy = GetEnemy();
    if (!enemy) return;
    // Elite goes before strength, so a weak elite still gets its own sound. Otherwise tokens 0 and
    // 1 sound normal, 2 and above hard.
    if (enemy->elite) {
        PlaySound(sound_paths::kStartEliteCombat);
    } else if (TokenIndex(*enemy) < 2) {
        PlaySound(sound_paths::kStartCombat);
    } else {
        PlaySound(sound_paths::kStartHardCombat);
    }
    ProgressWindowController::ClearAll();
    Menu* menu = GetMenu();
    if (!menu) return;
    menu->combatHexagon = &gameObject();

    // With fights skipped, the cell passes from combatHexagon to freeHexagon and a refresh is
    // requested; no mark, animation or scene follows.
    if (prefs::kSkipCombats.Get() != 0) {
        menu->freeHexagon = &gameObject();
        menu->combatHexagon = nullptr;
        if (LevelGenerator* generator = LevelGenerator::Instance()) generator->RequestRefresh();
        return;
    }

    if (GameObject* mark = combatMarker_.get()) mark->SetActive(true);
    if (HexagonEnemy* figure = enemyFigure_.get()) figure->StartAttackAnim();
    if (PlayerController* player = PlayerController::Instance()) {
        if (PlayerAvatar* avatar = player->playerAvatar.get()) avatar->StartAttackAnim();
    }
    const ReferenceScene* references = ReferenceScene::Instance();
    GameObject* canvas = references ? references->levelCanvas.get() : nullptr;
    if (!canvas) return;
    // The cell may be gone by the time the panel calls back, so the callback holds it weakly and
    // then does nothing.
    engine::WeakRef<HexagonGame> self = this;
    BlockActionPanel::Initialize(*canvas, [self, isForced] {
        if (HexagonGame* cell = self.get()) {
            if (isForced) {
                cell->OpenFightOrFlight();
            } else {
                cell->OpenCombatScene();
            }
        }
    });
}

void HexagonGame::OpenFightOrFlight() {
    // Asked again because the tutorial's state may have changed since BeginFight. Clearing
    // combatHexagon leaves no fight pending.
    if (!TutorialIntro::IsAllowingCombat()) {
        ClearCombatMarker();
        if (Menu* menu = GetMenu()) menu->combatHexagon = nullptr;
        return;
    }
    FightOrFlight::Initialize();
}

void HexagonGame::OpenCombatScene() {
    ClearCombatMarker();
    Menu* menu = GetMenu();
    if (!menu) return;
    if (TutorialIntro::IsAllowingCombat()) {
        menu->ChangeScene(ViewIndex::combat);
    } else {
        menu->combatHexagon = nullptr;
    }
}

void HexagonGame::ClearCombatMarker() {
    // Undoes the hiding done in Arrived; the HasEnemy check keeps a defeated enemy's figure from
    // coming back.
    if (HasEnemy() && enemyFigure_.get()) SetEnemyFigureShown(true);
    if (GameObject* mark = combatMarker_.get()) mark->SetActive(false);
}

void HexagonGame::TransitionToOtherLevel() {
    if (Menu* menu = GetMenu()) menu->MoveToOtherLevel(hexagon_->travelTo);
}

// Removes the lock at once, without the animation that FadeTask plays.
void HexagonGame::RemoveTask() {
    hexagonSave_->taskFinished = true;
    if (HexagonTask* lock = taskMarker_.get()) GameObject::Destroy(&lock->gameObject());
    taskMarker_ = nullptr;
}

void HexagonGame::ResetEnemy() {
    hexagonSave_->enemyFinished = false;
    SetHexagonText();
}

// TempExp must be filled in before the call. The enemyFinished flag is not touched here.
void HexagonGame::FreeHexagon() {
    if (HexagonEnemy* figure = enemyFigure_.get()) figure->SetEnemyDead();
    // A label of no experience would only puzzle the player.
    if (TempExp > 0)
        engine::Instantiate<FadingTextController>(FadingTextController::kTemplate, &gameObject())
            .InitializeExpLabel(TempExp);
    if (HexagonQuest* quest = questMarker_.get()) quest->SetQuestMarkerOffset(1.0f);
    // For the next second taps are ignored and IsAccessible(false) fails. The delayed step lifts
    // this before it redraws the cell and sets the arrows around it anew.
    isDisabled_ = true;
    HideArrows();
    Invoke("ClearEnemy", 1.0, [this] {
        isDisabled_ = false;
        SetHexagonText();
        SetNeighbourArrows();
    });
}

// --- habit locks ---

bool HexagonGame::IsInTaskAnimation() const {
    const HexagonTask* lock = taskMarker_.get();
    return lock && lock->IsInTaskAnimation();
}

void HexagonGame::FadeTask() {
    // Set before the animation ends; until then IsInTaskAnimation keeps the cell closed.
    hexagonSave_->taskFinished = true;
    if (HexagonTask* lock = taskMarker_.get()) lock->FadeTask();
}

}  // namespace emberlore
