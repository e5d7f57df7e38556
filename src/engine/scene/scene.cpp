/*
 * Loads scenes one small step per frame and swaps the finished one in. Requests wait in a queue;
 * Step takes one up, runs its build steps on later calls, and activates the scene on the call
 * after the last step. While a step runs, new objects go to the scene under construction instead
 * of the one on show. The caller follows all this through the shared AsyncOperation.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

SceneManager& SceneManager::Current() {
    return Service<SceneManager>();
}

SceneManager::SceneManager()
    : runtime_(Runtime::Current()),
      active_(std::make_unique<Scene>(-1, "Untitled", true)),
      persistent_(std::make_unique<Scene>(-2, "DontDestroyOnLoad", true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int index, SceneDefinition definition) {
    // An index keeps a single definition, and none is ever removed, so the lookups in Step find
    // every index that LoadSceneAsync has let into the queue.
    for (auto& [i, def] : definitions_) {
        if (i == index) {
            def = std::move(definition);
            return;
        }
    }
    definitions_.emplace_back(index, std::move(definition));
}

bool SceneManager::IsRegistered(int index) const {
    return std::any_of(definitions_.begin(), definitions_.end(),
                       [index](auto& d) { return d.first == index; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    if (!IsRegistered(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered.");
        // The operation comes back finished but was never queued: progress stays 0 and completed
        // is not raised.
        op->isDone = true;
        return op;
    }
    queue_.push_back(op);
    return op;
}

Scene& SceneManager::creationScene() const {
    return building_ ? *building_ : *active_;
}

void SceneManager::Step() {
    if (!current_) {
        if (queue_.empty()) return;
        auto op = queue_.front();
        queue_.pop_front();
        auto it = std::find_if(definitions_.begin(), definitions_.end(),
                               [&](auto& d) { return d.first == op->sceneIndex; });
        current_ = std::make_unique<Load>();
        current_->op = op;
        current_->scene = std::make_unique<Scene>(op->sceneIndex, it->second.name, false);
        return;  // building starts next frame, so the frame that asked for the load still shows
    }
    // Looked up again on each call, because a Register between frames may move the definitions in
    // memory.
    auto it = std::find_if(definitions_.begin(), definitions_.end(),
                           [&](auto& d) { return d.first == current_->op->sceneIndex; });
    const auto& steps = it->second.steps;
    if (current_->nextStep < steps.size()) {
        building_ = current_->scene.get();
        // Guard's result is not used: the load goes on to the next step whether or not this one
        // succeeded.
        Guard("scene build step", steps[current_->nextStep]);
        building_ = nullptr;
        ++current_->nextStep;
        // With three steps progress reads 0.3, 0.6 and 0.9; the rest is left for activation. A
        // scene without steps never gets here, so nothing is divided by zero.
        current_->op->progress =
            0.9f * static_cast<float>(current_->nextStep) / static_cast<float>(steps.size());
        return;
    }
    Activate();
}

void SceneManager::Activate() {
    // Taken out of current_ first, so handlers raised below see IsLoading() true only if another
    // load is queued.
    auto load = std::move(current_);
    // The old scene's destroy steps all finish before anything of the new scene wakes.
    if (active_) {
        while (!active_->roots_.empty()) {
            size_t before = active_->roots_.size();
            runtime_.DestroyImmediate(active_->roots_.back().get());
            if (active_->roots_.size() >= before) active_->roots_.pop_back();  // never spin on a stuck root
        }
    }
    runtime_.ProcessDestroys();
    active_ = std::move(load->scene);
    active_->activated_ = true;
    // The scene is already active here, so objects created during waking join it. Going by index
    // with the size read anew also copes with roots added meanwhile.
    for (size_t i = 0; i < active_->roots_.size(); ++i) runtime_.WakeTree(*active_->roots_[i]);
    load->op->progress = 1.0f;
    load->op->isDone = true;
    runtime_.events().sceneChanged.Raise();
    load->op->completed.Raise();
}

void SceneManager::UnloadAll() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        while (!scene->roots_.empty()) {
            size_t before = scene->roots_.size();
            runtime_.DestroyImmediate(scene->roots_.back().get());
            if (scene->roots_.size() >= before) scene->roots_.pop_back();
        }
    }
    // A half-built scene is dropped without being activated, and the operations still waiting are
    // never marked done.
    if (current_) current_->scene.reset();
    current_.reset();
    queue_.clear();
}

}  // namespace engine
