/*
 * Composes the sounds for money, items, levels and potions and registers them with their lengths
 * and peaks. Each composer layers its notes on the Track and calls Reverberate last. Entries that
 * must coincide share a start time.
 */
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace emberlore::sounds {

namespace {

void Money(Track& track) {
    // The gain falls with the start time, from 1 for the first coin to 0.64 for the last.
    for (const float at : {0.0f, 0.07f, 0.12f, 0.21f, 0.26f, 0.36f})
        track.Add(Metal(0.07f), {.at = at, .hz = track.Random(2200.0f, 3300.0f), .gain = 1.0f - at});
    track.Reverberate(0.2f);
}

void Item(Track& track) {
    Arpeggio(track, Harp(), {.length = 0.2f}, 0.07f, {65, 69, 72, 77});
    Arpeggio(track, Chime(), {.at = 0.3f, .length = 0.4f, .gain = 0.7f}, 0.03f, {81, 84, 89});
    track.Reverberate(0.45f);
}

void LevelUp(Track& track) {
    // The horn keys start at 0, 0.14, 0.28 and 0.42, so the chord falls on the next step; change
    // the gap and this together.
    constexpr float kChordAt = 0.56f;
    Arpeggio(track, Horn(), {.length = 0.07f}, 0.14f, {60, 64, 67, 71});
    Arpeggio(track, Horn(), {.at = kChordAt, .length = 0.9f, .gain = 0.5f}, 0.0f, {48, 64, 67, 72});
    Thump(track, kChordAt, 130.0f, 0.15f, 1.2f);
    Arpeggio(track, Chime(), {.at = kChordAt, .length = 0.3f, .gain = 0.35f}, 0.09f, {84, 88, 91, 96});
    track.Reverberate(0.45f);
}

void Potion(Track& track) {
    track.Add(Metal(0.08f), {.hz = 2100.0f, .gain = 0.5f});
    // Later bubbles start higher: 380, 470, 540 and 600 Hz.
    for (const float at : {0.08f, 0.17f, 0.24f, 0.3f}) Bubble(track, at, 300.0f + 1000.0f * at);
    Arpeggio(track, Chime(), {.at = 0.36f, .gain = 0.35f}, 0.08f, {81, 88});
    track.Reverberate(0.3f);
}

}  // namespace

void RegisterRewardSounds() {
    Register(sound_paths::kMoney, {0.9f, 0.65f, Money});
    Register(sound_paths::kItem, {1.8f, 0.75f, Item});
    Register(sound_paths::kLevelUp, {2.5f, 0.9f, LevelUp});
    Register(sound_paths::kPotion, {1.3f, 0.7f, Potion});
}

}  // namespace emberlore::sounds
