#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: its root objects. Objects of a scene that is still loading do not wake until it is
// activated.
class Scene {
public:
    Scene(int buildIndex, std::string name, bool activated);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }
    bool activated() const { return activated_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class SceneManager;
    int buildIndex_;
    std::string name_;
    bool activated_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The scenes that objects live in, as the objects see them; the scene manager keeps them.
class SceneSet {
public:
    virtual Scene* activeScene() const = 0;
    virtual Scene& persistentScene() const = 0;
    // Where objects created without a parent go right now.
    virtual Scene& creationScene() const = 0;

protected:
    ~SceneSet() = default;
};

}  // namespace engine
