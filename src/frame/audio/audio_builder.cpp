/*
 * Assembles the audio objects of a scene from components, clips out of the sound library and
 * groups of the shared mixers. BuildAudioController creates one object with the volume component
 * and a controller for each kind of music, each with its own two sources. AddCombatSound does the
 * like for a fighter that exists already. Neither starts a clip: the music begins in the
 * controllers' own updates.
 */
#include "frame/audio/audio_builder.h"

#include "engine/audio/sound_library.h"
#include "frame/audio/audio_controller.h"
#include "frame/audio/combat_sound.h"
#include "frame/audio/game_mixers.h"
#include "frame/audio/music_controller.h"
#include "sounds/sound_paths.h"

namespace emberlore {

namespace {

engine::AudioClips MusicOf(std::string_view place) {
    return engine::Sounds().GetAll(sound_paths::MusicFolder(place));
}

engine::AudioClips AmbienceOf(std::string_view place) {
    return engine::Sounds().GetAll(sound_paths::AmbienceFolder(place));
}

// Routes the source into the group of its kind, which is how a mixer snapshot can silence it while
// it goes on playing.
engine::AudioSource* AddMusicSource(engine::GameObject& object, MusicKind kind) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->outputGroup = GameMixers::Instance().MusicGroup(kind);
    return source;
}

// Music and ambience share one group, so a snapshot blends both together. The snapshot must be
// stored here, before the caller can use TransitionTo. The playlists are still empty; the
// controller's Start fills them from the lists the caller assigns.
template <class Controller>
Controller* AddMusicController(engine::GameObject& object, MusicKind kind) {
    auto* controller = object.AddComponent<Controller>();
    controller->musicSource = AddMusicSource(object, kind);
    controller->ambienceSource = AddMusicSource(object, kind);
    controller->MusicSnapshot = GameMixers::Instance().MusicSnapshot(kind);
    return controller;
}

}  // namespace

engine::GameObject* BuildAudioController() {
    engine::GameObject* object = engine::GameObject::Create(AudioController::kTag);
    object->SetTag(AudioController::kTag);

    auto* volumes = object->AddComponent<AudioController>();
    // Only the mixers are set here; the stored volumes reach them when SetVolume is called.
    volumes->musicMixer = &GameMixers::Instance().music;
    volumes->soundsMixer = &GameMixers::Instance().sounds;

    auto* idle = AddMusicController<IdleMusicController>(*object, MusicKind::idle);
    // The entries hold references, so assigning to them fills the controller's own lists, though
    // the array itself is a copy.
    const auto areas = idle->Areas();
    for (size_t area = 0; area < areas.size(); ++area) {
        // The index ties the two tables together: kAreaResourceNames must keep the order of
        // Areas(), or an area plays another one's music.
        areas[area].music = MusicOf(kAreaResourceNames[area]);
        areas[area].ambience = AmbienceOf(kAreaResourceNames[area]);
    }
    // The mixers outlast the scene, and the last one may have been left from a merchant's stall.
    idle->TransitionTo();

    auto* combat = AddMusicController<CombatMusicController>(*object, MusicKind::combat);
    // Start copies these lists into the playlists that are played, so they have to be filled
    // before it runs.
    combat->combatMusic = MusicOf(sound_paths::kCombatPlace);
    combat->combatAmbience = AmbienceOf(sound_paths::kCombatPlace);

    auto* merchant = AddMusicController<MerchantMusicController>(*object, MusicKind::merchant);
    merchant->merchantMusic = MusicOf(sound_paths::kMerchantPlace);
    merchant->merchantAmbience = AmbienceOf(sound_paths::kMerchantPlace);
    return object;
}

CombatSound* AddCombatSound(engine::GameObject& fighter) {
    const engine::SoundLibrary& library = engine::Sounds();
    auto* sound = fighter.AddComponent<CombatSound>();
    // Both sources feed the sounds mixer, not the music one. They are set at once because
    // CombatSound uses them without a null check.
    sound->humanSounds = AddSoundSource(fighter);
    sound->weaponSounds = AddSoundSource(fighter);
    sound->dieSound = library.GetAll(sound_paths::kDie);
    sound->damageSound = library.GetAll(sound_paths::kDamage);
    sound->attackSound = library.GetAll(sound_paths::kAttack);
    sound->heavyAttackSound = library.GetAll(sound_paths::kHeavyAttack);
    sound->chargeSound = library.GetAll(sound_paths::kCharge);
    sound->swingSound = library.GetAll(sound_paths::kSwing);
    sound->hitSound = library.GetAll(sound_paths::kHit);
    sound->blockSound = library.GetAll(sound_paths::kBlock);
    sound->drinkPotSound = library.GetAll(sound_paths::kDrinkPot);
    sound->changeStateSound = library.GetAll(sound_paths::kChangeState);
    sound->counterSound = library.GetAll(sound_paths::kCounter);
    sound->stunSound = library.GetAll(sound_paths::kStun);
    sound->dodgeSound = library.GetAll(sound_paths::kDodge);
    sound->rageSound = library.GetAll(sound_paths::kRage);
    return sound;
}

}  // namespace emberlore
