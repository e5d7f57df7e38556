/*
 * Feeds randomly damaged archives and JSON texts to fuzz::StageInput and checks that no exception
 * escapes and that the live save stays as it was. Seeds builds the starting inputs, each with a
 * leading byte that marks its kind, and Mutate changes only what follows that byte. The test draws
 * a seed, mutates it and stages it, once per iteration.
 */
#include <cstdlib>
#include <random>

#include "save_archive_entry.h"
#include "services/save_archive_fixture.h"

namespace emberlore::save_test {
namespace {

// Inputs to mutate: archives of ours, a few hostile ones, and manifest texts.
std::vector<std::string> Seeds(SaveArchiveTest& test) {
    const std::string manifest = SaveArchiveTest::Manifest();
    const Entries archives[] = {
        {{"manifest.json", manifest}, {"JSON/Items/inventory.json", R"({"items":[1,2,3]})"},
         {"JSON/Tilemaps/map_01_save.json", R"({"versionNumber":"1.3.0","hexagons":[[1],[2]]})"}},
        {{"manifest.json", manifest}, {"JSON/a.json", "{}" + std::string(400, ' ')}, {"json/A.JSON", "[]"}},
        {{"manifest.json", manifest}, {"JSON/../x.json", "{}"}},
    };
    std::vector<std::string> seeds;
    for (const Entries& entries : archives) {
        // Each archive is written to the same default path, so its bytes are read before the next
        // one replaces it.
        seeds.push_back('\0' + ReadBytes(test.Write(entries)));
    }
    seeds.push_back('\1' + manifest);
    seeds.push_back('\2' + std::string(R"({"versionNumber":"1.2.5","a":[{"b":"\u00e9"}]})"));
    return seeds;
}

// Applies one to four changes and leaves byte 0 alone, as it marks the kind of input. Positions
// are 1 + below(size - 1): a 10-byte input gives 1 to 9. The loop stops once only the marker is
// left, since there is nothing more to change.
std::string Mutate(std::string input, std::mt19937_64& random) {
    const auto below = [&random](size_t count) { return count == 0 ? 0 : static_cast<size_t>(random() % count); };
    const int changes = 1 + static_cast<int>(below(4));
    for (int i = 0; i < changes && input.size() > 1; ++i) {
        switch (below(4)) {
            case 0: input[1 + below(input.size() - 1)] ^= static_cast<char>(1 << below(8)); break;
            case 1: input.resize(1 + below(input.size() - 1)); break;
            case 2: {
                // A field of the central directory or a header, set to a telling value.
                const size_t at = 1 + below(input.size() - 1);
                static constexpr uint32_t kValues[] = {0, 1, 0xFFFF, 0xFFFFFFFF, 0x7FFFFFFF, 46, 30};
                const uint32_t value = kValues[below(std::size(kValues))];
                for (size_t b = 0; b < 4 && at + b < input.size(); ++b) input[at + b] = static_cast<char>(value >> (8 * b));
                break;
            }
            default: input.insert(1 + below(input.size() - 1), 1, "{}[]\",:0\\"[below(9)]); break;
        }
    }
    return input;
}

class SaveArchiveFuzzTest : public SaveArchiveTest {};

// CI runs a fixed budget; EMBERLORE_FUZZ_ITERATIONS runs longer.
TEST_F(SaveArchiveFuzzTest, MutatedArchivesAndManifestsAreAcceptedOrRefusedNeverMore) {
    const char* const asked = std::getenv("EMBERLORE_FUZZ_ITERATIONS");
    const long iterations = asked ? std::strtol(asked, nullptr, 10) : 400;
    const auto files = LiveFiles();
    const std::vector<std::string> seeds = Seeds(*this);
    // The fixed seed repeats the same draws in each run, so the iteration number in a failure
    // leads back to its input.
    std::mt19937_64 random(20261229);
    for (long i = 0; i < iterations; ++i) {
        const std::string input = Mutate(seeds[static_cast<size_t>(random() % seeds.size())], random);
        // A refusal has to be dealt with inside StageInput, because an exception that leaves it
        // ends the test here.
        ASSERT_NO_THROW(fuzz::StageInput(input, Path("scratch"))) << "iteration " << i;
    }
    EXPECT_EQ(LiveFiles(), files);
}

}  // namespace
}  // namespace emberlore::save_test
