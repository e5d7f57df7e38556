/*
 * Checks volumes, playlists, music transitions, fighter sounds and fades in simulated time.
 * GameAudioTest builds a complete audio controller for each test and records what is played in
 * sounds_, while FadeTest needs just one source with a fade component. Time passes only when a
 * test steps the engine, so a check can fall a tenth of a second before or after a clip ends.
 * Stored preferences have to be written before the call or the step that reads them.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/audio/sound_library.h"
#include "frame/audio/audio_builder.h"
#include "frame/audio/audio_controller.h"
#include "frame/audio/audio_fade_in_out.h"
#include "frame/audio/combat_sound.h"
#include "frame/audio/game_mixers.h"
#include "frame/audio/music_controller.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "sounds/sound_paths.h"
#include "support/game_test.h"
#include "support/sound_capture.h"

namespace emberlore {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class GameAudioTest : public testing_support::GameTest {
protected:
    // Runs at the end of each test here, while the base class's log is still alive, so a logged
    // error fails a test whose own checks all passed.
    ~GameAudioTest() override { EXPECT_EQ(logs_.Count(engine::LogType::Error), 0); }

    template <class T>
    static T& Controller() {
        // The lookup by tag is repeated on every call, so it also finds the controllers of an
        // audio object that was rebuilt in the middle of a test, when audio_ no longer points to a
        // live one.
        return *GameObject::FindWithTag("AudioController")->GetComponent<T>();
    }
    // Of the idle, the combat and the merchant music.
    static std::vector<float> MusicGains() {
        return {Controller<IdleMusicController>().musicSource->outputGroup.Gain(),
                Controller<CombatMusicController>().musicSource->outputGroup.Gain(),
                Controller<MerchantMusicController>().ambienceSource->outputGroup.Gain()};
    }

    GameObject* audio_ = BuildAudioController();
    // The capture is created after the audio object but still hears the first clips, because these
    // start during a later Step.
    testing_support::SoundCapture sounds_;
};

TEST_F(GameAudioTest, StoredVolumesBecomeDecibels) {
    // The sounds get 20 times the natural logarithm of the volume and the music 5 less, with a
    // floor of -80. For 0.5 that is 20 * -0.693 = -13.863 and -18.863. At exp(-3.8) the sounds are
    // at -76 while the music, at -81, is already held at the floor. Zero and negative volumes,
    // which have no logarithm, give the floor too, and 40 counts as 1.
    const struct {
        float volume, music, sounds;
    } cases[] = {
        {1.0f, -5.0f, 0.0f},
        {0.5f, -18.863f, -13.863f},
        {std::exp(-3.7f), -79.0f, -74.0f},
        {std::exp(-3.8f), -80.0f, -76.0f},
        {std::exp(-4.1f), -80.0f, -80.0f},
        {0.0f, -80.0f, -80.0f},
        {-1.0f, -80.0f, -80.0f},
        {40.0f, -5.0f, 0.0f},
    };
    AudioController& controller = Controller<AudioController>();
    for (const auto& c : cases) {
        prefs::kVolumeMusic.Set(c.volume);
        prefs::kVolumeSounds.Set(c.volume);
        controller.SetVolume();
        EXPECT_NEAR(controller.musicMixer->GetFloat("volumeMusic"), c.music, 0.001f) << c.volume;
        EXPECT_NEAR(controller.soundsMixer->GetFloat("volumeSounds"), c.sounds, 0.001f) << c.volume;
    }
}

TEST_F(GameAudioTest, MutingTheMusicLeavesTheSounds) {
    prefs::kVolumeMusic.Set(0.0f);
    prefs::kVolumeSounds.Set(1.0f);
    Controller<AudioController>().SetVolume();
    // The floor of -80 dB has to come out as a gain of exactly 0; converted as an ordinary level
    // it would be 0.0001.
    EXPECT_THAT(MusicGains(), ElementsAre(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(AddSoundSource(*audio_)->outputGroup.Gain(), 1.0f);
}

TEST_F(GameAudioTest, EveryControllerPlaysAndTheIdleOnePlaysTheStoredArea) {
    // Has to be stored before the first Step, in which the idle controller picks the lists of its
    // area.
    prefs::kActualLevel.Set(static_cast<int>(MapLevel::swamp));
    Step(2);
    EXPECT_THAT(sounds_.Played(),
                ElementsAre(StartsWith("Sounds/Music/Swamp/"), StartsWith("Sounds/Ambience/Swamp/"),
                            StartsWith("Sounds/Music/Combat/"), StartsWith("Sounds/Ambience/Combat/"),
                            StartsWith("Sounds/Music/Merchant/"), StartsWith("Sounds/Ambience/Merchant/")));

    IdleMusicController& idle = Controller<IdleMusicController>();
    // These two values lie just below and just above the valid areas. Selecting them must leave
    // the swamp lists in place.
    for (const int noArea : {-1, kAreaCount}) idle.Select(noArea);
    EXPECT_EQ(idle.music, idle.swampMusic);
    EXPECT_EQ(idle.ambience, idle.swampAmbience);
}

TEST_F(GameAudioTest, APlaylistGoesOnWhenAClipEndsAndDrawsFromAllOfItsClips) {
    IdleMusicController& idle = Controller<IdleMusicController>();
    // An empty list must leave its source silent without stopping the music, which the last check
    // of this test confirms.
    idle.valeAmbience.clear();
    Step();
    // Stops 0.1 s before the clip ends, so the count is still 1. The next 0.2 s cross the end and
    // start the second clip.
    engine().Step(idle.musicSource->clip->length - 0.1);
    EXPECT_EQ(sounds_.Played(idle.musicSource).size(), 1u);
    engine().Step(0.2);
    EXPECT_EQ(sounds_.Played(idle.musicSource).size(), 2u);

    // The length is read anew in each round because the clip may have changed.
    for (int i = 0; i < 60; ++i) engine().Step(idle.musicSource->clip->length + 0.1);
    const std::vector<std::string> played = sounds_.Played(idle.musicSource);
    // The set drops repeats, so its size matches the list's once every clip has been played. This
    // relies on the list holding no clip twice.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), idle.valeMusic.size());
    EXPECT_THAT(sounds_.Played(idle.ambienceSource), IsEmpty());
}

TEST_F(GameAudioTest, OneKindOfMusicIsHeardAtATimeAndANewLevelSceneReturnsToTheArea) {
    EXPECT_THAT(MusicGains(), ElementsAre(1.0f, 0.0f, 0.0f));
    Controller<CombatMusicController>().TransitionTo();
    // Halfway through a transition of one second both gains are 0.5. The merchant transition then
    // starts from this mixture and must bring both of the others down to 0.
    engine().Step(0.5);
    EXPECT_THAT(MusicGains(), ElementsAre(0.5f, 0.5f, 0.0f));
    Controller<MerchantMusicController>().TransitionTo();
    engine().Step(1.0);
    EXPECT_THAT(MusicGains(), ElementsAre(0.0f, 0.0f, 1.0f));

    // The merchant music is at full gain when the audio object is replaced. One second is enough
    // for the new one to fade back to the area's music. From here on audio_ must not be used.
    GameObject::Destroy(audio_);
    BuildAudioController();
    engine().Step(1.0);
    EXPECT_THAT(MusicGains(), ElementsAre(1.0f, 0.0f, 0.0f));
}

TEST_F(GameAudioTest, AFighterPlaysEachListOnItsSourceAndOnlyHumansHaveAVoice) {
    // voice marks the sounds that come from humanSounds and need isHuman; the others come from
    // weaponSounds for any fighter. Member pointers let one loop call all the play methods.
    const struct {
        void (CombatSound::*play)();
        std::string_view folder;
        bool voice;
    } cases[] = {
        {&CombatSound::PlayDieSound, sound_paths::kDie, true},
        {&CombatSound::PlayDamageSound, sound_paths::kDamage, true},
        {&CombatSound::PlayAttackSound, sound_paths::kAttack, true},
        {&CombatSound::PlayHeavyAttackSound, sound_paths::kHeavyAttack, true},
        {&CombatSound::PlayChargeSound, sound_paths::kCharge, true},
        {&CombatSound::PlaySwingSound, sound_paths::kSwing, false},
        {&CombatSound::PlayHitSound, sound_paths::kHit, false},
        {&CombatSound::PlayBlockSound, sound_paths::kBlock, false},
        {&CombatSound::PlayDrinkPotSound, sound_paths::kDrinkPot, false},
        {&CombatSound::PlayChangeStateSound, sound_paths::kChangeState, false},
        {&CombatSound::PlayCounterSound, sound_paths::kCounter, false},
        {&CombatSound::PlayStunSound, sound_paths::kStun, false},
        {&CombatSound::PlayDodgeSound, sound_paths::kDodge, false},
        {&CombatSound::PlayRageSound, sound_paths::kRage, false},
    };
    CombatSound& fighter = *AddCombatSound(*GameObject::Create("Fighter"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        sounds_.Clear();
        fighter.isHuman = true;
        (fighter.*c.play)();
        // The slash keeps a folder whose name merely begins the same way from matching.
        EXPECT_THAT(sounds_.Played(c.voice ? fighter.humanSounds : fighter.weaponSounds),
                    ElementsAre(StartsWith(std::string(c.folder) + '/')));
        sounds_.Clear();
        fighter.isHuman = false;
        (fighter.*c.play)();
        // Without a human the voice sounds must play nothing, while the weapon sounds must still
        // be heard.
        EXPECT_EQ(sounds_.Played().empty(), c.voice);
    }

    sounds_.Clear();
    fighter.hitSound.clear();
    fighter.PlayHitSound();
    EXPECT_THAT(sounds_.Played(), IsEmpty());
}

TEST_F(GameAudioTest, ASingleSoundCutsOffTheOneBefore) {
    GameObject* controller = GameObject::Create(kGameController);
    controller->SetTag(kGameController);
    // PlaySingleSound is given just a clip, so it is the tag that leads it to this source.
    const engine::AudioSource* source = AddSoundSource(*controller);
    const engine::AudioClipPtr click = engine::Sounds().Get(sound_paths::kShortClick);
    Utility::PlaySingleSound(engine::Sounds().Get(sound_paths::kLevelUp));
    Utility::PlaySingleSound(click);
    EXPECT_TRUE(source->isPlaying());
    // Once the short click is over the source must be idle. This shows that the first sound was
    // cut off, provided that its clip is the longer one.
    StepSeconds(click->length + 0.1);
    EXPECT_FALSE(source->isPlaying());
}

class FadeTest : public testing_support::EngineTest {
protected:
    // The order of these members matters: the source and the fade are added to object_, which must
    // be initialized first.
    GameObject* object_ = GameObject::Create("Bonfire");
    engine::AudioSource* source_ = AddSoundSource(*object_);
    AudioFadeInOut* fade_ = object_->AddComponent<AudioFadeInOut>();
};

TEST_F(FadeTest, RisesHoldsFallsAndCanBeStartedAgain) {
    // The second round shows that a finished fade has disabled itself and can be started again.
    for (int round = 0; round < 2; ++round) {
        StepSeconds(1.0);
        EXPECT_FALSE(fade_->enabled());
        fade_->InitFading(9.0f, 2.0f, 4.0f);
        // One value for each second of a fade of 9 s: up by 0.5 a second for 2 s, level until
        // second 5, then down by 0.25 a second for 4 s, reaching 0 at second 9.
        for (const float volume : {0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}) {
            StepSeconds(1.0);
            EXPECT_NEAR(source_->volume, volume, 0.01f) << "at " << engine::Time::time();
        }
    }
}

TEST_F(FadeTest, FadesThatDoNotFitAreRefused) {
    // The first is refused because 3 + 3 exceeds 5, the other two because a single fade already
    // takes up the whole duration. A refused fade leaves the volume alone.
    fade_->InitFading(5.0f, 3.0f, 3.0f);
    fade_->InitFading(5.0f, 5.0f, 0.0f);
    fade_->InitFading(5.0f, 0.0f, 5.0f);
    StepSeconds(1.0);
    EXPECT_EQ(source_->volume, 1.0f);

    // 2 + 3 fills the duration exactly and is accepted, so the count of messages stays at 3.
    fade_->InitFading(5.0f, 2.0f, 3.0f);
    EXPECT_EQ(logs_.Count(engine::LogType::Log,
                          "Error: fadein and fadeout is in Total or seperately longer than duration!"),
              3);
}

}  // namespace
}  // namespace emberlore
