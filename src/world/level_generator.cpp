/*
 * Loads or builds the current area's map, makes its scene cells and keeps them up to date.
 * LoadLevel fills level and levelProgress from the saved files or the template, CreateSceneCells
 * makes the scene cells, and the Distribute methods hand out tasks, enemies and quests. From then
 * on MapRefresh settles a won fight, lets enemies return, marks quest cells and saves the
 * progress. The steps after CreateSceneCells find the cells through hexTiles_, hexByIndex_ and
 * hexByEnemyId_, which hold plain pointers, so it has to run first. A refresh that comes at a bad
 * moment is noted in refreshPending_ and made up for later.
 */
#include "world/level_generator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "frame/app_version.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "world/hexagon_game.h"
#include "world/level_builder.h"
#include "world/map_encounters.h"
#include "world/map_habits.h"
#include "world/map_template.h"
#include "world/player_controller.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/quest_controller.h"
#include "world/single_instance.h"

namespace emberlore {

using engine::GameObject;

namespace {

// None when there is a list and it cannot be read.
std::optional<std::vector<Enemy>> LoadEnemies(int area) {
    return Controller::TryLoadJson<std::vector<Enemy>>(area_paths::Enemies(area), {});
}

// Sizes beyond these come from a damaged saved map.
constexpr int kLargestMapSize = 10'000;

// Each size must lie between 1 and 10,000. A default Level has sizes of 0 and fails too, so a
// missing saved map is also unusable.
bool HasPossibleSizes(const Level& level) {
    return std::ranges::all_of(std::array{level.tileWidth, level.tileHeight, level.rows, level.columns},
                               [](int size) { return size > 0 && size <= kLargestMapSize; });
}

// Tells a first visit from a lost map. If the saved map is gone but statuses or kills remain, this
// is false and LoadLevel takes the way through Rebuild, which keeps them.
bool HoldsNothing(const Level& level, const LevelProgress& progress) {
    return level.versionNumber.empty() && level.hexagons.empty() && progress.hexagonStatuses.empty() &&
           progress.defeatedEnemies.empty();
}

// Of the ordinary enemies, at most this share stays defeated when the map is shown.
constexpr float kDefeatedShare = 0.8f;
constexpr float kDefeatedShareInHell = 0.5f;

}  // namespace

LevelGenerator* LevelGenerator::Instance() {
    return SingleInstance<LevelGenerator>::Get();
}

// Images are numbered area by area with kTileKindCount kinds each, so image kTileKindCount + 2 is
// kind 2 of area 1. tileSprites gets one path per entry of tileTypeAssignments, in the same order.
LevelGenerator::LevelGenerator() : tileTypeAssignments(TileTypeAssignments()), pseudoRandom_(0) {
    for (int image = 0; image < static_cast<int>(tileTypeAssignments.size()); ++image) {
        tileSprites.push_back(TilePicturePath(static_cast<MapLevel>(image / kTileKindCount),
                                              static_cast<TileKind>(image % kTileKindCount)));
    }
}

void LevelGenerator::Awake() {
    SingleInstance<LevelGenerator>::Set(*this);
    if (ReferenceScene* references = ReferenceScene::Instance()) references->levelGenerator = this;
}

void LevelGenerator::Start() {
    Controller::Start();
    LoadLevel();
}

// Does nothing before LoadLevel has finished, which runs the first refresh itself; enabling the
// object later brings the map up to date.
void LevelGenerator::OnEnable() {
    if (hasStarted) MapRefresh();
}

void LevelGenerator::OnDestroy() {
    Controller::OnDestroy();
    SingleInstance<LevelGenerator>::Forget(*this);
}

// --- loading and building ---

void LevelGenerator::LoadLevel() {
    // Going through uint32_t keeps a negative seed within 32 bits: -1 becomes 4294967295. Seeding
    // anew restarts the sequence that DistributeTasks draws from with each load.
    pseudoRandom_ = engine::Random(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
    level = Level();
    levelProgress = {};
    const int area = level.LevelIndex;
    // Read once: both building the map and placing its enemies need the list.
    const std::optional<std::vector<Enemy>> enemyList = LoadEnemies(area);
    const std::vector<Enemy> enemies = enemyList.value_or(std::vector<Enemy>());
    level = LoadJson(area_paths::SavedMap(area), Level());
    levelProgress = LoadJson(area_paths::Progress(area), LevelProgress());

    // Worked out before anything is built, because the answer is needed again below to decide
    // whether the new map is written. A map saved under another version is unusable even if its
    // sizes are fine.
    const bool usable = HasPossibleSizes(level) && level.versionNumber == kGameVersion;
    if (HoldsNothing(level, levelProgress)) {
        BuildFromTemplate(enemies);
    } else {
        if (!usable) {
            // An empty version marks a map that was missing or built without a size, so only a map
            // that carries a version is reported as damaged.
            if (!HasPossibleSizes(level) && !level.versionNumber.empty()) {
                engine::Log::Error(fmt::format(
                    "The saved map of area {} has sizes no map can have; it is built again from its "
                    "template",
                    area));
            }
            Rebuild(enemies);
        }
        // A rebuilt map gets here as well as one that was read. With 100 template cells and 30
        // hull cells there are 100 statuses for 130 cells, and AlignWith adds those of the hull.
        if (levelProgress.hexagonStatuses.size() < level.hexagons.size())
            levelProgress.AlignWith(level.hexagons);
    }
    // Built without its enemies, every enemy cell would count as cleared; a later start with a readable list
    // builds the map properly.
    keepFiles_ = !usable && !enemyList;
    // The files stay untouched in this state: SaveLevel and SaveLevelProgress both check the flag,
    // including the save at the end of each refresh.
    if (keepFiles_) {
        engine::Log::Error(fmt::format(
            "The enemy list of area {} cannot be read; the map is built without enemies and not saved",
            area));
    } else if (!usable) {
        SaveLevel();
    }
    CreateSceneCells();
    // Set before the enemies are handed out, because how strong they look depends on it.
    HexagonGame::ChangeAverageItemLevel(Encounters().averageItemLevel());
    DistributeTasks();
    DistributeEnemies(enemies);
    DistributeQuests();
    // Has to come before the refresh, which returns at once while this is false.
    hasStarted = true;
    MapRefresh();
}

// Appends to hexagonStatuses, so the list has to be empty on entry: HoldsNothing has checked that
// on a first visit, and Rebuild empties it. The new statuses follow the order of the cells, with
// the hull at the end of level.hexagons left without any.
void LevelGenerator::BuildFromTemplate(const std::vector<Enemy>& enemies) {
    const int area = level.LevelIndex;
    engine::Log::Info(fmt::format("Loading Level ({}) for the first time!", area));
    const auto map = LoadJson(area_paths::MapTemplate(area), MapJson());
    level = BuildLevel(area, map, enemies, tileTypeAssignments);
    // The hull has no statuses until the saved map is next read; its cells keep their own till then.
    for (const Hexagon& cell : level.hexagons) {
        if (cell.index >= 0) levelProgress.hexagonStatuses.push_back({.index = cell.index});
    }
}

// Takes the old statuses out, builds as on a first visit, then copies the old values back by cell
// index. Values of cells the new template no longer has are dropped, and so are those of the old
// hull. The kill counts in defeatedEnemies are not touched.
void LevelGenerator::Rebuild(const std::vector<Enemy>& enemies) {
    const std::vector<HexagonSave> old = std::exchange(levelProgress.hexagonStatuses, {});
    level = Level(level.LevelIndex);
    BuildFromTemplate(enemies);
    AdjustHexagonSave(old);
}

void LevelGenerator::AdjustHexagonSave(const std::vector<HexagonSave>& oldHexagonStatuses) {
    levelProgress.AdjustHexagonSave(oldHexagonStatuses);
}

void LevelGenerator::CreateSceneCells() {
    if (GameObject* old = levelGo_.get()) GameObject::Destroy(old);
    // The tables point to cells of the object just destroyed, so they are emptied before new cells
    // are entered.
    hexByIndex_.clear();
    hexTiles_.clear();
    hexByEnemyId_.clear();
    GameObject* parent = GameObject::Create("LevelObjects", &gameObject());
    levelGo_ = parent;

    engine::TemplateRegistry& templates = engine::TemplateRegistry::Current();
    for (size_t i = 0; i < level.hexagons.size(); ++i) {
        Hexagon& cell = level.hexagons[i];
        if (cell.type == CellType::none) continue;
        // The first cell with an index wins. A second one would stand in hexTiles_ without being
        // reachable by its index.
        if (hexByIndex_.contains(cell.index)) {
            engine::Log::Error(
                fmt::format("The map of area {} has cell {} twice", level.LevelIndex, cell.index));
            continue;
        }
        GameObject* object = templates.Instantiate(tileObject, parent);
        auto* scene = object ? object->GetComponent<HexagonGame>() : nullptr;
        if (!scene) {
            engine::Log::Error("The map cell template " + tileObject + " makes no cell");
            GameObject::Destroy(object);
            return;
        }
        object->SetName(std::to_string(cell.index));
        object->transform().SetLocalPosition(engine::Vec3(level.WorldPosition(cell.Position())));
        // Statuses are paired by place in the list, not by index, so both lists need the same
        // order. A hull cell on a first visit has no status and gets null.
        HexagonSave* status =
            i < levelProgress.hexagonStatuses.size() ? &levelProgress.hexagonStatuses[i] : nullptr;
        // Both arguments point into vectors that must not grow or be replaced while the addresses
        // are in use, so building and aligning are finished before this.
        scene->Instantiate(cell, status);
        hexByIndex_.emplace(cell.index, scene);
        hexTiles_.push_back(scene);
    }
    if (engine::ui::Text* label = levelNameLabel.get()) label->text = level.Name();

    // Ways and the reveal pass such links by; a broken saved map must not lead them nowhere.
    int broken = 0;
    // Checked once all cells exist, since a link may lead to a cell further down the list.
    for (const HexagonGame* cell : hexTiles_) {
        for (const auto& link : cell->hexagon().neighbourDictionary)
            broken += hexByIndex_.contains(link.index) ? 0 : 1;
    }
    if (broken > 0)
        engine::Log::Error(
            fmt::format("The map of area {} has {} links to cells that are not there; they are left out",
                        level.LevelIndex, broken));
}

// The difficulty list is set up before the first draw. Called again without a new load, this goes
// on with the random sequence and does not restart it.
void LevelGenerator::DistributeTasks() {
    if (prefs::kTasksOn.Get() == 0) return;
    MapHabits& habits = Habits();
    habits.setUpDifficultyList();
    for (HexagonGame* cell : hexTiles_) {
        if (cell->hexagon().type == CellType::field) cell->task = habits.getRandomTask(pseudoRandom_);
    }
}

// enemyIndex is a place in the list, so the list needs the order it had when the map was built. A
// cell without an enemy counts as cleared. With an index beyond the list, the cell gets no enemy
// and its cleared flag stays as it was.
void LevelGenerator::DistributeEnemies(const std::vector<Enemy>& enemies) {
    for (HexagonGame* cell : hexTiles_) {
        const int enemyIndex = cell->hexagon().enemyIndex;
        if (enemyIndex == Hexagon::kNoEnemy) {
            cell->hexagonSave().enemyFinished = true;
        } else if (enemyIndex >= 0 && static_cast<size_t>(enemyIndex) < enemies.size()) {
            cell->NormalEnemy = enemies[static_cast<size_t>(enemyIndex)];
        }
        cell->SetHexagonText();
    }
    // Cells without a normal enemy are grouped under -1. Quest enemies are not considered here, so
    // CellsWithEnemy does not find them.
    for (HexagonGame* cell : hexTiles_)
        hexByEnemyId_[cell->NormalEnemy ? cell->NormalEnemy->id : -1].push_back(cell);
}

void LevelGenerator::DistributeQuests() {
    const int area = level.LevelIndex;
    const auto offered = LoadJson(area_paths::Quests(area), std::vector<QuestPtr>());
    QuestController* controller = QuestController::Get();
    for (const QuestPtr& quest : offered) {
        // Without a quest controller no quest counts as taken, and all offers are placed.
        if (!quest || (controller && controller->IsAlreadyTaken(*quest))) continue;
        HexagonGame* cell = GetHexagonFromIndex(quest->startingplace);
        if (!cell) {
            engine::Log::Warning(
                fmt::format("Quest {} of area {} starts on cell {}, which the map does not have", quest->id,
                            area, quest->startingplace));
            continue;
        }
        cell->AddQuest(quest);
    }
}

// --- lookups ---

HexagonGame* LevelGenerator::GetHexagonFromIndex(int index) const {
    const auto found = hexByIndex_.find(index);
    return found == hexByIndex_.end() ? nullptr : found->second;
}

// An unknown id gives a shared empty list, so the reference is valid in both cases. A reference to
// a found list holds until CreateSceneCells empties the table.
const std::vector<HexagonGame*>& LevelGenerator::CellsWithEnemy(int enemyId) const {
    static const std::vector<HexagonGame*> kNone;
    const auto found = hexByEnemyId_.find(enemyId);
    return found == hexByEnemyId_.end() ? kNone : found->second;
}

// A savepoint of 0 or more decides alone, and signposts are not considered then. With savepoint -1
// and checkpoint 2, the first signpost that leads to area 2 is returned.
HexagonGame* LevelGenerator::GetCheckpoint() const {
    const int checkpoint = prefs::kCheckpoint.Get();
    const int savepoint = prefs::kSavepoint.Get();
    for (HexagonGame* cell : hexTiles_) {
        const Hexagon& hexagon = cell->hexagon();
        if (savepoint >= 0 ? hexagon.index == savepoint
                           : hexagon.type == CellType::signpost && hexagon.travelTo == checkpoint)
            return cell;
    }
    return nullptr;
}

void LevelGenerator::SaveLevel() const {
    if (!keepFiles_) SaveJson(area_paths::SavedMap(level.LevelIndex), level);
}

void LevelGenerator::SaveLevelProgress() const {
    if (!keepFiles_) SaveJson(area_paths::Progress(prefs::kActualLevel.Get()), levelProgress);
}

// --- the refresh ---

void LevelGenerator::RequestRefresh() {
    // A refresh under way defers a new one by itself.
    if (const PlayerController* hero = player.get(); hero && hero->InWalkStep()) {
        // However many requests come in meanwhile, the flag leads to a single refresh in
        // RunPendingRefresh.
        refreshPending_ = true;
        return;
    }
    MapRefresh();
}

void LevelGenerator::RunPendingRefresh() {
    // The flag is cleared before the refresh starts. MapRefresh calls this method at its end, so a
    // flag still set there would start one refresh after another without end.
    if (std::exchange(refreshPending_, false)) MapRefresh();
}

void LevelGenerator::MapRefresh() {
    if (!hasStarted) return;
    // Steps of the refresh may ask for another one. It waits until this one is done, so that no
    // two passes change the cells at once.
    if (refreshing_) {
        refreshPending_ = true;
        return;
    }
    refreshing_ = true;
    PlayerController* hero = player.get();
    if (hero) hero->SetInitialPosition();

    Menu* menu = Utility::GetGameControllerComponent<Menu>();
    HexagonGame* freed = nullptr;
    if (menu) {
        if (GameObject* cell = menu->freeHexagon.get()) freed = cell->GetComponent<HexagonGame>();
        // Cleared when taken, so the next refresh does not count the same victory again.
        menu->freeHexagon = nullptr;
    }
    if (freed) {
        FreeCombatHexagon(freed);
        freed->FreeHexagon();
    }
    // Comes after FreeCombatHexagon, which adds the kill to the counts that are handed to the
    // quests here.
    CheckActions(freed);
    // Comes before MarkQuests, so that the cleared flags which quest steps set on their cells have
    // the last word.
    Respawn(freed);

    QuestController* quests = QuestController::Get();
    const bool dialog = quests && quests->CheckDialog();
    // A life of exactly 0 still counts as alive.
    const bool dead = prefs::kPlayerLife.Get() < 0.0f;
    if (dead) {
        if (hero) hero->SetPlayerToCheckpoint();
        if (menu) menu->ChangeScene(ViewIndex::dialog);
    }
    // A due quest view or the resurrection takes over; marks and arrival wait for the next refresh.
    if (!dialog && !dead) {
        MarkQuests();
        MarkNotAssignedQuests();
        RenewEnemyTokens();
        if (hero) {
            hero->HandlingOfQuestmarkers();
            HexagonGame* under = hero->GetUnderlyingHexTile();
            if (under && prefs::kTasksOn.Get() == 1 && !under->hexagonSave().taskFinished) under->RemoveTask();
            // The rating is tried only when the arrival started nothing, which includes a hero
            // with no cell beneath him.
            const bool started = under && under->Arrived(true);
            if (!started) Encounters().tryShowRating(false);
            TutorialIntro::CheckTutorials();
        }
    }
    // Reset before RunPendingRefresh; otherwise the refresh made up for there would only set the
    // flag again and return.
    refreshing_ = false;
    SaveLevelProgress();
    Habits().mapRefreshed();
    RunPendingRefresh();
}

// New gear since the last refresh changes how strong every enemy looks; otherwise the tokens stand.
void LevelGenerator::RenewEnemyTokens() {
    if (!HexagonGame::ChangeAverageItemLevel(Encounters().averageItemLevel())) return;
    for (HexagonGame* cell : HexTiles()) cell->ChangeEnemyToken();
}

// The cell of the fight just won and the one under the hero are never chosen, though they count
// towards the pool. With a pool of 10 and 9 others defeated, one enemy returns, as 9 is more than
// 0.8 * 10; in hell four return, leaving 5.
void LevelGenerator::Respawn(const HexagonGame* freed) {
    PlayerController* hero = player.get();
    const HexagonGame* under = hero ? hero->GetUnderlyingHexTile() : nullptr;
    size_t pool = 0;
    std::vector<HexagonGame*> defeated;
    for (HexagonGame* cell : hexTiles_) {
        if (!cell->NormalEnemy || cell->NormalEnemy->elite) continue;
        ++pool;
        if (cell->hexagonSave().enemyFinished && cell != under && cell != freed) defeated.push_back(cell);
    }
    const float share = level.IsHell() ? kDefeatedShareInHell : kDefeatedShare;
    while (static_cast<float>(defeated.size()) > share * static_cast<float>(pool)) {
        // Uses a generator of its own, so the seeded sequence for the tasks is not disturbed. The
        // list cannot be empty here, as 0 is never more than the allowed share.
        engine::Random random = engine::Random::Fresh("respawn");
        const auto chosen = defeated.begin() + random.Next(static_cast<int>(defeated.size()));
        (*chosen)->ResetEnemy();
        defeated.erase(chosen);
    }
}

void LevelGenerator::CheckActions(HexagonGame* combatHexagon) {
    QuestController* quests = QuestController::Get();
    if (!quests) return;
    // The lambda names its return type because a deduced one would copy the whole cell list at
    // each call.
    quests->CheckAction(
        levelProgress.defeatedEnemies,
        [this](int enemyId) -> const std::vector<HexagonGame*>& { return CellsWithEnemy(enemyId); },
        combatHexagon);
}

// An unvisited tile of a location step is treated in one of three ways. With a quest enemy, the
// cell is uncleared and gets that enemy but no target mark. With overwriteEnemy, its enemy counts
// as beaten and the quest is marked as a target. Otherwise only the target is marked.
void LevelGenerator::MarkQuests() {
    QuestController* controller = QuestController::Get();
    if (!controller) return;
    // A copy, so that changes to the controller's list during the marking cannot upset the loop.
    const std::vector<QuestPtr> quests = controller->questList;
    for (const QuestPtr& quest : quests) {
        const auto* step = quest->finished ? nullptr : quest->CurrentActivity<LocationActivity>();
        if (!step) continue;
        for (const int index : step->tiles) {
            HexagonGame* cell = GetHexagonFromIndex(index);
            if (!cell || step->IsVisited(index)) continue;
            if (step->HasEnemy()) {
                cell->hexagonSave().enemyFinished = false;
                cell->QuestEnemy = step->enemy;
                cell->SetHexagonText();
                continue;
            }
            if (step->overwriteEnemy) {
                cell->hexagonSave().enemyFinished = true;
                cell->SetHexagonText();
            }
            cell->AddTargetQuest(quest);
        }
    }
}

void LevelGenerator::MarkNotAssignedQuests() {
    for (HexagonGame* cell : hexTiles_) {
        if (!cell->quests.empty()) cell->AddQuestMarker();
    }
}

void LevelGenerator::FreeCombatHexagon(HexagonGame* combatHexagon) {
    if (!combatHexagon || !combatHexagon->HasEnemy()) return;
    // Copied before the cell is marked as cleared, because experience and kill count still need
    // the enemy afterwards.
    const Enemy enemy = *combatHexagon->GetEnemy();
    combatHexagon->hexagonSave().enemyFinished = true;
    Encounters().addDifficultyProgress();
    combatHexagon->TempExp = Encounters().gainExpForEnemy(enemy);
    // Only normal enemies enter the kill counts; a quest enemy goes to its own quest through the
    // cell.
    if (enemy.IsQuestEnemy()) {
        combatHexagon->CheckForEnemyQuest();
    } else {
        levelProgress.UpdateDictionary(enemy.id);
    }
}

}  // namespace emberlore
