/*
 * Composes the background sound of each area, of combat and the merchant, and of the bonfire.
 * RegisterAmbience hands one compose function for each place to the registry, together with a
 * length and a peak. Such a function layers noise and short calls onto the Track it is given,
 * mostly through the shared helpers, which leave the timing of repeated sounds to Scatter. Where a
 * place reverberates, it does so after its last layer.
 */
#include "shared/map_level.h"
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace emberlore::sounds {

namespace {

constexpr float kAmbienceLength = 24.0f;
constexpr float kAmbiencePeak = 0.25f;

// Calls play(at) at uneven moments about `every` apart, as long as a sound of this length still fits.
template <class Play>
void Scatter(Track& track, float every, float length, Play play) {
    // Steps run from 0.4 to 1.6 times `every`, so sounds longer than a step overlap. Nothing is
    // played if the track is no longer than `length`, which must therefore cover all that `play`
    // adds.
    for (float at = track.Random(0.0f, 0.5f * every); at + length < track.length();
         at += every * track.Random(0.4f, 1.6f))
        play(at);
}

// Gusts over a steady bed: wind, leaves, a rumble or a draught, by the band.
void Wind(Track& track, float hz, float narrowness, float gain) {
    constexpr float kEdge = 0.4f;
    constexpr float kGust = 5.0f;
    // The bed stops kEdge before the end of the track, which is as long as its release: 23.6 + 0.4
    // = 24 for a place.
    track.Add(Noise{.length = track.length() - kEdge,
                    .hz = hz,
                    .gain = 0.4f * gain,
                    .narrowness = narrowness,
                    .envelope = {.attack = kEdge, .release = kEdge}});
    Scatter(track, 4.5f, kGust, [&](float at) {
        // Each gust draws its own start and end pitch and mostly rises: at 500 it starts between
        // 350 and 550 and ends between 450 and 850.
        Whoosh(track, {at, kGust, hz * track.Random(0.7f, 1.1f), hz * track.Random(0.9f, 1.7f), gain},
               narrowness);
    });
}

void Waves(Track& track, float gain) {
    Wind(track, 260.0f, 0.6f, 0.5f * gain);
    Scatter(track, 4.5f, 5.5f, [&](float at) {
        Whoosh(track, {at, 3.5f, 280.0f, 900.0f, gain}, 0.6f);
        // The hiss of the breaking wave sets in while the surge still runs. It ends at 1.5 + 4.0 =
        // 5.5, the length given to Scatter, so a longer hiss needs a larger value there.
        Whoosh(track, {at + 1.5f, 4.0f, 1800.0f, 3800.0f, 0.35f * gain}, 0.6f);
    });
}

// Runs of a few like calls, each gliding to `bend` times its pitch.
struct Call {
    float every;
    float hz;
    float bend;
    float length;
    float gain;
};

void Calls(Track& track, const Instrument& throat, const Call& call) {
    constexpr float kMostInARun = 5.0f;
    const float gap = 1.7f * call.length;
    // Room is kept for five calls however many are drawn, so a run near the end is not cut off.
    // With a length of 0.07 that is 5 * 1.7 * 0.07 = 0.595.
    Scatter(track, call.every, kMostInARun * gap, [&](float at) {
        // Pitch and gain are drawn once for each run, which makes its calls sound like one animal.
        const float hz = call.hz * track.Random(0.85f, 1.2f);
        const float gain = call.gain * track.Random(0.4f, 1.0f);
        const int count = static_cast<int>(track.Random(2.0f, kMostInARun));
        // `at` is the lambda's own copy, so moving it along the run leaves Scatter's timing alone.
        for (int i = 0; i < count; ++i, at += gap)
            track.Add(throat, {at, call.length, hz, call.bend * hz, gain});
    });
}

void Birds(Track& track, float every) {
    const Instrument throat{
        .envelope = {.attack = 0.02f, .release = 0.04f}, .vibrato = 0.03f, .vibratoHz = 40.0f};
    // Two voices: one glides up from 2700 to 3780, the other, rarer one down from 3700 to 2590,
    // before the random shift of each run.
    Calls(track, throat, {every, 2700.0f, 1.4f, 0.07f, 0.7f});
    Calls(track, throat, {1.6f * every, 3700.0f, 0.7f, 0.12f, 0.5f});
}

void Crickets(Track& track) {
    Calls(track, {.envelope = {.attack = 0.008f, .release = 0.01f}}, {0.9f, 4300.0f, 1.0f, 0.025f, 0.18f});
}

void Crackle(Track& track, float gain) {
    Scatter(track, 0.06f, 0.06f, [&](float at) {
        const float strength = track.Random(0.0f, 1.0f);
        // The cube makes most ticks faint and a few loud: a strength of 0.5 leaves 0.125 of the
        // gain.
        Tick(track, at, track.Random(1200.0f, 5000.0f), 0.003f, gain * strength * strength * strength);
    });
}

// People talking too far away to be understood.
void Murmur(Track& track) {
    Wind(track, 420.0f, 1.2f, 0.25f);
    Scatter(track, 0.22f, 0.4f, [&](float at) {
        // Start and end are drawn apart, so a syllable may rise or fall. At 0.35 long and about
        // 0.22 apart, they run into each other like several voices.
        Whoosh(track, {at, 0.35f, track.Random(300.0f, 900.0f), track.Random(300.0f, 900.0f), 0.25f}, 6.0f);
    });
}

void Clinks(Track& track, float every, float hz) {
    Calls(track, Metal(0.07f), {every, hz, 1.0f, 0.2f, 0.6f});
}

void Bubbles(Track& track, float hz) {
    Scatter(track, 1.1f, 0.2f, [&](float at) { Bubble(track, at, hz * track.Random(0.6f, 1.6f), 0.9f); });
}

void Vale(Track& track) {
    Wind(track, 500.0f, 0.8f, 0.2f);
    Birds(track, 3.0f);
}

void Meadow(Track& track) {
    Wind(track, 900.0f, 0.7f, 0.18f);
    Crickets(track);
    Birds(track, 6.0f);
}

void Forest(Track& track) {
    Wind(track, 2200.0f, 0.6f, 0.13f);
    Birds(track, 4.0f);
    Calls(track, Flute(), {9.0f, 400.0f, 0.9f, 0.3f, 0.4f});  // an owl
    track.Reverberate(0.6f);
}

void City(Track& track) {
    Murmur(track);
    Clinks(track, 8.0f, 1250.0f);  // the smith
    // The same note three times from a fixed moment, 11 into the track, unlike the scattered
    // layers.
    Arpeggio(track, Bell(), {.at = 11.0f, .length = 2.0f, .gain = 0.5f}, 1.6f, {65, 65, 65});
    track.Reverberate(0.6f);
}

void Coast(Track& track) {
    Waves(track, 0.6f);
    Calls(track, Reed(), {7.0f, 1350.0f, 0.7f, 0.22f, 0.4f});  // gulls
}

void Island(Track& track) {
    Waves(track, 0.35f);
    Birds(track, 5.0f);
}

void Swamp(Track& track) {
    Wind(track, 220.0f, 1.0f, 0.2f);
    Crickets(track);
    Bubbles(track, 320.0f);
    // A copy of the reed, so the croaking vibrato does not reach other users of Reed.
    Instrument frog = Reed();
    frog.vibrato = 0.2f;
    frog.vibratoHz = 45.0f;
    Calls(track, frog, {3.5f, 210.0f, 1.2f, 0.15f, 0.5f});
    track.Reverberate(0.4f);
}

void North(Track& track) {
    Wind(track, 380.0f, 0.8f, 0.5f);
    // An octave above the first wind and far narrower, so it stands out as a whistle.
    Wind(track, 760.0f, 14.0f, 0.4f);
}

void Desert(Track& track) {
    Wind(track, 330.0f, 2.5f, 0.5f);
    Wind(track, 3600.0f, 0.7f, 0.1f);
}

void Hell(Track& track) {
    Wind(track, 110.0f, 1.5f, 0.6f);
    Bubbles(track, 120.0f);
    Crackle(track, 0.9f);
    track.Reverberate(0.5f);
}

void Battlefield(Track& track) {
    Wind(track, 240.0f, 1.5f, 0.5f);
}

void Market(Track& track) {
    Murmur(track);
    Clinks(track, 5.0f, 2600.0f);
    track.Reverberate(0.3f);
}

void Bonfire(Track& track) {
    track.Add(Noise{.length = track.length(), .hz = 180.0f, .gain = 0.07f, .narrowness = 0.6f});
    // Flares of length 1 about 0.7 apart, so that they overlap.
    Scatter(track, 0.7f, 1.0f, [&](float at) { Whoosh(track, {at, 1.0f, 250.0f, 500.0f, 0.08f}, 0.8f); });
    Crackle(track, 1.0f);
}

void RegisterPlace(std::string_view place, void (*compose)(Track&)) {
    RegisterVariants(sound_paths::AmbienceFolder(place), 1, {kAmbienceLength, kAmbiencePeak, compose});
}

}  // namespace

void RegisterAmbience() {
    // The index is the area number, shared with kAreaResourceNames, so the order must be that of
    // MapLevel. A missing entry would still compile and leave a null function at the end.
    constexpr std::array<void (*)(Track&), kAreaCount> kAreas = {Vale,   Meadow, Forest, City,   Coast,
                                                                 Island, Swamp,  North,  Desert, Hell};
    for (size_t area = 0; area < kAreas.size(); ++area) RegisterPlace(kAreaResourceNames[area], kAreas[area]);
    RegisterPlace(sound_paths::kCombatPlace, Battlefield);
    RegisterPlace(sound_paths::kMerchantPlace, Market);
    // Not a place: it has its own, shorter length and a higher peak.
    Register(sound_paths::kBonfire, {8.0f, 0.8f, Bonfire});
}

}  // namespace emberlore::sounds
