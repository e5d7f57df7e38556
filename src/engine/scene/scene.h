#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Engine;
class GameObject;

// A loaded scene: its root objects. Objects of a scene that is still loading do not wake until it is
// activated.
class Scene {
public:
    Scene(int buildIndex, std::string name, bool activated)
        : buildIndex_(buildIndex), name_(std::move(name)), activated_(activated) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool activated() const { return activated_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    bool activated_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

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
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void Register(int index, SceneDefinition definition);
    bool IsRegistered(int index) const;

    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    bool IsLoading() const { return current_ != nullptr || !queue_.empty(); }

    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() const { return *persistent_; }
    // Where objects created without a parent go right now.
    Scene& creationScene() const;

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

    Engine& engine_;
    std::vector<std::pair<int, SceneDefinition>> definitions_;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::unique_ptr<Load> current_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
};

}  // namespace engine
