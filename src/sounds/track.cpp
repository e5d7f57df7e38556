/*
 * Synthesises one clip in a buffer of float samples. Notes and noises are rendered block by block
 * and added to what the buffer already holds, so they may overlap. Reverberate works on the sum so
 * far, and whatever is added after it stays dry. Finish has to come last, since it treats the
 * whole buffer and then moves it out.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/audio_clip.h"
#include "sounds/levels.h"

namespace emberlore::sounds {

namespace {

constexpr float kRate = engine::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
// Samples can hold frequencies up to half the rate. Staying a tenth below that keeps partials from
// folding back as false tones, and the tangent in BandPass::Tune away from its pole.
constexpr float kHighestHz = 0.45f * kRate;
constexpr float kInaudible = 0.0005f;
// Pitch, level and filters are worked out once for this many samples.
constexpr size_t kBlock = 32;

// sin(2 pi phase) for a phase from 0 to 1, to a thousandth.
float Sine(float phase) {
    const float x = 1.0f - 2.0f * phase;
    const float parabola = 4.0f * x * (1.0f - std::fabs(x));
    // The parabola alone is a rough sine; mixing in its square bends it closer. Phase 0.25 gives x
    // 0.5, parabola 1 and result 1.
    return parabola * (0.775f + 0.225f * std::fabs(parabola));
}

float Glide(float hz, float toHz, float progress) {
    // Equal times cover equal ratios: from 200 to 800 Hz, half the way is at 400, not 500.
    return toHz > 0.0f ? hz * std::pow(toHz / hz, progress) : hz;
}

// Calls render(block, time at the block's end) for the blocks of a sound, until it returns false.
template <class Render>
void ForEachBlock(std::span<float> samples, float at, float duration, Render render) {
    // Both clamps keep the blocks inside the buffer: a sound that starts past the end gets a count
    // of 0, and the subtraction cannot wrap.
    const size_t first = std::min(engine::SampleCount(at), samples.size());
    const size_t count = std::min(engine::SampleCount(duration), samples.size() - first);
    for (size_t done = 0; done < count; done += kBlock) {
        const auto block = samples.subspan(first + done, std::min(kBlock, count - done));
        if (!render(block, static_cast<float>(done + block.size()) / kRate)) return;
    }
}

// A state-variable band-pass, which stays stable while it is swept.
class BandPass {
public:
    void Tune(float hz, float q) {
        g_ = std::tan(kPi * hz / kRate);
        k_ = 1.0f / q;
        scale_ = 1.0f / (1.0f + g_ * (g_ + k_));
    }
    float Process(float input) {
        const float band = scale_ * (bandState_ + g_ * (input - lowState_));
        bandState_ = 2.0f * band - bandState_;
        lowState_ += 2.0f * g_ * band;
        // At the centre the raw band is 1 / k_ times the input, so this factor brings the gain
        // there to 1.
        return k_ * band;
    }

private:
    float g_ = 0.0f, k_ = 0.0f, scale_ = 0.0f;
    float bandState_ = 0.0f, lowState_ = 0.0f;
};

// Adds the ever duller echoes between two walls.
void AddEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    constexpr float kFeedback = 0.78f;
    constexpr float kBrightness = 0.55f;
    constexpr float kAboveDenormals = 1e-12f;  // which would be slow to compute with
    std::vector<float> line(delay, 0.0f);
    float dulled = 0.0f;
    for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == delay ? 0 : slot + 1) {
        wet[i] += line[slot];
        // Each trip round the line passes this low-pass, so later echoes lose more of their highs.
        // With kFeedback below 1 they also die away.
        dulled += kBrightness * (line[slot] - dulled);
        line[slot] = dry[i] + kFeedback * dulled + kAboveDenormals;
    }
}

// An all-pass: smears single echoes into a wash.
void Diffuse(std::vector<float>& samples, size_t delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(delay, 0.0f);
    size_t slot = 0;
    for (float& sample : samples) {
        const float delayed = line[slot];
        line[slot] = sample + kFeedback * delayed;
        // Feeding back and subtracting with the same factor leaves the strength of every frequency
        // unchanged; only the timing is smeared.
        sample = delayed - kFeedback * line[slot];
        if (++slot == delay) slot = 0;
    }
}

void RemoveOffset(std::vector<float>& samples) {
    constexpr float kFollow = 2.0f * kPi * 20.0f / kRate;  // everything below 20 Hz
    float offset = 0.0f;
    for (float& sample : samples) {
        offset += kFollow * (sample - offset);
        sample -= offset;
    }
}

template <class Iterator>
void FadeFrom(Iterator edge, size_t count) {
    // A count of 4 gives the factors 0, 0.25, 0.5 and 0.75. Reverse iterators turn the same loop
    // into a fade-out.
    for (size_t i = 0; i < count; ++i) *edge++ *= static_cast<float>(i) / static_cast<float>(count);
}

// Dense sounds stay below the peak, or one tune would be twice as loud as the next.
void Normalise(std::vector<float>& samples, float peak) {
    constexpr float kLoudestRms = 0.17f;
    const Levels levels = MeasureLevels(samples);
    if (levels.peak < kInaudible) return;
    // The stricter limit wins: for a wanted peak of 0.8, a measured peak of 0.4 and an RMS of 0.2
    // allow factors of 2 and 0.85, so 0.85 is used.
    const float scale = std::min(peak / levels.peak, kLoudestRms / levels.rms);
    for (float& sample : samples) sample *= scale;
}

}  // namespace

float Envelope::Level(float time, float length) const {
    const float rise = std::min(1.0f, time / attack);
    // Stays 1 up to the length, then runs down to 0 over the release: with length 1 and release
    // 0.02, time 1.01 gives 0.5.
    const float fall = std::clamp((length + release - time) / release, 0.0f, 1.0f);
    return rise * fall * (decay > 0.0f ? std::exp(-time / decay) : 1.0f);
}

float Pitch(int key) {
    constexpr int kConcertA = 69;
    return 440.0f * std::exp2(static_cast<float>(key - kConcertA) / 12.0f);
}

Track::Track(float length, uint32_t seed)
    : length_(length), samples_(engine::SampleCount(length), 0.0f), random_(seed) {}

float Track::Random(float low, float high) {
    return low + (high - low) * static_cast<float>(random_()) / static_cast<float>(std::minstd_rand::max());
}

void Track::Add(const Instrument& instrument, const Note& note) {
    for (const Partial& partial : instrument.partials) {
        // The higher end of a glide decides, so a partial that would cross the limit on the way is
        // left out from its start.
        if (std::max(note.hz, note.toHz) * partial.ratio < kHighestHz) AddPartial(instrument, note, partial);
    }
}

void Track::AddPartial(const Instrument& instrument, const Note& note, const Partial& partial) {
    const float duration = note.length + instrument.envelope.release;
    float phase = 0.0f;
    float level = 0.0f;
    ForEachBlock(samples_, note.at, duration, [&](std::span<float> block, float time) {
        const float wobble = 1.0f + instrument.vibrato * Sine(std::fmod(time * instrument.vibratoHz, 1.0f));
        const float step = Glide(note.hz, note.toHz, time / duration) * wobble * partial.ratio / kRate;
        const float shape = instrument.envelope.Level(time, note.length) * std::exp(-time * partial.damping);
        // The level moves in a straight line to its value at the block's end; a jump at each block
        // border could be heard.
        const float levelStep = (shape * partial.gain * note.gain - level) / static_cast<float>(block.size());
        for (float& sample : block) {
            level += levelStep;
            sample += level * Sine(phase);
            phase += step;
            if (phase >= 1.0f) phase -= 1.0f;
        }
        // Ends a partial early once it has died away. The attack is exempt, because a sound is
        // also faint while it is only starting.
        return time < instrument.envelope.attack || shape * partial.gain > kInaudible;
    });
}

void Track::Add(const Noise& noise) {
    const float duration = noise.length + noise.envelope.release;
    BandPass first;
    BandPass second;
    ForEachBlock(samples_, noise.at, duration, [&](std::span<float> block, float time) {
        const float hz = std::min(Glide(noise.hz, noise.toHz, time / duration), kHighestHz);
        first.Tune(hz, noise.narrowness);
        second.Tune(hz, noise.narrowness);
        // Makes up for what the filters take, so that any band is about as loud as a note of the same gain.
        const float makeUp = std::sqrt(0.5f * kRate * noise.narrowness / hz);
        const float level = noise.gain * makeUp * noise.envelope.Level(time, noise.length);
        for (float& sample : block) sample += second.Process(first.Process(level * Random(-1.0f, 1.0f)));
        return true;
    });
}

void Track::Reverberate(float amount) {
    // In samples, and prime, so that the echoes do not pile up on one pitch.
    constexpr size_t kEchoDelays[] = {947, 1123, 1307, 1489};
    constexpr size_t kDiffusionDelays[] = {347, 113};
    std::vector<float> wet(samples_.size(), 0.0f);
    for (const size_t delay : kEchoDelays) AddEchoes(samples_, delay, wet);
    for (const size_t delay : kDiffusionDelays) Diffuse(wet, delay);
    const float gain = amount / std::size(kEchoDelays);
    for (size_t i = 0; i < samples_.size(); ++i) samples_[i] += gain * wet[i];
}

std::vector<float> Track::Finish(float peak) && {
    constexpr float kFadeIn = 0.001f;
    constexpr float kFadeOut = 0.02f;
    // The offset goes first, because taking it out after the fades could lift the silent ends
    // again. The level is set last, when nothing else can change the peak.
    RemoveOffset(samples_);
    FadeFrom(samples_.begin(), std::min(engine::SampleCount(kFadeIn), samples_.size()));
    FadeFrom(samples_.rbegin(), std::min(engine::SampleCount(kFadeOut), samples_.size()));
    Normalise(samples_, peak);
    return std::move(samples_);
}

}  // namespace emberlore::sounds
