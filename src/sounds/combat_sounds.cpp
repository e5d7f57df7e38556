/*
 * Composes the short sounds of a fight: shouts, blows, blocks, potions and moves.
 * RegisterCombatSounds hands each compose function to the registry with a number of variants, a
 * length and a peak. The functions draw pitches from the Track they are given, which is what lets
 * variants of one sound differ. Shouts scale with the length of the track, while the other sounds
 * use fixed times that have to fit into it.
 */
#include "sounds/instruments.h"
#include "sounds/recipe.h"
#include "sounds/sound_paths.h"
#include "sounds/sounds.h"

namespace emberlore::sounds {

namespace {

// For the sounds that are heard many times in every fight.
constexpr int kManyVariants = 4;
constexpr int kFewVariants = 2;

// A shout whose pitch ends at `bend` times its start.
void Shout(Track& track, Vowel vowel, float hz, float bend, float roughness) {
    // The end pitch is taken from the drawn start, so the bend holds for every variant: Die may
    // start at 154 to 196 and always falls to 0.45 of that.
    const float startHz = hz * track.Random(0.88f, 1.12f);
    // The voice fills 0.62 of the track and leaves the rest for it to die away; for Attack that is
    // about 0.11 of 0.18.
    Cry(track, vowel, {.length = 0.62f * track.length(), .hz = startHz, .toHz = bend * startHz}, roughness);
}

void Die(Track& track) {
    Shout(track, kAh, 175.0f, 0.45f, 0.35f);
}

void Damage(Track& track) {
    Shout(track, kUh, 165.0f, 0.65f, 0.3f);
}

void Attack(Track& track) {
    Shout(track, kAh, 160.0f, 0.85f, 0.15f);
}

void HeavyAttack(Track& track) {
    Shout(track, kAh, 185.0f, 0.72f, 0.35f);
}

void Charge(Track& track) {
    // The one shout that rises, to 1.35 times its start.
    Shout(track, kEh, 135.0f, 1.35f, 0.25f);
}

void Rage(Track& track) {
    // Two rough voices at once, each with its own random pitch, so the interval between them
    // varies.
    Shout(track, kOh, 85.0f, 0.7f, 1.0f);
    Shout(track, kAh, 120.0f, 0.6f, 0.9f);
}

void Swing(Track& track) {
    const float hz = track.Random(1700.0f, 2600.0f);
    // Falls to a quarter of its pitch, for example from 2000 to 500; Dodge rises instead.
    Whoosh(track, {.length = 0.22f, .hz = hz, .toHz = 0.25f * hz}, 2.5f);
}

void Hit(Track& track) {
    Thump(track, 0.0f, track.Random(140.0f, 200.0f), 0.05f);
    Tick(track, 0.0f, track.Random(1200.0f, 2000.0f), 0.03f, 0.6f);
    Tick(track, 0.01f, 4200.0f, 0.015f, 0.25f);
}

void Block(Track& track) {
    // Only the ring of the metal is drawn at random; the knock and the tick below stay the same.
    track.Add(Metal(0.1f), {.hz = track.Random(720.0f, 1050.0f)});
    Knock(track, 0.0f, 260.0f);
    Tick(track, 0.0f, 4000.0f, 0.012f, 0.6f);
}

void DrinkPot(Track& track) {
    Knock(track, 0.0f, 620.0f, 0.7f);  // the cork
    // Three gulps, each a low bubble and a higher, softer one 0.06 later. The last begins at 0.62
    // of a 0.76 track, so a fourth gulp would need a longer one.
    for (const float at : {0.16f, 0.36f, 0.56f}) {
        Bubble(track, at, track.Random(170.0f, 220.0f));
        Bubble(track, at + 0.06f, track.Random(330.0f, 450.0f), 0.5f);
    }
}

void ChangeState(Track& track) {
    Whoosh(track, {.length = 0.12f, .hz = 700.0f, .toHz = 1600.0f, .gain = 0.5f}, 0.8f);
    track.Add(Metal(0.03f), {.at = 0.08f, .hz = track.Random(1200.0f, 1600.0f), .gain = 0.6f});
}

void Counter(Track& track) {
    const float hz = track.Random(1500.0f, 1700.0f);
    track.Add(Metal(0.14f), {.hz = hz});
    // Tied to the drawn pitch of the metal, so the chime stays a fifth above it: 2400 over 1600.
    track.Add(Chime(), {.at = 0.05f, .hz = 1.5f * hz, .gain = 0.4f});
    track.Reverberate(0.3f);
}

void Stun(Track& track) {
    // A copy, so the wobble stays with this sound and other chimes remain steady.
    Instrument dizzy = Chime();
    dizzy.vibrato = 0.04f;
    dizzy.vibratoHz = 9.0f;
    Knock(track, 0.0f, track.Random(280.0f, 360.0f), 2.0f);
    Arpeggio(track, dizzy, {.at = 0.04f, .gain = 0.4f}, 0.1f, {88, 84, 87, 83});
}

void Dodge(Track& track) {
    const float hz = track.Random(400.0f, 550.0f);
    Whoosh(track, {.length = 0.28f, .hz = hz, .toHz = 3.5f * hz}, 1.0f);
}

}  // namespace

void RegisterCombatSounds() {
    // The braces hold length, peak and compose function. Shortening a length can cut off fixed
    // times: the whoosh of Swing takes 0.22 of 0.25, that of Dodge 0.28 of 0.32.
    RegisterVariants(sound_paths::kDie, kFewVariants, {1.0f, 0.75f, Die});
    RegisterVariants(sound_paths::kDamage, kManyVariants, {0.24f, 0.55f, Damage});
    RegisterVariants(sound_paths::kAttack, kManyVariants, {0.18f, 0.5f, Attack});
    RegisterVariants(sound_paths::kHeavyAttack, kManyVariants, {0.42f, 0.65f, HeavyAttack});
    RegisterVariants(sound_paths::kCharge, kFewVariants, {0.6f, 0.6f, Charge});
    RegisterVariants(sound_paths::kRage, kFewVariants, {1.1f, 0.85f, Rage});
    RegisterVariants(sound_paths::kSwing, kManyVariants, {0.25f, 0.6f, Swing});
    RegisterVariants(sound_paths::kHit, kManyVariants, {0.3f, 0.85f, Hit});
    RegisterVariants(sound_paths::kBlock, kManyVariants, {0.45f, 0.8f, Block});
    RegisterVariants(sound_paths::kDrinkPot, kFewVariants, {0.76f, 0.7f, DrinkPot});
    RegisterVariants(sound_paths::kChangeState, kFewVariants, {0.23f, 0.45f, ChangeState});
    RegisterVariants(sound_paths::kCounter, kFewVariants, {0.9f, 0.65f, Counter});
    RegisterVariants(sound_paths::kStun, kFewVariants, {1.0f, 0.7f, Stun});
    RegisterVariants(sound_paths::kDodge, kFewVariants, {0.32f, 0.55f, Dodge});
}

}  // namespace emberlore::sounds
