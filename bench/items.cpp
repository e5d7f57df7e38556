// The inventory on the main thread. Target (release build): adding an item to an inventory of 500 items,
// with the save it queues, holds up the main thread for at most 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "frame/utility.h"
#include "items/item_controller.h"
#include "scratch_data.h"

namespace {

using emberlore::ItemController;
using emberlore::ItemPtr;
using emberlore::ItemType;

ItemPtr NewItem(int index) {
    const auto type = static_cast<ItemType>(index % 6);
    return std::make_shared<emberlore::Item>(1 + index % 4, 10 + index % 30, "Rüstungsteil",
                                             emberlore::Translations<>{{"en", "Piece of armour"}}, "Knight",
                                             type);
}

void BM_AddItemTo500(benchmark::State& state) {
    engine::LogHub::SetEcho(false);
    engine::Engine engine;
    const ScratchData data;
    emberlore::InstallGame(engine);
    engine::GameObject* object = engine::GameObject::Create(emberlore::kGameController);
    object->SetTag(emberlore::kGameController);
    ItemController& items = *object->AddComponent<ItemController>();
    engine.Step();
    for (int index = 0; index < 500; ++index) items.inventory.AddItem(NewItem(index));

    int next = 500;
    for (auto _ : state) {
        state.PauseTiming();
        const ItemPtr item = NewItem(next++);
        state.ResumeTiming();
        items.AddItem(item);
        state.PauseTiming();
        // Back to 500 for the next round, and nothing left for the save thread to compete with.
        items.inventory.RemoveItem(item);
        emberlore::Controller::FlushSaves();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddItemTo500)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
