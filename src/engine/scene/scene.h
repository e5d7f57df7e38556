#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/signal.h"

namespace engine {

class Runtime;

// How to build a scene: steps run one a frame while it loads, so a load reports progress as it goes.
struct SceneDefinition {
    std::string name;
    std::vector<std::function<void()>> steps;
};

// A scene load under way. progress runs from 0 to 0.9 while the steps run and is 1 once the scene is active.
struct AsyncOperation {
    int sceneIndex = -1;
    float progress = 0.0f;
    bool isDone = false;
    Signal<> completed;
};

// Scenes by build index. A load runs over several frames; a load asked for while one runs waits its turn.
// When the new scene is built, every object of the old scene (except those kept with DontDestroyOnLoad) is
// disabled and destroyed, and only then do the new scene's objects wake.
class SceneManager final : public SceneSet {
public:
    // The running engine's scenes.
    static SceneManager& Current();

    // Works for the running engine's runtime.
    SceneManager();
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(int index, SceneDefinition definition);
    bool IsRegistered(int index) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    bool IsLoading() const { return current_ != nullptr || !queue_.empty(); }

    Scene* activeScene() const override { return active_.get(); }
    Scene& persistentScene() const override { return *persistent_; }
    Scene& creationScene() const override;

    // One frame of loading; run by the engine at the start of each frame.
    void Step();
    // Destroys every scene with its objects' destroy steps; run by the engine as it shuts down.
    void UnloadAll();

private:
    struct Load {
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> scene;
        size_t nextStep = 0;
    };
    void Activate();

    Runtime& runtime_;
    std::vector<std::pair<int, SceneDefinition>> definitions_;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::unique_ptr<Load> current_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
};

}  // namespace engine
