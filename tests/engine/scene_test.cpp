/*
 * Loads scenes and instantiates templates in a running engine and checks the order in which
 * objects wake and go. Two small registered scenes build objects whose recorders append to one
 * shared list, so a scene change can be read from that list afterwards. A load is asked for first
 * and carried out while frames are stepped; the tests wait on the returned operation with a bound
 * on the frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine_test.h"
#include "support/step_recorder.h"

using namespace engine;
using testing_support::EngineTest;
using testing_support::StepRecorder;

namespace {

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        auto make = [this](std::string name, int steps) {
            SceneDefinition def{name, {}};
            for (int i = 0; i < steps; ++i) {
                // Runs during a later load, when name and i are gone, so the id is captured by
                // value: make("level", 3) yields level0, level1 and level2.
                def.steps.push_back([this, id = name + std::to_string(i)] {
                    GameObject::Create(id)->AddComponent<StepRecorder>(events, id, kWakeAndEnd);
                });
            }
            return def;
        };
        engine().scenes().Register(0, make("start", 1));
        engine().scenes().Register(2, make("level", 3));
    }
    // The engine goes while events still exists, since its end destroys objects whose recorders
    // write there. Left to the base class, it would outlive this list.
    ~SceneTest() override { engine_.reset(); }
    static constexpr unsigned kWakeAndEnd = StepRecorder::kAwake | StepRecorder::kOnDestroy;
    std::vector<std::string> events;
};

TEST_F(SceneTest, OldSceneIsDestroyedBeforeNewSceneWakesAndSurvivorsStay) {
    engine().scenes().LoadSceneAsync(0);
    Step(4);
    auto* survivor = GameObject::Create("LoadingScreen");
    survivor->AddComponent<StepRecorder>(events, "survivor", kWakeAndEnd);
    GameObject::DontDestroyOnLoad(survivor);
    events.clear();

    auto op = engine().scenes().LoadSceneAsync(2);
    std::vector<float> progress;
    while (!op->isDone) {
        Step();
        progress.push_back(op->progress);
        // An operation that is never done fails here after 20 frames instead of looping for ever.
        ASSERT_LT(progress.size(), 20u);
    }
    EXPECT_EQ(events,
              (std::vector<std::string>{"start0.OnDestroy", "level0.Awake", "level1.Awake", "level2.Awake"}));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.size(), 3u);  // spread over several frames
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(GameObject::Find("LoadingScreen"), survivor);
    EXPECT_EQ(GameObject::Find("start0"), nullptr);
    EXPECT_EQ(engine().scenes().activeScene()->buildIndex(), 2);
}

TEST_F(SceneTest, SecondLoadIsQueuedNotRunAlongside) {
    auto first = engine().scenes().LoadSceneAsync(2);
    auto second = engine().scenes().LoadSceneAsync(0);
    Step(2);
    EXPECT_EQ(second->progress, 0.0f);
    ASSERT_TRUE(engine().StepUntil([&] { return first->isDone; }, 20));
    EXPECT_FALSE(second->isDone);
    ASSERT_TRUE(engine().StepUntil([&] { return second->isDone; }, 20));
    EXPECT_EQ(engine().scenes().activeScene()->buildIndex(), 0);
    EXPECT_EQ(GameObject::Find("level0"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotAHang) {
    auto op = engine().scenes().LoadSceneAsync(9);
    // Done at once, without a frame, so a loop waiting on isDone ends.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(logs_.Count(LogType::Error, "not registered"), 1);
}

TEST_F(SceneTest, TemplateComponentsWakeOnlyAfterTheWholeTreeIsBuilt) {
    // value is set after AddComponent returns and the child is made later still, so 7 and true in
    // Awake mean that it waited for the whole builder.
    struct Probe : Component {
        int valueAtAwake = -1;
        int value = 0;
        bool childPresentAtAwake = false;
        void Awake() override {
            valueAtAwake = value;
            childPresentAtAwake = gameObject().FindChild("Child") != nullptr;
        }
    };
    engine().templates().Register("Prefabs/Probe", [](GameObject& root) {
        root.AddComponent<Probe>()->value = 7;
        GameObject::Create("Child", &root);
    });
    auto* parent = GameObject::Create("Canvas");
    auto* made = engine().templates().Instantiate("Prefabs/Probe", parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Probe");
    EXPECT_EQ(made->parent(), parent);
    auto* probe = made->GetComponent<Probe>();
    EXPECT_EQ(probe->valueAtAwake, 7);
    EXPECT_TRUE(probe->childPresentAtAwake);
    EXPECT_EQ(engine().templates().Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(logs_.Count(LogType::Error, "Prefabs/Missing"), 1);
}

}  // namespace
