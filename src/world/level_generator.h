#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/random/random.h"
#include "frame/files/controller.h"
#include "shared/enemy.h"
#include "shared/tile_set.h"
#include "world/level.h"
#include "world/level_progress.h"

namespace engine::ui {
class Text;
}

namespace emberlore {

class HexagonGame;
class PlayerController;

// On the object tagged "Level": builds the current area's map, or reads it back, makes a scene cell of each
// of its cells and brings the map up to date each time it is shown.
class LevelGenerator final : public Controller {
public:
    // That of the running level scene, or null.
    static LevelGenerator* Instance();

    LevelGenerator();

    // Set in the scene.
    engine::WeakRef<PlayerController> player;
    int seed = 0;
    std::string tileObject = "Prefabs/Hexagon";
    std::vector<CellType> tileTypeAssignments;  // entry n - 1 is the type of tile number n
    std::vector<std::string> tileSprites;       // picture paths by image number
    engine::WeakRef<engine::ui::Text> levelNameLabel;

    Level level;
    LevelProgress levelProgress;
    bool hasStarted = false;

    const std::vector<HexagonGame*>& HexTiles() const { return hexTiles_; }
    HexagonGame* GetHexagonFromIndex(int index) const;
    // The cells whose normal enemy has this id; -1 gives the cells without one.
    const std::vector<HexagonGame*>& CellsWithEnemy(int enemyId) const;
    // Where the hero returns to: the city cell he last stood on here, else the signpost from the area he came
    // from. Null when there is neither.
    HexagonGame* GetCheckpoint() const;
    engine::Random& pseudoRandom() { return pseudoRandom_; }

    // Neither saves a map that was built without its enemy list, nor its progress.
    void SaveLevel() const;
    void SaveLevelProgress() const;
    void AdjustHexagonSave(const std::vector<HexagonSave>& oldHexagonStatuses);
    void DistributeTasks();
    void DistributeQuests();

    // The pass over the area each time the map is shown.
    void MapRefresh();
    // Runs the refresh now, or, when a refresh or a step of the hero's walk is under way, once it is done.
    void RequestRefresh();
    void RunPendingRefresh();
    // The model's side of a won fight over the cell's enemy.
    void FreeCombatHexagon(HexagonGame* combatHexagon);
    // Quest kills: defeat steps take the kill counts and their targets come back on the map.
    void CheckActions(HexagonGame* combatHexagon);
    // The cells of the location steps that taken quests are at.
    void MarkQuests();
    // The markers of cells that offer starting quests.
    void MarkNotAssignedQuests();

    // Reads the current area's map, or builds it: on the first visit, and when the saved map is missing,
    // damaged or of another version, keeping the progress of each cell. Then makes the scene cells and runs
    // the first refresh. The scene does this when the generator starts; tests may call it once the scene
    // values are set.
    void LoadLevel();

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void BuildFromTemplate(const std::vector<Enemy>& enemies);
    void Rebuild(const std::vector<Enemy>& enemies);
    void CreateSceneCells();
    void DistributeEnemies(const std::vector<Enemy>& enemies);
    void Respawn(const HexagonGame* freed);
    void RenewEnemyTokens();

    engine::Random pseudoRandom_;
    engine::WeakRef<engine::GameObject> levelGo_;
    std::unordered_map<int, HexagonGame*> hexByIndex_;
    std::vector<HexagonGame*> hexTiles_;
    std::unordered_map<int, std::vector<HexagonGame*>> hexByEnemyId_;
    bool refreshing_ = false;
    bool refreshPending_ = false;
    bool keepFiles_ = false;  // the map was built without its enemy list
};

}  // namespace emberlore
