// The map of the largest area (the one whose built map has the most cells). Targets on the development
// machine (release build):
// - building it from its template: at most 5 ms;
// - reading its saved map and a full progress record from their texts: at most 5 ms;
// - the way from corner to corner: at most 0.5 ms;
// - a frame of the map while the hero walks: at most 2 ms of main-thread work (the CPU column, which is this
//   thread's; slowest_ms is the worst single frame, such as one in which he arrives on a cell);
// - a frame of that map on screen, every cell lit and its enemies standing, drawn by the software renderer
//   at 1280x720: at most 8 ms;
// - the screenshot of that frame, encoded and written: at most 15 ms, a tenth of what the usual compression
//   level takes.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/desktop_platform.h"
#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/json/json.h"
#include "engine/render/frame.h"
#include "engine/render/null_backend.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "engine/store/preference_store.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "headless_game.h"
#include "scratch_data.h"
#include "shared/map_level.h"
#include "world/hexagon_game.h"
#include "world/level_builder.h"
#include "world/level_generator.h"
#include "world/player_controller.h"
#include "world/way_finder.h"

namespace {

using emberlore::Controller;
using emberlore::HexagonGame;
using emberlore::Level;
using emberlore::LevelProgress;

// Enough of a game for reading content and game files.
struct Files {
    Files() { engine::LogHub::SetEcho(false); }
    engine::Engine engine;
    ScratchData data;
};

struct AreaContent {
    emberlore::MapJson map;
    std::vector<emberlore::Enemy> enemies;
};

AreaContent ReadArea(int area) {
    return {Controller::LoadJson(emberlore::area_paths::MapTemplate(area), emberlore::MapJson()),
            Controller::LoadJson<std::vector<emberlore::Enemy>>(emberlore::area_paths::Enemies(area), {})};
}

Level Build(int area) {
    const AreaContent content = ReadArea(area);
    return emberlore::BuildLevel(area, content.map, content.enemies, emberlore::TileTypeAssignments());
}

int LargestArea() {
    static const int largest = [] {
        const Files files;
        int best = 0;
        size_t bestCells = 0;
        for (int area = 0; area < emberlore::kAreaCount; ++area) {
            const size_t cells = Build(area).hexagons.size();
            if (cells > bestCells) std::tie(best, bestCells) = std::pair(area, cells);
        }
        return best;
    }();
    return largest;
}

void BM_BuildLargestArea(benchmark::State& state) {
    const int area = LargestArea();
    const Files files;
    const AreaContent content = ReadArea(area);
    const std::vector<emberlore::CellType> assignments = emberlore::TileTypeAssignments();
    size_t cells = 0;
    for (auto _ : state) {
        Level level = emberlore::BuildLevel(area, content.map, content.enemies, assignments);
        cells = level.hexagons.size();
        benchmark::DoNotOptimize(level);
    }
    state.counters["area"] = area;
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BuildLargestArea)->Unit(benchmark::kMillisecond);

// Every cell has a status with every flag set, and every enemy of the area has been defeated: the largest
// progress file the area can have.
LevelProgress FullProgress(const Level& level, const std::vector<emberlore::Enemy>& enemies) {
    LevelProgress progress;
    for (const emberlore::Hexagon& cell : level.hexagons) {
        progress.hexagonStatuses.push_back({.index = cell.index,
                                            .taskFinished = true,
                                            .enemyFinished = true,
                                            .accessible = true,
                                            .visited = true});
    }
    for (const emberlore::Enemy& enemy : enemies) progress.UpdateDictionary(enemy.id);
    return progress;
}

void BM_ReadSavedLargestArea(benchmark::State& state) {
    const int area = LargestArea();
    const Files files;
    emberlore::prefs::kActualLevel.Set(area);
    const AreaContent content = ReadArea(area);
    const Level built =
        emberlore::BuildLevel(area, content.map, content.enemies, emberlore::TileTypeAssignments());
    const std::string levelText = engine::json::Write(built);
    const std::string progressText = engine::json::Write(FullProgress(built, content.enemies));
    for (auto _ : state) {
        auto level = Controller::DeserializeJson<std::optional<Level>>(levelText);
        auto progress = Controller::DeserializeJson<std::optional<LevelProgress>>(progressText);
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(progress);
    }
    state.counters["cells"] = static_cast<double>(built.hexagons.size());
    state.counters["KiB"] = static_cast<double>(levelText.size() + progressText.size()) / 1024.0;
}
BENCHMARK(BM_ReadSavedLargestArea)->Unit(benchmark::kMillisecond);

// The game on the largest area, started headless on an empty data folder, with the map shown.
class RunningMap {
public:
    // clearEnemies: the map as a finished area, open from end to end; else as first seen, every cell lit.
    explicit RunningMap(bool clearEnemies = true) {
        StartHeadlessGame(*engine_, data_.path(), [this] { emberlore::prefs::kActualLevel.Set(area_); });
        generator_ = emberlore::LevelGenerator::Instance();
        if (!generator_ || generator_->level.LevelIndex != area_ || generator_->HexTiles().empty()) {
            error_ = "the map of area " + std::to_string(area_) + " does not show";
            return;
        }
        OpenEveryCell(clearEnemies);
        FindFarthestPair();
        if (from_ == to_) error_ = "no two cells of the map are connected";
    }
    ~RunningMap() { engine_.reset(); }
    RunningMap(const RunningMap&) = delete;
    RunningMap& operator=(const RunningMap&) = delete;

    const std::string& error() const { return error_; }
    engine::Engine& engine() { return *engine_; }
    const std::string& dataFolder() const { return data_.path(); }
    HexagonGame* from() const { return from_; }
    HexagonGame* to() const { return to_; }

private:
    // Revealed and free of enemies, the map is open from end to end, which only a finished area is.
    void OpenEveryCell(bool clearEnemies) {
        for (HexagonGame* cell : generator_->HexTiles()) {
            cell->hexagonSave().accessible = true;
            if (clearEnemies) cell->hexagonSave().enemyFinished = true;
            cell->SetHexagonText();
        }
    }

    // The two ends, as many steps apart as any two connected cells. Neither is a city or a signpost, so that
    // arriving there opens no trade and no journey to another area.
    void FindFarthestPair() {
        const std::vector<HexagonGame*>& cells = generator_->HexTiles();
        std::unordered_map<const HexagonGame*, int> number;
        for (size_t i = 0; i < cells.size(); ++i) number.emplace(cells[i], static_cast<int>(i));
        std::vector<std::vector<int>> links(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i]->IsAccessible(false)) continue;
            for (HexagonGame* neighbour : emberlore::WayFinder::GetNeighbours(*cells[i])) {
                if (neighbour->IsAccessible(false)) links[i].push_back(number.at(neighbour));
            }
        }
        const auto isEnd = [&cells](size_t i) {
            return cells[i]->IsAccessible(false) && !cells[i]->hexagon().IsCheckpoint();
        };
        int longest = -1;
        std::vector<int> distance(cells.size());
        std::vector<int> queue;
        for (size_t start = 0; start < cells.size(); ++start) {
            if (!isEnd(start)) continue;
            std::ranges::fill(distance, -1);
            distance[start] = 0;
            queue.assign(1, static_cast<int>(start));
            for (size_t at = 0; at < queue.size(); ++at) {
                const auto here = static_cast<size_t>(queue[at]);
                for (const int next : links[here]) {
                    auto& d = distance[static_cast<size_t>(next)];
                    if (d >= 0) continue;
                    d = distance[here] + 1;
                    queue.push_back(next);
                }
            }
            for (const int reached : queue) {
                const auto end = static_cast<size_t>(reached);
                if (isEnd(end) && distance[end] > longest) {
                    longest = distance[end];
                    from_ = cells[start];
                    to_ = cells[end];
                }
            }
        }
    }

    // The area comes first: finding it needs an engine of its own.
    int area_ = LargestArea();
    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    ScratchData data_;  // after the engine, which it needs, and gone after it, as the saves go there
    emberlore::LevelGenerator* generator_ = nullptr;
    HexagonGame* from_ = nullptr;
    HexagonGame* to_ = nullptr;
    std::string error_;
};

void BM_WayAcrossLargestArea(benchmark::State& state) {
    RunningMap game;
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    size_t steps = 0;
    for (auto _ : state) {
        const emberlore::WayFinder::Way way = emberlore::WayFinder::FindWay({{game.from()}}, {}, game.to());
        steps = way.size();
        benchmark::DoNotOptimize(way);
    }
    state.counters["cells"] = static_cast<double>(emberlore::LevelGenerator::Instance()->HexTiles().size());
    state.counters["way"] = static_cast<double>(steps);
}
BENCHMARK(BM_WayAcrossLargestArea)->Unit(benchmark::kMicrosecond);

// The processor time of this thread, so that the slowest frame counts what the main thread did in it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The hero walks the way across the area, back and forth; the walk is turned round outside the timing.
// The second case adds what a frame hands the null backend: its draw list.
void BM_FrameWhileWalking(benchmark::State& state, bool withDrawList) {
    RunningMap game;
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    emberlore::PlayerController* hero = emberlore::PlayerController::Instance();
    const emberlore::WayFinder::Way there = emberlore::WayFinder::FindWay({{game.from()}}, {}, game.to());
    emberlore::WayFinder::Way back(there.rbegin(), there.rend());
    hero->MoveToPosition(*game.from());
    game.engine().Step();
    bool outward = true;
    int walks = 0;
    double slowest = 0.0;
    for (auto _ : state) {
        if (!hero->Moving()) {
            state.PauseTiming();
            hero->Move(outward ? there : back);
            outward = !outward;
            ++walks;
            state.ResumeTiming();
        }
        const double before = ThreadSeconds();
        if (withDrawList) {
            game.engine().RunFrame();
        } else {
            game.engine().Step();
        }
        slowest = std::max(slowest, ThreadSeconds() - before);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
    state.counters["way"] = static_cast<double>(there.size());
    state.counters["walks"] = walks;
}
BENCHMARK_CAPTURE(BM_FrameWhileWalking, step, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameWhileWalking, withDrawList, true)->Unit(benchmark::kMillisecond);

void BM_LargestAreaOnScreen(benchmark::State& state) {
    RunningMap game(false);
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    DrawFramesInSoftware(state, game.engine());
}
BENCHMARK(BM_LargestAreaOnScreen)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_ScreenshotOfTheLargestArea(benchmark::State& state) {
    RunningMap game(false);
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    game.engine().input().SetScreenSize({1280, 720});
    game.engine().Step();
    const engine::Bitmap frame = engine::RenderFrame();
    const std::string file = game.dataFolder() + "/shot.png";
    for (auto _ : state) {
        if (!engine::SavePng(frame, file)) state.SkipWithError("the screenshot was not written");
    }
}
BENCHMARK(BM_ScreenshotOfTheLargestArea)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
