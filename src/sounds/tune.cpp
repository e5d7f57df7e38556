/*
 * Turns the text lines of a tune into notes on a track, bar by bar, and puts the hall over the sum
 * at the end. Signs become steps of the scale, and steps become keys and frequencies. The touch of
 * each note draws from the track's random sequence, so the order of the calls is part of how a
 * tune sounds. Bad signs throw only when they are reached, when earlier bars are already on the
 * track.
 */
#include "sounds/tune.h"

#include <stdexcept>
#include <string>

#include "sounds/instruments.h"

namespace emberlore::sounds {

namespace {

constexpr int kOctave = 7;  // in steps of the scale
constexpr float kFigureGain = 0.36f;
constexpr float kBassGain = 0.55f;

// How many steps of the scale a sign is above degree 1.
int StepOf(char sign) {
    constexpr std::string_view kSigns = "xyz123456789abc";
    const size_t index = kSigns.find(sign);
    if (index == std::string_view::npos) throw std::invalid_argument(std::string("Not a note: ") + sign);
    // Counted from where '1' stands, so 'x' gives -3, '1' gives 0, '8' gives 7 and 'c' gives 11.
    return static_cast<int>(index) - static_cast<int>(kSigns.find('1'));
}

// Chords on the upper degrees are taken from below, which keeps the accompaniment in one register.
int RootOf(char chord) {
    const int step = StepOf(chord);
    // '5' stays at step 4, while '6' goes from 5 down to -2.
    return step > StepOf('5') ? step - kOctave : step;
}

float EighthOf(const Tune& tune) {
    // A quarter lasts 60 / tempo seconds and an eighth half of that: 0.3 seconds at 100.
    return 30.0f / tune.quartersPerMinute;
}

float BarOf(const Tune& tune) {
    return EighthOf(tune) * static_cast<float>(tune.figure.size());
}

class Performance {
public:
    Performance(Track& track, const Tune& tune) : track_(track), tune_(tune) {}

    // One bar of a line whose degree 1 is `base` steps above the tonic.
    void PlayLine(size_t bar, std::string_view signs, const Instrument& instrument, int base, float gain) {
        RequireFullBar(signs);
        for (size_t i = 0; i < signs.size(); ++i) {
            // Holds are counted by the note before them. One at the start of a bar is silent,
            // since notes do not reach across bars.
            if (signs[i] == '-' || signs[i] == '.') continue;
            // The note ends at the next sign that is no hold, or with the bar: in "1--3" the first
            // note spans 3 eighths.
            const size_t end = std::min(signs.find_first_not_of('-', i + 1), signs.size());
            constexpr float kHeld = 0.9f;
            track_.Add(instrument, {.at = TimeOf(bar, i),
                                    .length = kHeld * EighthOf(tune_) * static_cast<float>(end - i),
                                    .hz = HzOf(base + StepOf(signs[i])),
                                    .gain = gain * Touch(i)});
        }
    }

    void HoldChord(size_t bar, int root) {
        for (const char degree : {'1', '3', '5'}) {
            track_.Add(Strings(), {.at = TimeOf(bar, 0),
                                   .length = BarOf(tune_),
                                   .hz = HzOf(root + StepOf(degree)),
                                   .gain = tune_.strings});
        }
    }

    void PlayDrums(size_t bar) {
        RequireFullBar(tune_.drums);
        for (size_t i = 0; i < tune_.drums.size(); ++i) {
            const float at = TimeOf(bar, i);
            switch (tune_.drums[i]) {
                case 'D': Thump(track_, at, 105.0f, 0.09f, 1.1f * Touch(i)); break;
                case 't': Thump(track_, at, 230.0f, 0.04f, 0.6f * Touch(i)); break;
                case 's': Tick(track_, at, 6000.0f, 0.02f, 0.14f * Touch(i)); break;
                case 'k': Knock(track_, at, 850.0f, 0.4f * Touch(i)); break;
                case '.': break;
                default: throw std::invalid_argument("Not a drum figure: " + std::string(tune_.drums));
            }
        }
    }

private:
    void RequireFullBar(std::string_view signs) const {
        // A space inside the bar means that the melody's bars are out of step with its chords,
        // even if the total length fits.
        if (signs.size() != tune_.figure.size() || signs.find(' ') != std::string_view::npos)
            throw std::invalid_argument("Not a full bar: " + std::string(signs));
    }

    float TimeOf(size_t bar, size_t eighth) const {
        return BarOf(tune_) * static_cast<float>(bar) + EighthOf(tune_) * static_cast<float>(eighth);
    }

    float HzOf(int step) const {
        // The remainder of a negative step is negative in C++, hence the second one: step -3
        // becomes degree 4, one octave down.
        const int degree = (step % kOctave + kOctave) % kOctave;
        return Pitch(tune_.tonic + 12 * ((step - degree) / kOctave) + tune_.mode[degree]);
    }

    // A player leans on the first beat and never strikes twice alike.
    float Touch(size_t eighth) { return eighth == 0 ? 1.0f : track_.Random(0.75f, 0.92f); }

    Track& track_;
    const Tune& tune_;
};

}  // namespace

float LengthOf(const Tune& tune) {
    return BarOf(tune) * static_cast<float>(tune.chords.size() + 1);
}

void Perform(Track& track, const Tune& tune, MakeInstrument lead) {
    const size_t eighths = tune.figure.size();
    // Each bar takes its eighths and a space, except that no space follows the last: 4 bars of 8
    // need 35 signs. This also keeps every substr below within the melody.
    if (tune.melody.size() + 1 != tune.chords.size() * (eighths + 1))
        throw std::invalid_argument("The melody does not fit its chords: " + std::string(tune.melody));
    Performance performance(track, tune);
    for (size_t bar = 0; bar < tune.chords.size(); ++bar) {
        const int root = RootOf(tune.chords[bar]);
        performance.PlayLine(bar, tune.melody.substr(bar * (eighths + 1), eighths), lead(), 0, 1.0f);
        performance.PlayLine(bar, tune.figure, tune.accompanist(), root - kOctave, kFigureGain);
        performance.PlayLine(bar, tune.bass, Bass(), root - 2 * kOctave, kBassGain);
        if (tune.strings > 0.0f) performance.HoldChord(bar, root - kOctave);
        if (!tune.drums.empty()) performance.PlayDrums(bar);
    }
    // The drums keep the beat until the playlist begins the next tune.
    if (!tune.drums.empty()) performance.PlayDrums(tune.chords.size());
    // Comes after all the notes, as only what is already on the track gets an echo.
    track.Reverberate(tune.hall);
}

}  // namespace emberlore::sounds
