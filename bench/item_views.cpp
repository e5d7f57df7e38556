// The inventory and merchant views rebuild every tile each time they open, and a player who never sells
// carries hundreds of items. Targets on the development machine (release build, null backend): enabling the
// inventory with 300 items over the six kinds, and the merchant with those 300 on its sell tab, with the
// frame that first lays them out, at most 50 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/desktop_platform.h"
#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/render/null_backend.h"
#include "engine/store/file_system.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/view_index.h"
#include "items/inventory.h"
#include "items/inventory_manager.h"
#include "scratch_data.h"

namespace {

using emberlore::ItemType;
using emberlore::ViewIndex;

emberlore::Inventory ThreeHundredItems() {
    emberlore::Inventory::Lists lists;
    for (int index = 0; index < 300; ++index) {
        const auto type = static_cast<ItemType>(index % 6);
        lists[static_cast<size_t>(type)].push_back(std::make_shared<emberlore::Item>(
            index % 4, 5 + index % 30, "Stück " + std::to_string(index), emberlore::Translations<>{},
            type == ItemType::weapon ? "Sword" : "guard", type));
    }
    return emberlore::Inventory({}, {}, lists);
}

// The game started headless on a data folder holding the 300 items, with the map shown.
class RunningGame {
public:
    RunningGame() {
        engine::LogHub::SetEcho(false);
        emberlore::LaunchOptions options;
        options.headless = true;
        options.dataDir = data_.path();
        std::filesystem::create_directories(data_.path() + "/JSON/Items");
        engine::FileSystem().WriteAll(data_.path() + "/JSON/Items/inventory.json",
                                      engine::json::Write(ThreeHundredItems()));
        emberlore::InstallDesktopPlatform(options);
        emberlore::prefs::kIsGameStarted.Set(1);
        engine_->SetBackend(std::make_unique<engine::NullBackend>());
        emberlore::InstallGame(*engine_);
        emberlore::StartGame(*engine_);
        while (!ShowsLoadingScreen()) engine_->RunFrame();
        while (ShowsLoadingScreen()) engine_->RunFrame();
    }
    ~RunningGame() {
        emberlore::Controller::FlushSaves();
        engine_.reset();
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    engine::Engine& engine() { return *engine_; }

    // The view, opened once through the menu and then hidden, ready to be enabled again; none when it does
    // not open.
    engine::GameObject* View(ViewIndex view) {
        auto* menu = emberlore::Utility::GetGameControllerComponent<emberlore::Menu>();
        if (!menu) return nullptr;
        bool shown = false;
        menu->ChangeScene(view, [&shown] { shown = true; });
        for (int frame = 0; frame < 600 && !shown; ++frame) engine_->Step();
        engine::GameObject* object = menu->scenes->FindChild(emberlore::ViewName(view));
        if (!shown || !object) return nullptr;
        object->SetActive(false);
        engine_->Step();
        return object;
    }

private:
    static bool ShowsLoadingScreen() { return engine::GameObject::Find("LoadingScreen") != nullptr; }

    std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
    ScratchData data_;  // after the engine, which it needs
};

void EnableView(benchmark::State& state, ViewIndex index) {
    RunningGame game;
    engine::GameObject* view = game.View(index);
    if (!view) {
        state.SkipWithError("the view does not open");
        return;
    }
    auto* manager = view->GetComponent<emberlore::InventoryManager>();
    size_t tiles = 0;
    for (auto _ : state) {
        view->SetActive(true);
        game.engine().Step();
        state.PauseTiming();
        tiles = 0;
        for (const auto& container : manager->itemPanels) tiles += container->childCount();
        view->SetActive(false);
        game.engine().Step();
        emberlore::Controller::FlushSaves();
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}

void BM_EnableInventoryWith300Items(benchmark::State& state) {
    EnableView(state, ViewIndex::inventory);
}
BENCHMARK(BM_EnableInventoryWith300Items)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EnableMerchantWith300SellTiles(benchmark::State& state) {
    EnableView(state, ViewIndex::merchant);
}
BENCHMARK(BM_EnableMerchantWith300SellTiles)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
