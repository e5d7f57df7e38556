#pragma once

namespace engine {
class GameObject;
}

namespace emberlore {

class CombatSound;

// The level scene's object tagged "AudioController", with the volumes and the three music controllers.
engine::GameObject* BuildAudioController();

// Gives a fighter its sounds and the two sources they play on.
CombatSound* AddCombatSound(engine::GameObject& fighter);

}  // namespace emberlore
