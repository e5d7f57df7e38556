#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Builder functions for views, panels and prefabs, registered under resource paths ("Scenes/Character",
// "Prefabs/LoadingDialog"). A builder makes the object under the given parent; its components wake only
// once the whole tree is built, so a builder may set fields before Awake sees them.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    // The running engine's templates.
    static TemplateRegistry& Current();

    void Register(std::string path, Builder builder);
    bool Exists(std::string_view path) const;
    std::vector<std::string> Paths() const;

    // A new object named name (the template's last path segment when empty) under parent (a root when
    // null), built by the template; null, with an error logged, when the path is unknown.
    GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr, std::string name = {});

    // A request that is done in a later frame (templates are built in code, so it needs no real loading,
    // but callers are written against a request that finishes later).
    struct Request {
        std::string path;
        bool isDone = false;
        bool exists = false;
    };
    std::shared_ptr<Request> LoadAsync(std::string path);
    void Step();

private:
    std::map<std::string, Builder, std::less<>> builders_;
    std::vector<std::shared_ptr<Request>> pending_;
};

}  // namespace engine
