#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace emberlore {

class Taskmanager;

// The click-through introduction to task mode, over every view. Each press shows the next step panel; some
// steps work the task view on the way.
class Tutorial final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/TaskTutorial";
    static constexpr int kSteps = 17;
    static void Build(engine::GameObject& root);

    // In task mode, while the tutorial was not finished and none is open: opens it over every view.
    static void TryOpen();

    int state = 0;
    engine::AudioClipPtr nextSound;
    engine::WeakRef<engine::GameObject> tutorialStepsPanel;
    engine::WeakRef<engine::GameObject> gameController;
    engine::WeakRef<Taskmanager> taskManager;

private:
    void Start() override;
    void Update() override;

    void PerformStep(int step);
    void ShowPanel(int index, bool shown);
    void PointArrows(engine::GameObject& panel);
    Taskmanager* FindTaskManager();

    long long openedFrame_ = -1;
};

}  // namespace emberlore
