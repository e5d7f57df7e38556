/*
 * Checks sound from the AudioSource down to the mixed samples. Most source tests use only clip
 * lengths and advance the engine, so no audio hardware takes part; one swaps in a backend that
 * hands the voice over for inspection. The VoiceMixer tests skip the engine and compare small
 * buffers sample by sample. The device tests choose an SDL driver through the environment before
 * opening the backend, and there playback runs beside the frames, so they wait for silence instead
 * of counting steps.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/voice_mixer.h"
#include "support/engine_test.h"
#include "support/sound_capture.h"

namespace engine {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Has no recipe: the null backend must never ask for samples.
AudioClipPtr Clip(std::string path, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(path), length});
}

class AudioTest : public testing_support::EngineTest {
protected:
    AudioSource* source_ = GameObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayReplacesItsClipWhileOneShotsOverlap) {
    // Has to exist before the first Play in order to list all of the clips.
    testing_support::SoundCapture capture;
    source_->clip = Clip("long", 9.0f);
    source_->Play();
    source_->PlayOneShot(Clip("shot", 2.0f));
    source_->PlayOneShot(nullptr);
    source_->clip = Clip("short", 1.0f);
    source_->Play();
    EXPECT_THAT(capture.Played(source_), ElementsAre("long", "shot", "short"));

    // The replaced "long" would run for 9 s and "short" is over after 1 s, so only the one-shot of
    // 2 s can still be sounding at 1.9 s. Silence at 2.1 s proves that "long" was really stopped.
    StepSeconds(1.9);
    EXPECT_TRUE(source_->isPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, ALoopPlaysForAsLongAsItsObjectIsActive) {
    source_->clip = Clip("fire", 0.5f);
    source_->loop = true;
    source_->playOnEnable = true;
    source_->gameObject().SetActive(false);
    // Playing on an inactive object does nothing; the sound heard later comes from playOnEnable.
    source_->Play();
    EXPECT_FALSE(source_->isPlaying());

    source_->gameObject().SetActive(true);
    StepSeconds(2.0);
    EXPECT_TRUE(source_->isPlaying());
    source_->gameObject().SetActive(false);
    // Deactivating stops the loop at once, without waiting for a frame.
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, ClipsRunInRealTimeButWaitWhileTheAppIsInTheBackground) {
    Time::SetTimeScale(0.0f);
    source_->PlayOneShot(Clip("shot", 1.0f));
    engine().NotifyPause(true);
    // Twice the clip's length passes while paused and must not count. The same step after resuming
    // ends the clip, although the time scale is still 0.
    engine().Step(2.0);
    EXPECT_TRUE(source_->isPlaying());
    engine().NotifyPause(false);
    engine().Step(2.0);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_F(AudioTest, SnapshotsBlendOverTimeFromWhatIsHeard) {
    AudioMixer mixer("volume", {1.0f, 0.0f});
    const auto gains = [&] { return std::vector{mixer.Group(0).Gain(), mixer.Group(1).Gain()}; };

    AudioMixerSnapshot{&mixer, {0.0f, 1.0f}}.TransitionTo(2.0f);
    // Three quarters of the 2 s blend: the first group falls from 1 to 0.25, the second rises to
    // 0.75.
    engine().Step(1.5);
    EXPECT_THAT(gains(), ElementsAre(0.25f, 0.75f));

    AudioMixerSnapshot{&mixer, {1.0f, 0.0f}}.TransitionTo(1.0f);
    // The new blend starts from the 0.25 and 0.75 reached so far, not from the first snapshot's
    // targets. Halfway to 1 and 0 that gives 0.625 and 0.375.
    engine().Step(0.5);
    EXPECT_THAT(gains(), ElementsAre(0.625f, 0.375f));
    // Far past the end of the blend, the gains must rest on their targets and not run beyond them.
    engine().Step(5.0);
    EXPECT_THAT(gains(), ElementsAre(1.0f, 0.0f));

    // A snapshot needs one gain for each of the mixer's groups; here one is given for two.
    EXPECT_THROW((AudioMixerSnapshot{&mixer, {1.0f}}.TransitionTo(1.0f)), std::invalid_argument);
    EXPECT_THROW(mixer.SetFloat("pitch", 0.0f), std::invalid_argument);
}

// Gives the test the voice that was played last. Advance does nothing, so a voice here never ends
// by running out of time, and a stop must come from the source. The reference has to stay valid
// for as long as something may be played.
struct LastVoiceBackend : AudioBackend {
    explicit LastVoiceBackend(VoicePtr& voice) : last(voice) {}
    void Play(VoicePtr voice) override { last = voice; }
    void Advance(double) override {}
    void SetPaused(bool) override {}
    VoicePtr& last;
};

TEST_F(AudioTest, APlayingVoiceFollowsItsSourceAndMixerAndEndsWithTheSource) {
    VoicePtr voice;
    Audio().SetBackend(std::make_unique<LastVoiceBackend>(voice));
    AudioMixer mixer("volume");
    mixer.SetFloat("volume", -20.0f);
    source_->outputGroup = mixer.Group(0);
    source_->PlayOneShot(Clip("shot", 1.0f));
    // -20 dB is a factor of 10^(-20/20) = 0.1, and it is already applied when the voice starts,
    // before any step.
    EXPECT_FLOAT_EQ(voice->gain, 0.1f);

    source_->volume = 0.5f;
    Step();
    EXPECT_FLOAT_EQ(voice->gain, 0.05f);
    mixer.SetFloat("volume", AudioMixer::kSilenceDecibels);
    Step();
    // The silence level must give exactly 0, not merely a very small factor.
    EXPECT_EQ(voice->gain, 0.0f);

    GameObject::Destroy(source_);
    Step();
    EXPECT_FALSE(voice->playing);
}

TEST_F(AudioTest, TheLibraryServesClipsAndWholeFoldersAndReportsWhatIsMissing) {
    // Registered out of order, but the folder comes back sorted. HitHard shares the first letters
    // with Hit and must not be taken for part of that folder.
    for (const char* path : {"Hit/2", "Hit/1", "HitHard/1"}) Sounds().Register({path, 1.0f});
    EXPECT_THAT(Sounds().GetAll("Hit"), ElementsAre(Sounds().Get("Hit/1"), Sounds().Get("Hit/2")));
    EXPECT_THROW(Sounds().Register({"Hit/1", 1.0f}), std::logic_error);

    EXPECT_EQ(Sounds().Get("Miss"), nullptr);
    EXPECT_TRUE(Sounds().GetAll("Miss").empty());
    // Get and GetAll each report the missing name once.
    EXPECT_EQ(logs_.Count(LogType::Error, "Miss"), 2);
}

class VoiceMixerTest : public ::testing::Test {
protected:
    VoicePtr Add(const std::vector<float>& samples, bool loop = false) {
        auto voice = std::make_shared<Voice>();
        voice->loop = loop;
        mixer_.Add(voice, std::make_shared<Pcm>(ToPcm(samples)));
        return voice;
    }
    std::vector<float> Mix() {
        // Filled with a value no test expects, so a sample that Mix fails to overwrite is noticed.
        std::vector<float> buffer(4, 9.0f);
        mixer_.Mix(buffer);
        return buffer;
    }
    static auto Is(std::vector<float> samples) { return Pointwise(FloatNear(0.001f), samples); }

    VoiceMixer mixer_;
};

TEST_F(VoiceMixerTest, SumsVoicesEndsThemAndWrapsLoopsWithoutAGap) {
    const VoicePtr once = Add({0.4f, 0.4f});
    // A loop without samples can never move forward, so the mixer has to end it instead of
    // wrapping forever.
    const VoicePtr empty = Add({}, true);
    const VoicePtr loop = Add({0.1f, 0.2f, 0.3f}, true);
    // The third sample is the loop alone, as the other voice has ended, and the fourth is the
    // loop's first sample again. The next buffer goes on from its second.
    EXPECT_THAT(Mix(), Is({0.5f, 0.6f, 0.3f, 0.1f}));
    EXPECT_THAT(Mix(), Is({0.2f, 0.3f, 0.1f, 0.2f}));
    EXPECT_FALSE(once->playing);
    EXPECT_FALSE(empty->playing);
    EXPECT_TRUE(loop->playing);
}

TEST_F(VoiceMixerTest, GainChangesAndStopsAreRamped) {
    const VoicePtr voice = Add({0.8f}, true);
    voice->gain = 0.5f;
    // The change is spread over the four samples: gains 0.875, 0.75, 0.625 and 0.5 times 0.8. A
    // sudden jump would be heard as a click.
    EXPECT_THAT(Mix(), Is({0.7f, 0.6f, 0.5f, 0.4f}));
    voice->playing = false;
    // A stopped voice is still mixed for one more buffer, going from gain 0.5 down to 0, and only
    // then falls silent.
    EXPECT_THAT(Mix(), Is({0.3f, 0.2f, 0.1f, 0.0f}));
    EXPECT_THAT(Mix(), Each(0.0f));
}

TEST_F(VoiceMixerTest, ManyLoudVoicesStayWithinFullScale) {
    for (int i = 0; i < 8; ++i) Add({0.9f, -0.9f}, true);
    // Eight voices add up to 7.2 and -7.2, which have to come out at full scale with their signs
    // kept.
    EXPECT_THAT(Mix(), Is({1.0f, -1.0f, 1.0f, -1.0f}));
}

class AudioDeviceTest : public AudioTest {
protected:
    // The variable belongs to the whole process and would otherwise choose the driver for later
    // tests as well.
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void OpenDriver(const char* name) {
        // SDL reads this when audio is opened, so it must be set before the backend is made.
        setenv("SDL_AUDIODRIVER", name, 1);
        Audio().SetBackend(SdlAudioBackend::OpenOrNullBackend());
    }
    void StepUntilSilent() {
        // The device consumes samples in its own time, so the number of frames needed is not known
        // beforehand.
        while (source_->isPlaying()) {
            Step();
            std::this_thread::yield();
        }
    }
};

TEST_F(AudioDeviceTest, WithoutADeviceTheGamePlaysOnInSilence) {
    OpenDriver("none-such");
    source_->PlayOneShot(Clip("shot", 0.5f));
    // The silent replacement still has to keep time, or game code waiting for the clip's end would
    // hang.
    StepSeconds(0.6);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(logs_.Count(LogType::Log, "No audio device"), 1);
}

TEST_F(AudioDeviceTest, FramesGoOnWhileAClipIsMadeAndEvenABrokenOneIsMadeOnlyOnce) {
    OpenDriver("dummy");
    std::promise<void> release;
    // The future is shared so that the lambda can be copied into the clip. The return type is
    // spelled out because a body that only throws would be deduced as void.
    const auto broken = [released = release.get_future().share()]() -> std::vector<float> {
        released.wait();
        throw std::runtime_error("out of tune");
    };
    source_->clip = std::make_shared<AudioClip>(AudioClip{"broken", 0.01f, broken});
    source_->Play();
    // A hundred times the clip's length passes while its recipe is still blocked. The steps must
    // return all the same, and the clip counts as playing until its samples are settled.
    StepSeconds(1.0);
    EXPECT_TRUE(source_->isPlaying());

    release.set_value();
    StepUntilSilent();
    // The failure has to be remembered: a second run of the recipe would log the exception again.
    source_->Play();
    StepUntilSilent();
    EXPECT_EQ(logs_.Count(LogType::Exception, "out of tune"), 1);
}

}  // namespace
}  // namespace engine
