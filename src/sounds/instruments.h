#pragma once

#include <initializer_list>

#include "sounds/track.h"

// What the tunes, the effects and the ambience are played on.
namespace emberlore::sounds {

Instrument Flute();
Instrument Clarinet();
Instrument Reed();
Instrument Horn();
Instrument Strings();
Instrument Harp();
Instrument Lute();
Instrument Bass();
Instrument Marimba();
Instrument Chime();
Instrument Bell();
// Struck metal without a clear pitch: blades, buckles, coins.
Instrument Metal(float decay);

// The two resonances of the mouth that make a vowel.
struct Vowel {
    float lowHz;
    float highHz;
};
inline constexpr Vowel kAh{730.0f, 1150.0f};
inline constexpr Vowel kEh{540.0f, 1750.0f};
inline constexpr Vowel kUh{600.0f, 1000.0f};
inline constexpr Vowel kOh{450.0f, 820.0f};

// A voiced vowel with its breath; roughness runs from 0 (sung) to 1 (a beast's growl).
void Cry(Track& track, Vowel vowel, const Note& note, float roughness);
// A knock on wood.
void Knock(Track& track, float at, float hz, float gain = 1.0f);
// A drum or a blow: a falling tone under a slap.
void Thump(Track& track, float at, float hz, float decay, float gain = 1.0f);
// A short burst of noise that dies away.
void Tick(Track& track, float at, float hz, float decay, float gain = 1.0f);
// Air that swells and fades over the note while its band glides.
void Whoosh(Track& track, const Note& note, float narrowness = 1.5f);
void Bubble(Track& track, float at, float hz, float gain = 1.0f);
// Keys one after the other, `gap` apart, with the start, length and gain of `timing`.
void Arpeggio(Track& track, const Instrument& instrument, const Note& timing, float gap,
              std::initializer_list<int> keys);

}  // namespace emberlore::sounds
