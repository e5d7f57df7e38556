/*
 * Follows saves across the replacement of one game controller by another. Sealing cuts off the
 * saves of the current controller's game, so what is written after it must not reach the disk.
 * Once the old controller is destroyed and a new one has woken, saving works again.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/store/file_system.h"
#include "frame/files/controller.h"
#include "frame/utility.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

struct Purse {
    int gold = 0;
    void JsonMembers(engine::json::Members& members) { members("gold", gold); }
};

class SealedSavesTest : public testing_support::EngineTest {
protected:
    // The engine is shut down here, while the test object is still complete.
    void TearDown() override { engine_.reset(); }

    static engine::GameObject* MakeGameController() {
        engine::GameObject* object = engine::GameObject::Create(kGameController);
        object->SetTag(kGameController);
        return object;
    }
    bool Saved(std::string_view path) const { return engine::Files::Get().Exists(DataPath(std::string(path) + ".json")); }
};

TEST_F(SealedSavesTest, TheOldScenesSavesNeverLandAndTheNextScenesDo) {
    engine::GameObject* old = MakeGameController();
    Step();
    Controller::SealSaves();
    Controller::SaveJson("JSON/old", Purse{1});
    Controller::SaveJson("JSON/old", Purse{2});
    // Flushing rules out that the file is missing merely because its write is still pending.
    Controller::FlushSaves();
    EXPECT_FALSE(Saved("JSON/old"));
    // Two saves were dropped, but the warning comes once, not once per save.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "A save of the replaced game was dropped"), 1);

    engine::GameObject::Destroy(old);
    // The old controller is gone only after this step, so the new one can't be mistaken for it.
    Step();
    MakeGameController();
    Step();
    Controller::SaveJson("JSON/new", Purse{3});
    Controller::FlushSaves();
    EXPECT_TRUE(Saved("JSON/new"));
}

}  // namespace
}  // namespace emberlore
