#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A source of random rolls (xoshiro256**) that gives the same rolls for the same seed on every platform.
class Random {
public:
    // The owner of the shared source.
    static constexpr std::string_view kShared = "shared";

    explicit Random(uint64_t seed);

    // A new source whose seed follows from the run's seed and its owner's name, so that in a replay the rolls
    // of one owner do not depend on how often the others rolled.
    static Random Fresh(std::string_view owner);
    // The source of all rolls that have no owner of their own.
    static Random& Shared();
    // Sets the run's seed, before any source is made; without it the seed comes from the system's entropy.
    static void SeedRun(uint64_t seed);

    // For tests: a source that gives these values of NextDouble in turn, and throws when they run out.
    static Random Scripted(const std::vector<double>& rolls);
    // For tests: makes all sources of an owner, made already or later, draw from one such script.
    static void Script(std::string_view owner, const std::vector<double>& rolls);

    // In [0, 1).
    double NextDouble();
    // In [min, max), from one NextDouble; min when the range is empty.
    int Next(int min, int max);
    int Next(int max) { return Next(0, max); }

private:
    struct Owner;
    struct Run;

    uint64_t NextBits();

    std::array<uint64_t, 4> state_;
    std::shared_ptr<Owner> owner_;
};

// 32 hexadecimal digits from the system's entropy, whatever the run's seed.
std::string NewGuid();

}  // namespace engine
