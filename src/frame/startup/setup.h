#pragma once

#include "engine/core/component.h"

namespace emberlore {

// The component that controls the hero on the map is one of these.
class PlayerLife {
public:
    // Of its object.
    static constexpr const char* kTag = "Player";

    virtual ~PlayerLife() = default;
    // A fraction of the hero's full life.
    virtual void SetPlayerLife(float life) = 0;
};

// Starts the level scene: the state of a new game, the outside services, the log, the frame rate and volumes.
class Setup final : public engine::Component {
public:
    static void OnNewGame();
    static void CapFramerate();
    static void SetVolume();
    // Logs the errors that the save thread has met since the last call.
    static void CheckSaveExceptions();

private:
    void Awake() override;
    void Start() override { SetVolume(); }
};

}  // namespace emberlore
