/*
 * Runs the game twice on one data folder, steering it with a script file, and compares what each
 * run leaves behind. The first run must show the consent prompt, store the answer and log it; the
 * second must find the answer and leave the log unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/device.h"
#include "support/process.h"

namespace {

using testing::HasSubstr;
using testing_support::ConsentPrompt;
using testing_support::RunGame;
using testing_support::StoredNumber;
using testing_support::TempDir;

// A file that cannot be opened gives an empty string, so a missing log fails the text checks
// instead of stopping the test.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A first start asks, as a player would see it; the answer is kept and the next start does not ask again.
TEST(ConsentRunTest, AFirstStartAsksOnceAndKeepsTheAnswer) {
    const TempDir dir;
    const std::filesystem::path data = dir.path() / "data";
    const std::string shots = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    const std::filesystem::path picture =
        (shots.empty() ? dir.path() : std::filesystem::path(shots)) / "consent_prompt.png";
    const std::string script = (dir.path() / "accept.txt").string();
    // The temporary stream closes at the end of the statement, so the script is fully written
    // before the game reads it.
    std::ofstream(script) << "wait 3s\nscreenshot " << picture.string()
                          << "\ntap @Buttons/Button1\nwait 1s\nquit\n";
    const auto first =
        RunGame({"--headless", "--data-dir", data.string(), "--script", script}, ConsentPrompt::asked);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    EXPECT_EQ(StoredNumber(data, "hasUserConsent"), 1.0);
    const std::string log = ReadAll(data / "analytics/events.jsonl");
    EXPECT_THAT(log, HasSubstr("\"event\":\"newGame\""));
    EXPECT_THAT(log, HasSubstr("\"event\":\"consentPrompt\""));

    // Nothing to tap: the script fails where the prompt would be.
    std::ofstream(script) << "wait 3s\ntap @Buttons/Button1\nquit\n";
    // Started with the same ConsentPrompt::asked as before, so only the stored answer can keep the
    // prompt away. If the prompt came back, the tap would find its button and the run would not
    // end with 1.
    const auto second =
        RunGame({"--headless", "--data-dir", data.string(), "--script", script}, ConsentPrompt::asked);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_EQ(StoredNumber(data, "hasUserConsent"), 1.0);
    EXPECT_EQ(ReadAll(data / "analytics/events.jsonl"), log) << "no second prompt, no second new game";
}

}  // namespace
