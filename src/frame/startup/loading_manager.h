#pragma once

#include <string>

#include "engine/core/component.h"
#include "frame/startup/loading_screen.h"
#include "frame/startup/scene_index.h"

namespace emberlore {

// Changes the engine scene behind a loading screen. Every scene has one.
class LoadingManager final : public engine::Component {
public:
    // Returns at once. A load asked for while another runs waits its turn. isStart picks the title picture.
    void LoadScene(SceneIndex sceneIndex, bool isStart);

    // Ends when the frame time has become steady, so that the first stutters of a scene are not seen.
    static engine::Routine WaitForFramerateStabilize();

    std::string loadingScreenTemplate = LoadingScreen::kTemplate;

private:
    static engine::Routine LoadSceneAsync(LoadingScreen& screen, SceneIndex sceneIndex);
};

}  // namespace emberlore
