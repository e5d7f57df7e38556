/*
 * Builds instruments from lists of partials and an envelope, and writes small effects straight
 * onto a Track. The factories return a fresh value and keep nothing between calls. The effects
 * turn a few arguments into pitches, lengths and gains and hand them to Track::Add. Knock and
 * Thump also call Tick for the noise of contact, while Arpeggio plays whatever instrument the
 * caller passes in.
 */
#include "sounds/instruments.h"

namespace emberlore::sounds {

namespace {

// Whole multiples of the note with these gains; the higher, the more each is damped.
std::vector<Partial> Harmonics(std::initializer_list<float> gains, float damping = 0.0f) {
    std::vector<Partial> partials;
    float ratio = 1.0f;
    for (const float gain : gains) {
        // The fundamental is never damped, as ratio - 1 is 0 there. With damping 3, as for Harp,
        // the four partials get 0, 3, 6 and 9.
        partials.push_back({ratio, gain, damping * (ratio - 1.0f)});
        ratio += 1.0f;
    }
    return partials;
}

// A bell-shaped weight: 1 at the centre, 0.5 at 130 Hz to either side, 0.2 at 260 Hz, and never
// quite 0.
float Resonance(float hz, float centreHz) {
    constexpr float kHalfWidthHz = 130.0f;
    const float distance = (hz - centreHz) / kHalfWidthHz;
    return 1.0f / (1.0f + distance * distance);
}

}  // namespace

Instrument Flute() {
    return {Harmonics({1.0f, 0.28f, 0.1f, 0.03f}), {.attack = 0.05f, .release = 0.1f}, 0.004f};
}

Instrument Clarinet() {
    // Mostly odd multiples, which give the hollow tone; 2 is faint, and 4 and 6 are left out.
    return {{{1, 0.9f}, {2, 0.05f}, {3, 0.42f}, {5, 0.16f}, {7, 0.05f}}, {.attack = 0.04f, .release = 0.09f}};
}

Instrument Reed() {
    return {Harmonics({0.65f, 0.5f, 0.42f, 0.2f, 0.14f, 0.07f}), {.attack = 0.03f, .release = 0.07f}, 0.003f};
}

Instrument Horn() {
    return {Harmonics({0.8f, 0.6f, 0.38f, 0.22f, 0.12f, 0.06f}, 0.25f),
            {.attack = 0.035f, .decay = 3.0f, .release = 0.12f},
            0.002f};
}

Instrument Strings() {
    // The second voice is a little out of tune, as in any ensemble.
    return {{{1, 0.7f}, {1.004f, 0.35f}, {2, 0.35f}, {3.006f, 0.18f}},
            {.attack = 0.25f, .release = 0.4f},
            0.002f};
}

Instrument Harp() {
    return {Harmonics({1.4f, 0.5f, 0.22f, 0.1f}, 3.0f), {.attack = 0.004f, .decay = 0.6f, .release = 0.6f}};
}

Instrument Lute() {
    return {Harmonics({1.2f, 0.8f, 0.55f, 0.3f, 0.22f, 0.12f}, 2.5f), {.decay = 0.4f, .release = 0.2f}};
}

Instrument Bass() {
    return {Harmonics({1.0f, 0.6f, 0.3f, 0.12f}, 1.2f), {.attack = 0.01f, .decay = 0.9f, .release = 0.08f}};
}

Instrument Marimba() {
    return {{{1, 1.7f}, {4, 0.5f, 16.0f}, {9.9f, 0.12f, 45.0f}}, {.decay = 0.25f, .release = 0.3f}};
}

Instrument Chime() {
    return {{{1, 1.3f}, {2, 0.3f, 2.0f}, {4.07f, 0.2f, 7.0f}}, {.decay = 0.5f, .release = 0.6f}};
}

Instrument Bell() {
    return {
        {{0.5f, 0.4f}, {1, 0.9f}, {1.19f, 0.4f, 0.6f}, {1.5f, 0.2f, 1.0f}, {2, 0.5f, 1.2f}, {3, 0.2f, 3.0f}},
        {.decay = 0.9f, .release = 1.0f}};
}

Instrument Metal(float decay) {
    return {
        {{1, 0.7f}, {1.48f, 0.5f, 3.0f}, {2.09f, 0.45f, 6.0f}, {2.76f, 0.3f, 10.0f}, {4.13f, 0.2f, 18.0f}},
        {.attack = 0.001f, .decay = decay, .release = 4.0f * decay}};
}

// note.hz must be above 0, or the loop below never reaches kTopHz. A note at 3000 Hz or more gets
// no partials, which leaves only the breath.
void Cry(Track& track, Vowel vowel, const Note& note, float roughness) {
    constexpr float kTopHz = 3000.0f;
    Instrument voice{.partials = {},
                     .envelope = {.attack = 0.025f, .release = 0.5f * note.length},
                     .vibrato = 0.01f + 0.12f * roughness,
                     .vibratoHz = 31.0f};
    for (float ratio = 1.0f; ratio * note.hz < kTopHz; ratio += 1.0f) {
        const float hz = ratio * note.hz;
        // The last term keeps partials alive that lie far from both resonances. For kAh sung at
        // 365 Hz, partial 2 falls on 730 Hz and gets 1 + 0.04 + 0.2, about 1.24.
        const float gain = Resonance(hz, vowel.lowHz) + 0.5f * Resonance(hz, vowel.highHz) + 0.4f / ratio;
        voice.partials.push_back({ratio, gain});
    }
    track.Add(voice, note);
    for (const float hz : {vowel.lowHz, vowel.highHz}) {
        track.Add(Noise{.at = note.at,
                        .length = note.length,
                        .hz = hz,
                        .gain = note.gain * (0.2f + 0.4f * roughness),
                        .narrowness = 3.0f,
                        .envelope = voice.envelope});
    }
}

void Knock(Track& track, float at, float hz, float gain) {
    const Instrument wood{{{1, 1.0f}, {2.3f, 0.45f, 50.0f}, {3.9f, 0.2f, 110.0f}},
                          {.attack = 0.001f, .decay = 0.018f}};
    track.Add(wood, {.at = at, .length = 0.09f, .hz = hz, .gain = gain});
    Tick(track, at, 3.0f * hz, 0.004f, 0.3f * gain);
}

void Thump(Track& track, float at, float hz, float decay, float gain) {
    const Instrument skin{{{1, 1.0f}, {1.6f, 0.4f, 12.0f}, {2.3f, 0.25f, 25.0f}}, {.decay = decay}};
    track.Add(skin, {.at = at, .length = 5.0f * decay, .hz = hz, .toHz = 0.55f * hz, .gain = gain});
    Tick(track, at, 6.0f * hz, 0.012f, 0.35f * gain);
}

void Tick(Track& track, float at, float hz, float decay, float gain) {
    track.Add(Noise{.at = at,
                    .length = 5.0f * decay,
                    .hz = hz,
                    .gain = gain,
                    .envelope = {.attack = 0.001f, .decay = decay}});
}

void Whoosh(Track& track, const Note& note, float narrowness) {
    // The noise's own length is only the swell; the rest of the note goes into the release, so
    // that both add up to note.length. A note of 0.2 gives 0.08 and 0.12.
    const float rise = 0.4f * note.length;
    track.Add(Noise{.at = note.at,
                    .length = rise,
                    .hz = note.hz,
                    .toHz = note.toHz,
                    .gain = note.gain,
                    .narrowness = narrowness,
                    .envelope = {.attack = rise, .release = note.length - rise}});
}

void Bubble(Track& track, float at, float hz, float gain) {
    track.Add({.envelope = {.attack = 0.008f, .decay = 0.035f}},
              {.at = at, .length = 0.08f, .hz = hz, .toHz = 2.2f * hz, .gain = gain});
}

void Arpeggio(Track& track, const Instrument& instrument, const Note& timing, float gap,
              std::initializer_list<int> keys) {
    // A copy, so that the caller's timing stays as it was; its hz is overwritten for each key.
    // With a gap of 0 the start never moves and the keys sound as a chord.
    Note note = timing;
    for (const int key : keys) {
        note.hz = Pitch(key);
        track.Add(instrument, note);
        note.at += gap;
    }
}

}  // namespace emberlore::sounds
