/*
 * Gives out random sources that can be repeated from one run seed. Fresh derives a source's seed
 * from the run seed, the owner's name and how many sources that owner has had, so owners do not
 * disturb each other's sequences. A source made by Fresh shares its owner's record, through which
 * a script can replace its rolls.
 */
#include "engine/random/random.h"

#include <fmt/format.h>

#include <bit>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "engine/core/service.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

uint64_t Entropy() {
    std::random_device device;
    return uint64_t{device()} << 32 | device();
}

uint64_t MixIn(uint64_t seed, std::string_view text) {
    for (const char character : text) seed = SplitMix64(seed) ^ static_cast<unsigned char>(character);
    return seed;
}

}  // namespace

// Sources hold this record by shared pointer, so a script set later also reaches sources already
// made, and they all draw from the same rolls.
struct Random::Owner {
    std::string name;
    uint64_t sourcesMade = 0;
    std::optional<std::deque<double>> script;
};

struct Random::Run {
    uint64_t seed = Entropy();
    std::map<std::string, std::shared_ptr<Owner>> owners;
    std::optional<Random> shared;

    const std::shared_ptr<Owner>& OwnerNamed(std::string_view name) {
        auto& owner = owners[std::string(name)];
        if (!owner) owner = std::make_shared<Owner>(std::string(name));
        return owner;
    }
};

Random::Random(uint64_t seed) {
    // The generator would stay at zero forever from an all-zero state; successive SplitMix64
    // outputs differ, so the four words cannot all be zero.
    for (uint64_t& word : state_) word = SplitMix64(seed);
}

Random Random::Fresh(std::string_view owner) {
    Run& run = Service<Run>();
    const auto& record = run.OwnerNamed(owner);
    // The first two sources of "loot" are seeded from "loot#0" and "loot#1".
    Random source(MixIn(run.seed, fmt::format("{}#{}", owner, record->sourcesMade++)));
    source.owner_ = record;
    return source;
}

Random& Random::Shared() {
    auto& shared = Service<Run>().shared;
    if (!shared) shared = Fresh(kShared);
    return *shared;
}

void Random::SeedRun(uint64_t seed) {
    // Changes only sources made afterwards. Existing ones, the shared one included, carry on, and
    // the owners' counts are kept.
    Service<Run>().seed = seed;
}

Random Random::Scripted(const std::vector<double>& rolls) {
    Random source(0);
    source.owner_ = std::make_shared<Owner>("a scripted source");
    source.owner_->script.emplace(rolls.begin(), rolls.end());
    return source;
}

void Random::Script(std::string_view owner, const std::vector<double>& rolls) {
    Service<Run>().OwnerNamed(owner)->script.emplace(rolls.begin(), rolls.end());
}

double Random::NextDouble() {
    // The top 53 bits, scaled by 2^-53, give an exact double from 0 up to but not including 1. A
    // used-up script throws instead of falling back to this.
    if (!owner_ || !owner_->script) return static_cast<double>(NextBits() >> 11) * 0x1p-53;
    auto& script = *owner_->script;
    if (script.empty()) throw std::logic_error(fmt::format("The rolls of {} ran out", owner_->name));
    const double roll = script.front();
    script.pop_front();
    return roll;
}

int Random::Next(int min, int max) {
    if (max <= min) return min;
    // Computed in double because max - min can overflow int. With min 3, max 7 and a roll of 0.5,
    // the result is 3 + 2 = 5. An empty range returns above without using up a roll.
    const double count = static_cast<double>(max) - min;
    return static_cast<int>(min + static_cast<int64_t>(NextDouble() * count));
}

uint64_t Random::NextBits() {
    auto& [a, b, c, d] = state_;
    const uint64_t result = std::rotl(b * 5, 7) * 9;
    // Taken before b changes below; the order of these steps determines the sequence.
    const uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
}

std::string NewGuid() {
    // Drawn from the device, so SeedRun does not make it repeatable.
    return fmt::format("{:016x}{:016x}", Entropy(), Entropy());
}

}  // namespace engine
