/*
 * Plays a random clip on one of two sources; the voice source stays silent for fighters not human.
 */
#include "frame/audio/combat_sound.h"

#include "frame/audio/random_clip.h"

namespace emberlore {

void CombatSound::PlayVoice(const engine::AudioClips& clips) {
    if (isHuman) humanSounds->PlayOneShot(RandomClip(clips));
}

void CombatSound::PlayWeapon(const engine::AudioClips& clips) {
    weaponSounds->PlayOneShot(RandomClip(clips));
}

}  // namespace emberlore
