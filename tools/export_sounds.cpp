// Writes the game's clips as WAV files, to listen to them or look at them, and prints their levels.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/app/engine.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/voice_mixer.h"
#include "sounds/levels.h"
#include "sounds/sounds.h"

namespace {

// Lowest byte first, whatever the machine's own order: 300 in two bytes is 0x012C and goes out as
// 2C 01.
void PutLittleEndian(std::ostream& out, size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

bool WriteWav(const std::filesystem::path& file, const engine::Pcm& pcm) {
    constexpr int kSampleBytes = 2;
    // The first size counts what follows it: 4 bytes for WAVE, 24 for the format chunk with its
    // head and 8 for the head of the data chunk, before the samples.
    constexpr size_t kHeaderBytesAfterSize = 36;
    const size_t dataBytes = pcm.size() * kSampleBytes;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    PutLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    out << "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // bytes of this chunk
    PutLittleEndian(out, 1, 2);   // uncompressed
    PutLittleEndian(out, 1, 2);   // channels
    PutLittleEndian(out, engine::kSampleRate, 4);
    PutLittleEndian(out, engine::kSampleRate * kSampleBytes, 4);
    PutLittleEndian(out, kSampleBytes, 2);
    PutLittleEndian(out, 8 * kSampleBytes, 2);
    out << "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const int16_t sample : pcm) PutLittleEndian(out, static_cast<uint16_t>(sample), kSampleBytes);
    // A stream remembers a failure, so this one test covers a file that did not open and any write
    // that failed on the way.
    return static_cast<bool>(out.flush());
}

void PrintLevels(const engine::AudioClip& clip, const std::vector<float>& samples) {
    const auto [peak, rms, offset] = emberlore::sounds::MeasureLevels(samples);
    // An rms of 1 is 0 dB and 0.1 is -20 dB; an rms of 0 prints as -inf.
    fmt::print("{:36} {:5.2f} s  peak {:.2f}  rms {:5.1f} dB  offset {:+.4f}\n", clip.path, clip.length, peak,
               20.0f * std::log10(rms), offset);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr,
                   "usage: export_sounds RESOURCE_FOLDER OUTPUT_FOLDER   (such as Sounds/Music /tmp)\n");
        return 2;
    }
    engine::Engine engine;
    emberlore::RegisterSounds();
    const engine::AudioClips clips = engine::Sounds().GetAll(argv[1]);
    for (const engine::AudioClipPtr& clip : clips) {
        const std::vector<float> samples = clip->synthesise();
        std::string name = clip->path + ".wav";
        // A slash in the name would ask for a subfolder, which ofstream does not create:
        // Sounds/Music/a turns into Sounds_Music_a.wav in the one output folder.
        std::ranges::replace(name, '/', '_');
        if (!WriteWav(std::filesystem::path(argv[2]) / name, engine::ToPcm(samples))) {
            fmt::print(stderr, "export_sounds: cannot write {} in {}\n", name, argv[2]);
            return 1;
        }
        PrintLevels(*clip, samples);
    }
    // A folder without clips counts as a failure, so a mistyped name is noticed.
    return clips.empty() ? 1 : 0;
}
