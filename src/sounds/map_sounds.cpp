/*
 * Composes the sounds of the map and of the start of a combat, and registers them. Common gestures
 * are layered: Footstep serves arrival and flight, DrawBlade opens the three combat sounds, and
 * Parchment glides up to open the map and down to close it. Where a composer uses Reverberate, it
 * is the last call, after the notes are in place. Random choices come from the Track, which
 * Register seeds from the clip's path.
 */
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace emberlore::sounds {

namespace {

void Footstep(Track& track, float at) {
    Thump(track, at, 150.0f, 0.022f);
    Tick(track, at + 0.015f, 2200.0f, 0.02f, 0.2f);
}

void PlayerArrive(Track& track) {
    Footstep(track, 0.0f);
}

void DrawBlade(Track& track) {
    Whoosh(track, {.length = 0.22f, .hz = 2400.0f, .toHz = 5600.0f, .gain = 0.4f}, 6.0f);
    track.Add(Metal(0.16f), {.at = 0.16f, .hz = 1900.0f, .gain = 0.35f});
}

void StartCombat(Track& track) {
    DrawBlade(track);
    // Lands together with the ring of the blade, which DrawBlade also starts at 0.16.
    Thump(track, 0.16f, 130.0f, 0.1f);
    track.Reverberate(0.3f);
}

void StartHardCombat(Track& track) {
    DrawBlade(track);
    Thump(track, 0.0f, 120.0f, 0.09f);
    Thump(track, 0.18f, 100.0f, 0.14f);
    Arpeggio(track, Horn(), {.at = 0.18f, .length = 0.45f, .gain = 0.3f}, 0.0f, {50, 57});
    track.Reverberate(0.4f);
}

void StartEliteCombat(Track& track) {
    DrawBlade(track);
    for (const float at : {0.0f, 0.16f, 0.36f}) Thump(track, at, 95.0f, 0.16f);
    Arpeggio(track, Horn(), {.length = 0.26f, .gain = 0.3f}, 0.0f, {50, 57});
    // Joins the third thump at 0.36. The lowest key falls from 50 to 44, and 44, 51, 56 and 59
    // form a minor chord, whose 56 the bell doubles.
    Arpeggio(track, Horn(), {.at = 0.36f, .length = 0.7f, .gain = 0.3f}, 0.0f, {44, 51, 56, 59});
    track.Add(Bell(), {.at = 0.36f, .length = 0.4f, .hz = Pitch(56), .gain = 0.4f});
    track.Reverberate(0.5f);
}

// A horn call from this key up a fourth.
Recipe QuestTarget(int key) {
    // Captures key by value, because the recipe outlives this call. For key 57 the call is 57
    // twice, at 0 and 0.13, then 62 and 69 held together from 0.26.
    const auto call = [key](Track& track) {
        Arpeggio(track, Horn(), {.length = 0.06f}, 0.13f, {key, key});
        Arpeggio(track, Horn(), {.at = 0.26f, .length = 0.35f, .gain = 0.7f}, 0.0f, {key + 5, key + 12});
        track.Reverberate(0.4f);
    };
    return {1.4f, 0.55f, call};
}

void OpenTaskMenu(Track& track) {
    for (const float at : {0.0f, 0.07f, 0.16f}) {
        // The draws come from one sequence, so an extra Random call here would shift the pitches
        // that follow it.
        Knock(track, at, track.Random(350.0f, 480.0f), 0.7f);
        track.Add(Metal(0.03f), {.at = at, .hz = track.Random(1100.0f, 1500.0f), .gain = 0.5f});
    }
}

void OpenTaskLock(Track& track) {
    Knock(track, 0.0f, 900.0f);
    Knock(track, 0.1f, 420.0f);
    track.Add(Metal(0.05f), {.at = 0.1f, .hz = 1300.0f});
    Arpeggio(track, Chime(), {.at = 0.22f, .gain = 0.3f}, 0.07f, {79, 83, 86, 91});
    track.Reverberate(0.35f);
}

void Parchment(Track& track, float fromHz, float toHz) {
    constexpr int kCreases = 9;
    Whoosh(track, {.length = 0.36f, .hz = fromHz, .toHz = toHz, .gain = 0.6f}, 0.8f);
    for (int i = 0; i < kCreases; ++i) {
        // Drawn in a statement of its own: the order in which arguments are evaluated is not
        // fixed, so inside the call the time and the pitch could swap draws.
        const float at = track.Random(0.02f, 0.3f);
        Tick(track, at, track.Random(1800.0f, 4500.0f), 0.005f, 0.8f);
    }
}

void MapOpen(Track& track) {
    Parchment(track, 900.0f, 3200.0f);
}

void MapClose(Track& track) {
    Parchment(track, 3200.0f, 900.0f);
    // The creases start no later than 0.3, so the thud closes the sound.
    Thump(track, 0.3f, 200.0f, 0.02f, 1.2f);
}

void FastTravel(Track& track) {
    Whoosh(track, {.length = 0.8f, .hz = 400.0f, .toHz = 4500.0f, .gain = 0.8f}, 3.0f);
    Arpeggio(track, Harp(), {.at = 0.05f, .gain = 0.5f}, 0.06f, {62, 66, 69, 74, 78, 81, 86, 90});
    track.Reverberate(0.5f);
}

void Flee(Track& track) {
    for (const float at : {0.0f, 0.11f, 0.21f, 0.3f, 0.39f}) Footstep(track, at);
    Whoosh(track, {.at = 0.1f, .length = 0.45f, .hz = 1800.0f, .toHz = 500.0f, .gain = 0.2f});
}

}  // namespace

void RegisterMapSounds() {
    Register(sound_paths::kPlayerArrive, {0.16f, 0.5f, PlayerArrive});
    Register(sound_paths::kStartCombat, {1.1f, 0.85f, StartCombat});
    Register(sound_paths::kStartHardCombat, {1.4f, 0.9f, StartHardCombat});
    Register(sound_paths::kStartEliteCombat, {2.1f, 0.9f, StartEliteCombat});
    // The order sets the number: key 57 becomes QuestTarget/1, 62 becomes 2 and 64 becomes 3.
    RegisterVariants(sound_paths::kQuestTargets, {QuestTarget(57), QuestTarget(62), QuestTarget(64)});
    Register(sound_paths::kOpenTaskMenu, {0.32f, 0.6f, OpenTaskMenu});
    Register(sound_paths::kOpenTaskLock, {1.5f, 0.7f, OpenTaskLock});
    Register(sound_paths::kMapOpen, {0.4f, 0.55f, MapOpen});
    Register(sound_paths::kMapClose, {0.44f, 0.55f, MapClose});
    Register(sound_paths::kFastTravel, {1.6f, 0.7f, FastTravel});
    Register(sound_paths::kFlee, {0.6f, 0.65f, Flee});
}

}  // namespace emberlore::sounds
