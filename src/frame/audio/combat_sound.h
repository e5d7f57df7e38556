/*
 * Offers one call for each event of a fight and pairs it with a clip list and a source. The calls
 * differ only in their list and in whether they go through PlayVoice, which checks isHuman, or
 * PlayWeapon, which does not.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace emberlore {

// A fighter's sounds. Each operation plays one clip of its list, drawn at random.
class CombatSound final : public engine::Component {
public:
    void PlayDieSound() { PlayVoice(dieSound); }
    void PlayDamageSound() { PlayVoice(damageSound); }
    void PlayAttackSound() { PlayVoice(attackSound); }
    void PlayHeavyAttackSound() { PlayVoice(heavyAttackSound); }
    void PlayChargeSound() { PlayVoice(chargeSound); }

    // From here on the sounds are heard from every fighter, drinking and stun included.
    void PlaySwingSound() { PlayWeapon(swingSound); }
    void PlayHitSound() { PlayWeapon(hitSound); }
    void PlayBlockSound() { PlayWeapon(blockSound); }
    void PlayDrinkPotSound() { PlayWeapon(drinkPotSound); }
    void PlayChangeStateSound() { PlayWeapon(changeStateSound); }
    void PlayCounterSound() { PlayWeapon(counterSound); }
    void PlayStunSound() { PlayWeapon(stunSound); }
    void PlayDodgeSound() { PlayWeapon(dodgeSound); }
    void PlayRageSound() { PlayWeapon(rageSound); }

    // Both must be set before the first sound is played; the component does not own them.
    engine::AudioSource* humanSounds = nullptr;
    engine::AudioSource* weaponSounds = nullptr;
    bool isHuman = true;  // other fighters have no voice

    // An empty list is allowed: the draw then gives null and nothing is heard.
    engine::AudioClips dieSound;
    engine::AudioClips damageSound;
    engine::AudioClips attackSound;
    engine::AudioClips heavyAttackSound;
    engine::AudioClips chargeSound;

    engine::AudioClips swingSound;
    engine::AudioClips hitSound;
    engine::AudioClips blockSound;
    engine::AudioClips drinkPotSound;
    engine::AudioClips changeStateSound;
    engine::AudioClips counterSound;
    engine::AudioClips stunSound;
    engine::AudioClips dodgeSound;
    engine::AudioClips rageSound;

private:
    void PlayVoice(const engine::AudioClips& clips);
    void PlayWeapon(const engine::AudioClips& clips);
};

}  // namespace emberlore
