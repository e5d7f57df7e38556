#pragma once

namespace emberlore {

// Makes every clip of sound_paths.h known to the sound library. No samples are made yet.
void RegisterSounds();

namespace sounds {

void RegisterInterfaceSounds();
void RegisterMapSounds();
void RegisterRewardSounds();
void RegisterCombatSounds();
void RegisterAmbience();
void RegisterMusic();

}  // namespace sounds

}  // namespace emberlore
