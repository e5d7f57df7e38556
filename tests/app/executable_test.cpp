/*
 * Checks the game from outside, by its exit code, its output and the files it leaves, and the
 * option and script readers by direct calls. The process tests work in temporary folders wherever
 * files matter, and tell 2 for bad options or scripts from 1 for a data folder that cannot be
 * used. Where later checks build on a result, an ASSERT stops the test first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/options.h"
#include "support/process.h"

using testing_support::BackgroundGame;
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
    // Each message is only searched for within the output, so a case may give just the part that
    // matters, such as the option's name.
    for (const auto& c :
         {Case{{"--bogus"}, "unknown option '--bogus'"}, Case{{"--frames", "ten"}, "--frames"},
          Case{{"--size", "12x"}, "--size"}, Case{{"--data-dir"}, "needs a value"},
          Case{{"--save-file", ""}, "--save-file needs a file"},
          Case{{"--consent-required", "maybe"}, "--consent-required takes true or false"},
          Case{{"--script", (dir.path() / "none.txt").string()}, "cannot read script"},
          Case{{"--script", script.string()}, "line 2: unknown step 'teleport'"},
          Case{{"--script", dir.path().string()}, "it is a folder"}}) {
        auto r = RunGame(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(ExecutableTest, TheDataFolderIsCreatedOrTheGameSaysWhyNot) {
    TempDir dir;
    // Two levels that do not exist yet, so the game has to create the parent folder too.
    const auto data = dir.path() / "new/data";
    EXPECT_EQ(RunGame({"--headless", "--frames", "1", "--data-dir", data}).exitCode, 0);
    // The next run needs this file in its way: a path below a regular file can never become a
    // folder. Without the file, the game could simply create that path.
    ASSERT_TRUE(std::filesystem::exists(data / "preferences.sqlite"));

    const auto r = RunGame({"--headless", "--frames", "1", "--data-dir", data / "preferences.sqlite/below"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("cannot use the data folder"), std::string::npos) << r.output;
}

TEST(ExecutableTest, ASecondGameOnAFolderInUseStopsAtOnceUntilTheFirstHasEnded) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    // So many frames that the first game is still running while the second one starts; Kill ends
    // it, not the frame count.
    BackgroundGame first({"--headless", "--frames", "1000000000", "--data-dir", data});
    // The first game opens its preferences once the folder is its own.
    for (int tries = 0; tries < 2000 && !std::filesystem::exists(data + "/preferences.sqlite"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const auto second = RunGame({"--headless", "--frames", "1", "--data-dir", data});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.output.find("another game or program holds the data folder"), std::string::npos)
        << second.output;

    // The third run uses the same folder and arguments as the second, so its success shows that
    // only the running game stood in the way.
    first.Kill();  // a crash lets go of the folder as well
    const auto third = RunGame({"--headless", "--frames", "1", "--data-dir", data});
    EXPECT_EQ(third.exitCode, 0) << third.output;
}

TEST(ExecutableTest, ADamagedProgressFileIsKeptAsideAndTheGameGoesOn) {
    TempDir dir;
    const auto data = dir.path() / "data";
    const auto progress = data / "JSON/Tilemaps/map_00_progress.json";
    // Cut off in the middle of a key, as a write that broke off would leave it, so it cannot be
    // parsed as JSON.
    const std::string damaged = R"({"defeatedEnemies":{"3":2},"hexagonStatuses":[{"index":0,"vis)";
    // No game has run on this folder yet, and a file stream does not create missing folders.
    std::filesystem::create_directories(progress.parent_path());
    std::ofstream(progress) << damaged;

    const auto r = RunGame({"--headless", "--frames", "600", "--data-dir", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(progress.parent_path())) {
        // Only the start of the name is compared; whatever follows the last underscore is left
        // open.
        if (entry.path().filename().string().starts_with("map_00_progress.json_damaged_"))
            aside.push_back(entry);
    }
    // Exactly one copy is expected, and aside[0] is read below, so an empty list must end the test
    // here.
    ASSERT_EQ(aside.size(), 1u) << r.output;
    std::stringstream kept;
    kept << std::ifstream(aside[0]).rdbuf();
    // The copy must hold the damaged text byte for byte, so that nothing of the player's file is
    // lost.
    EXPECT_EQ(kept.str(), damaged);
    EXPECT_NE(r.output.find("Error"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Could not read " + progress.string() + "; it is kept as " + aside[0].string()),
              std::string::npos)
        << r.output;
    EXPECT_TRUE(std::filesystem::exists(progress)) << "the map's progress is saved anew";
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
    // Filled with zeros, so a file shorter than the signature fails the comparison instead of
    // leaving stray bytes in it.
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file starts with one byte that is not a letter, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(OptionsTest, ReadsEveryOption) {
    auto r = emberlore::ParseOptions({"--headless", "--data-dir", "/tmp/x", "--frames", "5", "--dt", "0.02",
                                      "--size", "800x600", "--seed", "9", "--script", "s", "--screenshot",
                                      "p.png"});
    // The values for frames, dt and seed are dereferenced below, so a failed parse must stop the
    // test here.
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(*r.options.frames, 5);
    EXPECT_DOUBLE_EQ(*r.options.dt, 0.02);
    // One option fills two fields: 800x600 gives width 800 and height 600.
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 600);
    EXPECT_EQ(*r.options.seed, 9u);
}

TEST(OptionsTest, AScriptFileIsRefusedWithTheReasonAndTheLine) {
    TempDir dir;
    const auto write = [&dir](const char* name, const std::string& text) {
        const auto path = dir.path() / name;
        // Binary mode writes the bytes as given; a translated line end would change the size that
        // the length case depends on.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    };
    // The long file is 16 * 1024 * 1024 + 1 = 16777217 bytes, one over the limit. The nan case
    // holds a word that common number readers accept, but a tap must refuse. The marked file
    // starts with a UTF-8 byte order mark and has a trailing comment, and must still give its two
    // steps, wait and quit.
    const struct {
        std::string path;
        std::string error;  // empty: read well
    } cases[] = {
        {dir.str(), "cannot read script " + dir.str() + ": it is a folder"},
        {dir.str() + "/none.txt", "cannot read script " + dir.str() + "/none.txt"},
        {write("long.txt", std::string(16 * 1024 * 1024 + 1, '\n')), "long.txt is larger than 16 MB"},
        {write("nan.txt", "wait 1\ntap nan 2\n"), "nan.txt: line 2: expected: tap"},
        {write("marked.txt", "\xEF\xBB\xBFwait 1 # settle first\nquit\n"), ""},
    };
    for (const auto& [path, error] : cases) {
        const auto script = emberlore::ReadScript(path);
        if (error.empty()) {
            EXPECT_TRUE(script.ok()) << script.error;
            EXPECT_EQ(script.steps.size(), 2u);
        } else {
            EXPECT_NE(script.error.find(error), std::string::npos) << script.error;
            EXPECT_TRUE(script.steps.empty());
        }
    }
}

}  // namespace
