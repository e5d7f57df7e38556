#pragma once

#include <string>

#include "engine/core/component.h"

namespace emberlore {

class LevelGenerator;
class SideMenu;
class SkinReplacer;

// On the game controller: the parts of the level scene that the whole game needs to reach, hidden or not.
class ReferenceScene final : public engine::Component {
public:
    // That of the running level scene, or null.
    static ReferenceScene* Instance();

    engine::WeakRef<LevelGenerator> levelGenerator;
    engine::WeakRef<engine::GameObject> levelCanvas;  // the map's; its panels open under it
    engine::WeakRef<engine::GameObject> menuCanvas;   // shown over every view
    std::string narratorTemplate;
    engine::WeakRef<SideMenu> sideMenu;
    engine::WeakRef<SkinReplacer> skinReplacer;

private:
    void Awake() override;
};

}  // namespace emberlore
