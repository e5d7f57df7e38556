/*
 * Pins down the exact results of the base helpers: dates, cultures, text formatting, address
 * escaping, links and random numbers. Pure functions are run through tables of input and expected
 * output under plain TEST. Cases that count logged errors, capture opened links or restart the
 * engine use the PlatformTest fixture. The random tests go from the raw sequence, through scripted
 * values, to sources that are named by owner and repeat after a restart.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/platform/device.h"
#include "engine/random/random.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"
#include "support/engine_test.h"
#include "support/link_capture.h"

namespace engine {
namespace {

const Culture kAmerican{"en", "US"};
const Culture kBritish{"en", "GB"};
const Culture kGerman{"de", "DE"};

// A tick is 100 nanoseconds: the 719,162 days before 1970 times 864,000,000,000 ticks give the
// first number. Arithmetic past either end stays at that end and does not wrap, even when the
// largest tick count is added to the largest time.
TEST(DateTime, TicksCountFromTheYearOneAndStopAtTheEnds) {
    EXPECT_EQ(DateTime::From({1970, 1, 1}).ticks(), 621'355'968'000'000'000);
    EXPECT_EQ((DateTime() - std::chrono::days(1)).ToRoundTripUtc(), "0001-01-01T00:00:00.0000000Z");
    EXPECT_EQ((DateTime(INT64_MAX) + Ticks::max()).ToRoundTripUtc(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ((DateTime::From({2024, 2, 28, 23}) + std::chrono::days(1)).Date(),
              DateTime::From({2024, 2, 29}));
}

// Hours 0 and 12 are the awkward ones on a 12-hour clock: midnight is written 12 AM and noon 12
// PM. Each text must also parse back to the same time.
TEST(DateTime, EachCultureReadsWhatItWrites) {
    const std::tuple<Culture, int, std::string> cases[] = {
        {kAmerican, 0, "3/9/2024 12:05:07 AM"}, {kAmerican, 12, "3/9/2024 12:05:07 PM"},
        {kAmerican, 14, "3/9/2024 2:05:07 PM"}, {kBritish, 14, "09/03/2024 14:05:07"},
        {kGerman, 0, "09.03.2024 00:05:07"},
    };
    for (const auto& [culture, hour, text] : cases) {
        const auto time = DateTime::From({2024, 3, 9, hour, 5, 7});
        EXPECT_EQ(time.ToString(culture), text);
        EXPECT_EQ(DateTime::Parse(text, culture), time) << text;
    }
}

// A text in another culture's form is still read, and 25/03 is taken day first under the American
// culture since 25 cannot be a month. The +01:00 offset is accepted without shifting the hour.
// Refused are empty text, a day the month lacks, hour 24 and a month too long for an integer.
TEST(DateTime, ReadsTheFormsOfOtherCulturesAndRefusesNonsense) {
    const std::tuple<Culture, std::string, std::string> cases[] = {
        {kGerman, "3/9/2024 2:05:07 PM", "2024-03-09T14:05:07.0000000Z"},
        {kAmerican, "09.03.2024", "2024-03-09T00:00:00.0000000Z"},
        {kAmerican, "25/03/2024 14.05", "2024-03-25T14:05:00.0000000Z"},
        {kGerman, "2024-03-09T14:05:07.25+01:00", "2024-03-09T14:05:07.2500000Z"},
        {kGerman, "", ""},
        {kGerman, "30.02.2024", ""},
        {kGerman, "09.03.2024 24:00:00", ""},
        {kGerman, "1.99999999999.2024", ""},
    };
    for (const auto& [culture, text, expected] : cases) {
        const auto time = DateTime::Parse(text, culture);
        // A refused text counts as an empty string here, so both outcomes fit one column.
        EXPECT_EQ(time ? time->ToRoundTripUtc() : "", expected) << text;
    }
}

// Encoding and modifier suffixes are dropped, a missing region stays empty, and the C locale
// counts as American.
TEST(Culture, ComesFromALocaleName) {
    const std::pair<std::string, Culture> cases[] = {
        {"pt_BR.UTF-8", {"pt", "BR"}}, {"de_DE@euro", kGerman}, {"uk", {"uk", ""}}, {"C.UTF-8", kAmerican}};
    for (const auto& [name, culture] : cases) EXPECT_EQ(Culture::FromLocaleName(name), culture) << name;
}

TEST(Format, FillsPlaceholders) {
    // Doubled braces give literal ones. D2 counts digits without the sign, so -3 becomes -03, and
    // 000 pads but never cuts 1234. Halves round away from zero (999.5 to 1,000 and 0.25 to 0.3),
    // and -0.04 loses its sign when it rounds to 0. Width counts characters, not bytes, so ü gets
    // two spaces to fill three places.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {{{0}}}", "a", std::string("b")), "b a {a}"},
        {Format("map_{0:D2} {1:D2} {2:000}", 3, -3, 1234), "map_03 -03 1234"},
        {Format("{0:N0} {1:N0} {2:N0}", 1234567, -999, 999.5), "1,234,567 -999 1,000"},
        {Format("{0:0.#} {1:0.#} {2:0.#} {3:0.#}", 2.0, 0.35f, -0.04, 10), "2 0.4 0 10"},
        {Format("{0:F1} {1:F1} {2:0.}", 2, 0.25, 2.5), "2.0 0.3 3"},
        {Format("{0} {1}", 0.1f, 5.0), "0.1 5"},
        {Format("[{0,3}|{0,-3}]", "ü"), "[  ü|ü  ]"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Language matters for Turkish, where i becomes İ, not I. Letters of several bytes must be changed
// whole, and a digit or empty text passes through.
TEST(Strings, UpperCasesTheFirstCharacterOnly) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"iyi", "tr", "İyi"}, {"ırmak", "tr", "Irmak"},   {"iron", "en", "Iron"}, {"épée", "fr", "Épée"},
        {"łuk", "pl", "Łuk"}, {"ґудзик", "uk", "Ґудзик"}, {"1a", "", "1a"},       {"", "", ""}};
    for (const auto& [text, language, expected] : cases) EXPECT_EQ(UpperCaseFirst(text, language), expected);
}

TEST(Strings, EscapesAllButUnreservedCharacters) {
    // Escaping works byte by byte: ü is two bytes in UTF-8 and gives %C3%BC. A space becomes %20,
    // not a plus sign.
    EXPECT_EQ(EscapeUrl("a-Z_0.~ +&ü\n"), "a-Z_0.~%20%2B%26%C3%BC%0A");
}

using PlatformTest = testing_support::EngineTest;

// Pieces that cannot be filled stay in the text as written while {0} still becomes 7. Three errors
// are logged, although four pieces are left unfilled.
TEST_F(PlatformTest, ABadPlaceholderIsLoggedAndShown) {
    EXPECT_EQ(Format("{1} {x} {0:Q} {0} {", 7), "{1} {x} {0:Q} 7 {");
    EXPECT_EQ(logs_.Count(LogType::Error), 3);
}

TEST_F(PlatformTest, OnlyWebAndMailAddressesAreOpened) {
    const testing_support::LinkCapture links;
    // The last two are refused and logged once each, and never reach the capture.
    for (const char* url : {"https://example.org", "file:///bin/sh", "--help"}) Links::OpenUrl(url);
    EXPECT_THAT(links.Opened(), testing::ElementsAre("https://example.org"));
    EXPECT_EQ(logs_.Count(LogType::Error), 2);
}

TEST(Random, GivesTheReferenceSequence) {
    Random random(0);
    for (const uint64_t bits : {0x99EC5F36CB75F2B4u, 0xBF6E1F784956452Au, 0x1A5F849D4933E6E0u}) {
        // The top 53 bits are scaled by 2 to the power -53, which a double holds exactly, so
        // equality is a fair test and the result stays below 1.
        EXPECT_EQ(random.NextDouble(), static_cast<double>(bits >> 11) * 0x1p-53);
    }
}

TEST(Random, RangesAreHalfOpen) {
    // The largest value below 1 tests the upper end: 5 values starting at -2 give index 4, hence
    // 2. The full int range has 2^32 - 1 values, more than an int can count, and must still end at
    // INT_MAX - 1.
    const double almostOne = 1.0 - 0x1p-53;
    Random random = Random::Scripted({0.0, almostOne, almostOne});
    EXPECT_EQ(random.Next(-2, 3), -2);
    EXPECT_EQ(random.Next(-2, 3), 2);
    EXPECT_EQ(random.Next(INT_MIN, INT_MAX), INT_MAX - 1);
    // The three scripted values are used up by now, so an empty range must return its bound
    // without drawing; a real draw throws, as the next line shows.
    EXPECT_EQ(random.Next(4, 4), 4);
    EXPECT_THROW(random.NextDouble(), std::logic_error);
}

// A restart replays the run, so respawn's first source gives its first value again even though
// loot drew before it. Seeding the run differently changes that value.
TEST_F(PlatformTest, FreshSourcesDifferAndAreReplayedWhateverOtherOwnersDo) {
    const double first = Random::Fresh("respawn").NextDouble();
    EXPECT_NE(Random::Fresh("respawn").NextDouble(), first);
    Restart();
    EXPECT_NE(Random::Fresh("loot").NextDouble(), first);
    EXPECT_EQ(Random::Fresh("respawn").NextDouble(), first);
    Restart();
    Random::SeedRun(2);
    EXPECT_NE(Random::Fresh("respawn").NextDouble(), first);
}

// The script also reaches a source made before it was set, and sources of one owner share it: the
// earlier one takes 0.25 and the new one continues with 0.5. The shared source takes nothing from
// it.
TEST_F(PlatformTest, AScriptReachesAllSourcesOfItsOwnerOnly) {
    Random earlier = Random::Fresh("loot");
    Random::Script("loot", {0.25, 0.5});
    EXPECT_NO_THROW(Random::Shared().NextDouble());
    EXPECT_EQ(earlier.NextDouble(), 0.25);
    EXPECT_EQ(Random::Fresh("loot").NextDouble(), 0.5);
}

TEST(Random, GuidsAre32HexDigitsAndDiffer) {
    EXPECT_THAT(NewGuid(), testing::AllOf(testing::MatchesRegex("[0-9a-f]{32}"), testing::Ne(NewGuid())));
}

}  // namespace
}  // namespace engine
