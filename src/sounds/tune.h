#pragma once

#include <array>
#include <string_view>

#include "sounds/track.h"

namespace emberlore::sounds {

// The semitones of a scale's seven degrees above its tonic.
using Mode = std::array<int, 7>;
using MakeInstrument = Instrument (*)();

// A piece of music. Its lines have one sign for each eighth, with a space between bars:
//   1 to 9, a, b, c   degrees 1 to 12 of the scale      x, y, z   degrees 5, 6, 7 an octave lower
//   -                 holds the note before             .         a rest
// The melody counts degrees from the tonic; the one-bar figures count them from the root of each bar's chord.
struct Tune {
    int tonic = 60;  // the melody's key; the figure is an octave lower, the bass two
    Mode mode{};
    float quartersPerMinute = 100.0f;
    std::string_view chords;  // the degree of each bar's root
    std::string_view melody;
    std::array<MakeInstrument, 2> leads{};  // each makes one arrangement
    MakeInstrument accompanist = nullptr;
    std::string_view figure;
    std::string_view bass;
    std::string_view drums;  // one bar of D (low drum), t (high drum), s (shaker), k (wood block) and rests
    float strings = 0.0f;    // gain of the held chords
    float hall = 0.4f;
};

// The tune's bars and one more, in which its last chord rings out.
float LengthOf(const Tune& tune);

// Throws std::invalid_argument for an unknown sign or a bar of the wrong length.
void Perform(Track& track, const Tune& tune, MakeInstrument lead);

}  // namespace emberlore::sounds
