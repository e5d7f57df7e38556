#pragma once

#include "frame/startup/loading_manager.h"

namespace emberlore {

// All that the first scene does: it leaves for the level scene, behind the title picture.
class StartScene final : public engine::Component {
private:
    void Awake() override { GetComponent<LoadingManager>()->LoadScene(SceneIndex::level, true); }
};

}  // namespace emberlore
