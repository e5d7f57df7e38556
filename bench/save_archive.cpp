// The save archive. Targets (release build): with a save of all ten areas, Export and Import take at most 1 s
// each; an entry that inflates past 32 MiB is refused in at most 0.5 s, its peak memory ("peakMiB") at most
// 100 MiB above what the process held before.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/store/file_system.h"
#include "engine/store/preference_store.h"
#include "scratch_data.h"
#include "services/save/save_archive.h"
#include "services/save/zip_archive.h"

namespace {

using emberlore::SaveArchive;
using emberlore::SavePreferences;

struct Game {
    engine::Engine engine;
    ScratchData data;
};

void Write(const std::string& path, const std::string& text) {
    engine::Files::Get().CreateDirectories(engine::ParentFolder(path));
    engine::Files::Get().WriteAll(path, text);
}

// The game files of a hero who has been everywhere, each about as large as the game writes them.
void WriteTenAreas(const std::string& root) {
    for (int area = 0; area < 10; ++area) {
        std::string cells;
        for (int index = 0; index < 1500; ++index) {
            cells += fmt::format(R"({}{{"type":1,"imageNumber":{},"row":{},"column":{},"travelTo":-1,"index":{},)"
                                 R"("enemyIndex":-1,"enemyLevelBasis":12,"neighbourDictionary":{{"t":{},"b":{}}}}})",
                                 index ? "," : "", index % 13, index / 30, index % 30, index, index + 1, index + 2);
        }
        Write(fmt::format("{}/JSON/Tilemaps/map_{:02}_save.json", root, area),
              R"({"versionNumber":"1.4.0","hexagons":[)" + cells + "]}");
        Write(fmt::format("{}/JSON/Tilemaps/map_{:02}_progress.json", root, area),
              R"({"hexagonStatuses":[)" + std::string(20000, ' ') + "]}");
        Write(fmt::format("{}/JSON/Quests/quests_{:02}_save.json", root, area),
              "[" + std::string(30000, ' ') + "]");
    }
    Write(root + "/JSON/Items/inventory.json", R"({"items":[)" + std::string(50000, ' ') + "]}");
}

void StartedGame() {
    engine::Prefs::SetInt("isGameStarted", 1);
    engine::Prefs::SetInt("playerLevel", 30);
    engine::Prefs::SetString("saveVersion", "1.4.0");
}

void BM_ExportTenAreas(benchmark::State& state) {
    Game game;
    WriteTenAreas(game.data.path());
    StartedGame();
    const auto preferences = SavePreferences::Capture();
    for (auto _ : state) SaveArchive::Export(game.data.path(), preferences, game.data.path() + "/out.elr");
}
BENCHMARK(BM_ExportTenAreas)->Unit(benchmark::kMillisecond);

void BM_ImportTenAreas(benchmark::State& state) {
    Game game;
    WriteTenAreas(game.data.path());
    StartedGame();
    const std::string archive =
        SaveArchive::Export(game.data.path(), SavePreferences::Capture(), game.data.path() + "/in.elr");
    for (auto _ : state) SaveArchive::Import(archive);
}
BENCHMARK(BM_ImportTenAreas)->Unit(benchmark::kMillisecond);

double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double CurrentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// An entry that says it holds the most one may and inflates to more.
void BM_RefuseInflatingEntry(benchmark::State& state) {
    Game game;
    const std::string path = game.data.path() + "/bomb.elr";
    {
        emberlore::ZipWriter zip(path);
        zip.Add("JSON/bomb.json", std::string(SaveArchive::MaxEntryBytes + 65536, ' '));
        zip.Add("manifest.json", "{}");
        zip.Close();
    }
    std::string bytes = engine::Files::Get().ReadAll(path);
    const auto field = [&bytes](size_t at) {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    // The bomb's central header comes first in the directory, which the end record points at.
    const size_t directory = field(bytes.rfind(std::string("PK\x05\x06", 4)) + 16);
    const auto setSize = [&bytes](size_t at) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(SaveArchive::MaxEntryBytes >> (8 * i) & 0xFF);
    };
    setSize(directory + 24);
    setSize(field(directory + 42) + 22);
    engine::Files::Get().WriteAll(path, bytes);

    double above = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = CurrentMiB();
        try {
            SaveArchive::Stage(path, game.data.path() + "/stage");
            state.SkipWithError("the entry was accepted");
        } catch (const std::exception& error) {
            if (std::string_view(error.what()) != "Invalid archive size or duplicate file.")
                state.SkipWithError(error.what());
        }
        above = std::max(above, PeakMiB() - before);
    }
    state.counters["peakMiB"] = above;
}
BENCHMARK(BM_RefuseInflatingEntry)->Unit(benchmark::kMillisecond);

}  // namespace
