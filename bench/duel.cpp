// The duel of a fresh game: the hero against the vale's first enemy in the combat view. Target on the
// development machine (release build): a frame of it, stepped and drawn by the software renderer at
// 1280x720, at most 8 ms of CPU time summed over all threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "headless_game.h"
#include "scratch_data.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"

namespace {

// The game started headless on an empty data folder, in a duel against an enemy of the vale.
class RunningDuel {
public:
    RunningDuel() {
        StartHeadlessGame(*engine_, data_.path());
        auto* menu = emberlore::Utility::GetGameControllerComponent<emberlore::Menu>();
        const emberlore::LevelGenerator* level = emberlore::LevelGenerator::Instance();
        if (!menu || !level) {
            error_ = "the map does not show";
            return;
        }
        for (emberlore::HexagonGame* cell : level->HexTiles()) {
            if (cell->HasEnemy()) {
                menu->combatHexagon = &cell->gameObject();
                break;
            }
        }
        menu->ChangeScene(emberlore::ViewIndex::combat);
        // Past the fight header and the taunts, into the fight itself.
        for (int frame = 0; frame < 150; ++frame) engine_->RunFrame();
        engine::GameObject* view = menu->scenes->FindChild(emberlore::ViewName(emberlore::ViewIndex::combat));
        if (!view || !view->activeSelf()) error_ = "the combat view does not show";
    }
    ~RunningDuel() { engine_.reset(); }
    RunningDuel(const RunningDuel&) = delete;
    RunningDuel& operator=(const RunningDuel&) = delete;

    const std::string& error() const { return error_; }
    engine::Engine& engine() { return *engine_; }

private:
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    ScratchData data_;  // after the engine, which it needs, and gone after it, as the saves go there
    std::string error_;
};

void BM_DuelOnScreen(benchmark::State& state) {
    RunningDuel game;
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    DrawFramesInSoftware(state, game.engine());
}
BENCHMARK(BM_DuelOnScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
