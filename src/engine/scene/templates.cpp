/*
 * Keeps builder functions by path and runs them to make objects. Instantiate creates an empty
 * root, lets the builder fill it, and holds back waking until the tree is complete. Asynchronous
 * requests load nothing: they are collected and all marked done by the next Step.
 */
#include "engine/scene/templates.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

TemplateRegistry& TemplateRegistry::Current() {
    return Service<TemplateRegistry>();
}

void TemplateRegistry::Register(std::string path, Builder builder) {
    builders_[std::move(path)] = std::move(builder);
}

bool TemplateRegistry::Exists(std::string_view path) const {
    // The map's transparent comparison lets a string_view be looked up without making a string.
    return builders_.find(path) != builders_.end();
}

std::vector<std::string> TemplateRegistry::Paths() const {
    std::vector<std::string> out;
    for (auto& [path, builder] : builders_) out.push_back(path);
    return out;
}

GameObject* TemplateRegistry::Instantiate(std::string_view path, GameObject* parent, std::string name) {
    auto it = builders_.find(path);
    if (it == builders_.end()) {
        Log::Error("Template not found: " + std::string(path));
        return nullptr;
    }
    if (name.empty()) {
        auto slash = path.rfind('/');
        // "Prefabs/LoadingDialog" gives the name "LoadingDialog"; a path without a slash is used
        // whole.
        name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    }
    // Must come before Create, so that the root and all the builder adds fall within the batch.
    const Runtime::WakeBatch batch(Runtime::Current());
    GameObject* root = GameObject::Create(std::move(name), parent);
    // The builder may destroy its own root. The weak reference notices, so a failed build does not
    // destroy it a second time.
    WeakRef<GameObject> ref(root);
    if (!Guard("template builder " + std::string(path), [&] { it->second(*root); })) {
        if (ref) GameObject::Destroy(root);
    }
    return ref.get();
}

std::shared_ptr<TemplateRegistry::Request> TemplateRegistry::LoadAsync(std::string path) {
    auto request = std::make_shared<Request>();
    // Settled at the time of the request; a template registered before the next Step does not
    // change it.
    request->exists = Exists(path);
    request->path = std::move(path);
    pending_.push_back(request);
    return request;
}

void TemplateRegistry::Step() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& r : pending) r->isDone = true;
}

}  // namespace engine
