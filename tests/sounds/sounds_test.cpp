/*
 * Synthesises the game's sound clips and measures them, then plays a short tune on a plain
 * instrument and checks the pitch heard at given times. The clips are fetched folder by folder
 * from the sound library, with one parameterised test per folder. The tune tests need no library:
 * they perform a written melody onto a track and read the samples.
 */
#include "engine/audio/sound_library.h"
#include "shared/map_level.h"
#include "sounds/instruments.h"
#include "sounds/levels.h"
#include "sounds/sound_paths.h"
#include "sounds/tune.h"
#include "support/game_test.h"

namespace emberlore::sounds {
namespace {

// The length is asserted first, because a wrong size ends the check before the first and last
// samples are read. A NaN level fails the loudness check, as comparisons with NaN are false.
void ExpectClean(const engine::AudioClip& clip) {
    SCOPED_TRACE(clip.path);
    const std::vector<float> samples = clip.synthesise();
    ASSERT_EQ(samples.size(), engine::SampleCount(clip.length));
    const Levels levels = MeasureLevels(samples);
    EXPECT_LT(levels.peak, 0.95f) << "clips";
    EXPECT_GT(levels.rms, 0.01f) << "is silent or not a number";
    EXPECT_NEAR(levels.offset, 0.0f, 0.002f) << "has an offset";
    EXPECT_NEAR(samples.front(), 0.0f, 0.001f) << "starts with a click";
    EXPECT_NEAR(samples.back(), 0.0f, 0.001f) << "ends with a click";
}

// Each place contributes a music and an ambience folder. The areas come from the shared list of
// names, so a new area is checked without a change here.
std::vector<std::string> Folders() {
    std::vector<std::string> folders = {"Sounds/Interface", "Sounds/Map", "Sounds/Reward", "Sounds/Combat"};
    std::vector<std::string_view> places = {sound_paths::kCombatPlace, sound_paths::kMerchantPlace};
    for (const std::string_view area : kAreaResourceNames) places.push_back(area);
    for (const std::string_view place : places) {
        folders.push_back(sound_paths::MusicFolder(place));
        folders.push_back(sound_paths::AmbienceFolder(place));
    }
    return folders;
}

// One test for each folder, so that the long clips are made side by side.
class SoundFolderTest : public testing_support::GameTest,
                        public ::testing::WithParamInterface<std::string> {};

TEST_P(SoundFolderTest, ClipsAreAudibleAndClean) {
    const engine::AudioClips clips = engine::Sounds().GetAll(GetParam());
    // A folder name that matches nothing would otherwise pass with no clip checked.
    EXPECT_FALSE(clips.empty());
    for (const engine::AudioClipPtr& clip : clips) ExpectClean(*clip);
}

INSTANTIATE_TEST_SUITE_P(Game, SoundFolderTest, ::testing::ValuesIn(Folders()));

using SoundVariantTest = testing_support::GameTest;

TEST_F(SoundVariantTest, VariantsDifferFromEachOtherButNotFromRunToRun) {
    for (const std::string_view folder : {sound_paths::kQuestTargets, sound_paths::kHit}) {
        const engine::AudioClips clips = engine::Sounds().GetAll(folder);
        // The same clip made twice must match sample for sample, so synthesis may not depend on
        // unseeded chance. The loop below compares each clip with the next and the last with the
        // first, which needs at least two clips in the folder.
        EXPECT_TRUE(clips[0]->synthesise() == clips[0]->synthesise()) << folder;
        for (size_t i = 0; i < clips.size(); ++i)
            EXPECT_FALSE(clips[i]->synthesise() == clips[(i + 1) % clips.size()]->synthesise()) << folder;
    }
}

// A second a bar, in A minor, with nothing but the melody.
constexpr Tune kSolo = {.tonic = 69,
                        .mode = {0, 2, 3, 5, 7, 8, 10},
                        .quartersPerMinute = 60,
                        .chords = "111",
                        .melody = "1- a. xz",
                        .accompanist = Harp,
                        .figure = "..",
                        .bass = "..",
                        .hall = 0.0f};

std::vector<float> PlayOnASine(const Tune& tune) {
    Track track(LengthOf(tune), 1);
    Perform(track, tune, [] { return Instrument{}; });
    // Finish is called on an rvalue, so the track is not used again after this.
    return std::move(track).Finish(0.9f);
}

// By the upward zero crossings within a quarter of a second.
float HzAt(const std::vector<float>& samples, double time) {
    // A crossing has to climb past this small level, so that faint residue during a rest is not
    // counted as a tone.
    constexpr float kAboveRest = 0.01f;
    int crossings = 0;
    for (size_t i = engine::SampleCount(time); i < engine::SampleCount(time + 0.25); ++i)
        crossings += samples[i] < kAboveRest && samples[i + 1] >= kAboveRest;
    // A quarter of a second times four gives Hz in steps of 4: 440 Hz makes 110 crossings, while
    // 329.6 Hz makes 82 or 83 and reads as 328 or 332. This is why the test below allows a
    // difference of 4.
    return 4.0f * static_cast<float>(crossings);
}

// Each sign lasts half a second. The 1 is the tonic at 440 Hz and the hyphen holds it, a is the
// tenth step of the scale at 1046.5 Hz, and the dot is a rest. In the last bar x and z are the
// fifth and seventh steps of the octave below, 329.6 and 392 Hz.
TEST(TuneTest, SignsBecomeNotesOfTheRightPitchAndTime) {
    const std::vector<float> samples = PlayOnASine(kSolo);
    const std::pair<double, float> cases[] = {{0.1, 440.0f}, {0.6, 440.0f}, {1.1, 1046.5f},
                                              {1.6, 0.0f},   {2.1, 329.6f}, {2.6, 392.0f}};
    for (const auto& [time, hz] : cases) EXPECT_NEAR(HzAt(samples, time), hz, 4.0f) << "at " << time;
}

// The first melody has two bars for three chords, the second has six signs but splits them
// unevenly over the bars, and the third contains an unknown sign.
TEST(TuneTest, AMiswrittenMelodyIsRefused) {
    for (const std::string_view melody : {"1- 3-", "1 3-- 5-", "1- ?- 5-"}) {
        Tune tune = kSolo;
        tune.melody = melody;
        EXPECT_THROW(PlayOnASine(tune), std::invalid_argument) << melody;
    }
}

}  // namespace
}  // namespace emberlore::sounds
