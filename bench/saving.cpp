// Reading, writing and saving game data. Targets (release build): a saved map of 1,500 cells loads in 5 ms;
// SaveJson of 2,000 cells holds up the main thread for at most 1 ms; one set of game files is flushed in 50
// ms.
#include <benchmark/benchmark.h>

#include "engine/app/engine.h"
#include "engine/core/ordered_map.h"
#include "engine/store/sqlite_preference_store.h"
#include "frame/files/controller.h"
#include "scratch_data.h"

namespace {

namespace json = engine::json;
using emberlore::Controller;

// The values run from 0 for t to 5 for lR. MapOf casts side numbers to them, and JsonNames lists
// its texts by the same positions, so a new or moved enumerator has to change in all three places.
enum class Direction { t, b, uL, lL, uR, lR };
// Position is the link to the enum: uL has the value 2, and "uL" stands at index 2.
constexpr std::array<std::string_view, 6> JsonNames(Direction) {
    return {"t", "b", "uL", "lL", "uR", "lR"};
}

// The shape of a saved map's cell.
struct Cell {
    static constexpr std::array<std::string_view, 8> kNames = {
        "type", "imageNumber", "row", "column", "travelTo", "index", "enemyIndex", "enemyLevelBasis"};
    // One number for each entry of kNames, paired by index and zero until filled.
    std::array<int, kNames.size()> numbers{};
    engine::OrderedMap<Direction, int> neighbours;

    void JsonMembers(json::Members& members) {
        for (size_t i = 0; i < kNames.size(); ++i) members(kNames[i], numbers[i]);
        members("neighbourDictionary", neighbours);
    }
};

struct Map {
    static constexpr bool kCopyIsDeep = true;
    std::vector<Cell> cells;

    void JsonMembers(json::Members& members) { members("hexagons", cells); }
};

// Lays the cells out in rows of 30, so 2,000 cells fill 66 rows and 20 places of the next. A count
// of zero gives an empty map.
Map MapOf(int cellCount) {
    Map map;
    for (int index = 0; index < cellCount; ++index) {
        Cell& cell = map.cells.emplace_back();
        // In the order of kNames. Cell 47 gets image 8 (47 % 13), row 1 and column 17.
        cell.numbers = {1, index % 13, index / 30, index % 30, -1, index, -1, 12};
        // Even cells at the border get all six entries, so that each has the same load. The
        // numbers are filler: cell 1999 names neighbours up to 2004, which the map does not have.
        for (int side = 0; side < 6; ++side) cell.neighbours[static_cast<Direction>(side)] = index + side;
    }
    return map;
}

// The engine is built first and destroyed last, so the folder's paths are set, and the folder
// removed, while it exists.
struct Game {
    engine::Engine engine;
    ScratchData data;
};

void BM_RoundTripOf2000Cells(benchmark::State& state) {
    const Map map = MapOf(2000);
    for (auto _ : state) benchmark::DoNotOptimize(json::Read<Map>(json::Write(map)));
}
BENCHMARK(BM_RoundTripOf2000Cells)->Unit(benchmark::kMillisecond);

void BM_LoadJsonOf1500Cells(benchmark::State& state) {
    const Game game;
    // Written once, ahead of the loop, so that only loading is timed.
    Controller::WriteJsonFile(Controller::GetFullPath("map"), MapOf(1500));
    for (auto _ : state) benchmark::DoNotOptimize(Controller::LoadJson("map", Map()));
}
BENCHMARK(BM_LoadJsonOf1500Cells)->Unit(benchmark::kMillisecond);

void BM_SaveJsonOf2000Cells(benchmark::State& state) {
    const Game game;
    const Map map = MapOf(2000);
    for (auto _ : state) {
        Controller::SaveJson("map", map);
        // The flush stays outside the timing, which leaves the time SaveJson itself takes from its
        // caller, and no save is carried into the next round.
        state.PauseTiming();
        Controller::FlushSaves();
        state.ResumeTiming();
    }
}
// Paused time does not count towards the library's minimum run time. Without a fixed count, a
// quick SaveJson would be repeated very often, each time with an untimed flush.
BENCHMARK(BM_SaveJsonOf2000Cells)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_FlushOneSetOfGameFiles(benchmark::State& state) {
    const Game game;
    const Map map = MapOf(2000);
    const Map small = MapOf(100);
    for (auto _ : state) {
        Controller::SaveJson("JSON/map", map);
        for (const char* name : {"progress", "quests", "skills", "inventory", "tasks", "groups", "todos"}) {
            Controller::SaveJson(std::string("JSON/") + name, small);
        }
        Controller::FlushSaves();
    }
}
// Wall-clock time, because work done on another thread would not show in this thread's processor
// time.
BENCHMARK(BM_FlushOneSetOfGameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Save100ChangedPreferences(benchmark::State& state) {
    const Game game;
    engine::Prefs::Install(
        std::make_shared<engine::SqlitePreferenceStore>(game.data.path() + "/preferences"));
    int round = 0;
    for (auto _ : state) {
        // A new value each round makes every one of the 100 keys a real change: in round 2 they
        // all go from 1 to 2.
        ++round;
        for (int key = 0; key < 100; ++key) engine::Prefs::SetInt("key" + std::to_string(key), round);
        engine::Prefs::Save();
    }
}
BENCHMARK(BM_Save100ChangedPreferences)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
