#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace emberlore::sounds {

// How loud a sound is over its time. All times of the synthesiser are in seconds.
struct Envelope {
    float attack = 0.003f;
    float decay = 0.0f;     // the level falls to 1/e in this time; 0 holds it
    float release = 0.02f;  // the fade after the sound's length

    float Level(float time, float length) const;
};

// One sine of an instrument's tone.
struct Partial {
    float ratio = 1.0f;  // to the note's frequency
    float gain = 1.0f;
    float damping = 0.0f;  // per second, on top of the envelope
};

struct Instrument {
    std::vector<Partial> partials = {{}};
    Envelope envelope;
    float vibrato = 0.0f;  // as a part of the frequency
    float vibratoHz = 5.0f;
};

struct Note {
    float at = 0.0f;
    float length = 0.0f;
    float hz = 0.0f;
    float toHz = 0.0f;  // glides there; 0 keeps the pitch
    float gain = 1.0f;
};

// A band of noise around a frequency.
struct Noise {
    float at = 0.0f;
    float length = 0.0f;
    float hz = 0.0f;
    float toHz = 0.0f;  // glides there; 0 keeps the band
    float gain = 1.0f;
    float narrowness = 1.0f;  // the filter's Q
    Envelope envelope;
};

// The frequency of a key, counted in semitones with middle C at 60.
float Pitch(int key);

// The samples of one clip in the making. What reaches past its end is cut off.
class Track {
public:
    Track(float length, uint32_t seed);

    float length() const { return length_; }
    // From the track's own sequence: a clip sounds the same every time and draws none of the game's rolls.
    float Random(float low, float high);

    void Add(const Instrument& instrument, const Note& note);
    void Add(const Noise& noise);
    // Puts what has been added so far into a hall; an amount of 1 is as loud as the dry sound.
    void Reverberate(float amount);

    // The samples without offset, faded at both ends so that they cannot click, and scaled up to the peak.
    std::vector<float> Finish(float peak) &&;

private:
    void AddPartial(const Instrument& instrument, const Note& note, const Partial& partial);

    float length_;
    std::vector<float> samples_;
    std::minstd_rand random_;
};

}  // namespace emberlore::sounds
