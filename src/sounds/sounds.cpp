/*
 * Registers the game's clips by calling one function for each kind of sound.
 */
#include "sounds/sounds.h"

namespace emberlore {

void RegisterSounds() {
    sounds::RegisterInterfaceSounds();
    sounds::RegisterMapSounds();
    sounds::RegisterRewardSounds();
    sounds::RegisterCombatSounds();
    sounds::RegisterAmbience();
    sounds::RegisterMusic();
}

}  // namespace emberlore
