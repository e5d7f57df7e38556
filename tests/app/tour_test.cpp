/*
 * Drives the program through one written script, from the loading screen to each side menu view it
 * lists, and judges it by its exit code, its output and its screenshots. Each picture is taken
 * just before the tap that proves its screen is there, and the pictures must all differ.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/store/file_system.h"
#include "support/process.h"

namespace {

// A tap on an object that is not shown fails the run, so the script also checks what is on the screen.
TEST(TourTest, TheProgramBootsToTheMapAndTheSideMenuLeadsThroughItsViews) {
    const testing_support::TempDir dir;
    const std::string scriptPath = dir.path() / "tour.txt";
    std::ofstream script(scriptPath);
    std::vector<std::string> screenshots;
    const auto look = [&](const std::string& object) {
        screenshots.push_back(dir.path() / (object + ".png"));
        script << "screenshot " << screenshots.back() << "\ntap @" << object << "\n";
    };

    script << "wait 6\n";
    look("LoadingScreen");
    script << "wait 120\n";
    // The button's name need not be the view's: TasksButton opens Leaderboards.
    for (const auto& [button, view] : {std::pair{"Tasks", "Leaderboards"},
                                       {"Quests", "Quests"},
                                       {"Character", "Character"},
                                       {"Inventory", "Inventory"},
                                       {"Settings", "Settings"},
                                       {"Level", "Level"}}) {
        script << "tap @SideMenu/" << button << "Button\nwait 2\n";
        look(view);
    }
    // Closing writes out what is still buffered; the game reads the file as another process.
    script.close();

    const auto run = testing_support::RunGame(
        {"--headless", "--data-dir", dir.path() / "data", "--size", "640x360", "--script", scriptPath});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* trouble : {"Error", "Exception"})
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;

    // Equal file contents fall together in the set, so the seven shots must give seven entries.
    std::set<std::string> pictures;
    for (const std::string& path : screenshots) pictures.insert(engine::FileSystem().ReadAll(path));
    EXPECT_EQ(pictures.size(), screenshots.size()) << "two screens look the same";
}

}  // namespace
