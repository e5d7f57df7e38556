#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/options.h"
#include "support/process.h"

using testing_support::RunGame;
using testing_support::TempDir;

namespace {

TEST(ExecutableTest, HeadlessRunOfAFixedNumberOfFramesExitsCleanly) {
    auto r = RunGame({"--headless", "--frames", "120"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(ExecutableTest, BadOptionsAndScriptsStopWithExitCodeTwo) {
    TempDir dir;
    auto script = dir.path() / "bad.txt";
    std::ofstream(script) << "tap 1 2\nteleport 3 4\n";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const auto& c :
         {Case{{"--bogus"}, "unknown option '--bogus'"}, Case{{"--frames", "ten"}, "--frames"},
          Case{{"--size", "12x"}, "--size"}, Case{{"--data-dir"}, "needs a value"},
          Case{{"--script", (dir.path() / "none.txt").string()}, "cannot read script"},
          Case{{"--script", script.string()}, "line 2: unknown step 'teleport'"}}) {
        auto r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(ExecutableTest, TheDataFolderIsCreatedOrTheGameSaysWhyNot) {
    TempDir dir;
    const auto data = dir.path() / "new/data";
    EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", data}).exitCode, 0);
    ASSERT_TRUE(std::filesystem::exists(data / "preferences.sqlite"));

    const auto r = RunGame({"--headless", "--frames", "1", "--data-dir", data / "preferences.sqlite/below"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot use the data folder"), std::string::npos) << r.output;
}

TEST(ExecutableTest, HeadlessScreenshotIsAPicture) {
    TempDir dir;
    auto shot = dir.path() / "shot.png";
    auto script = dir.path() / "s.txt";
    std::ofstream(script) << "wait 10\ntap 640 360\nwait 5\nquit\n";
    auto r = RunGame(
        {"--headless", "--size", "320x200", "--script", script.string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_TRUE(std::filesystem::exists(shot));
    std::ifstream in(shot, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(OptionsTest, ReadsEveryOption) {
    auto r = emberlore::ParseOptions({"--headless", "--data-dir", "/tmp/x", "--frames", "5", "--dt", "0.02",
                                      "--size", "800x600", "--seed", "9", "--script", "s", "--screenshot",
                                      "p.png"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(*r.options.frames, 5);
    EXPECT_DOUBLE_EQ(*r.options.dt, 0.02);
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 600);
    EXPECT_EQ(*r.options.seed, 9u);
}

}  // namespace
