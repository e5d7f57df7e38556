/*
 * Plays the game as a separate process and checks what it leaves behind. Prepare stores the
 * starting preferences, Play writes a script of taps and runs the game headless on a temporary
 * data folder, and the tests then read the preferences and JSON files. This order matters: the
 * game reads the preferences at its start, and results are read only after it has exited.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "engine/store/sqlite_preference_store.h"
#include "habits/task_item.h"
#include "habits/todo.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace emberlore {
namespace {

namespace fs = std::filesystem;

// The played game in task mode, on the shipped starter habits and to-dos.
class TaskViewRunTest : public testing_support::EngineTest {
protected:
    // The data folder is created here because the preference database is opened inside it, and
    // SQLite creates a file but not its folder.
    TaskViewRunTest() {
        // EMBERLORE_SHOTS keeps the screenshots for a look.
        const char* kept = std::getenv("EMBERLORE_SHOTS");
        shots_ = kept ? fs::path(kept) : dir_.path();
        fs::create_directories(data());
    }
    fs::path data() const { return dir_.path() / "data"; }
    std::string Shot(const std::string& name) const { return (shots_ / name).string(); }
    std::string Preferences() const { return (data() / "preferences.sqlite").string(); }

    // The store is a temporary, gone at the end of the statement, so it no longer has the database
    // open when the game starts. With tutorialFinished at 0 the introduction opens over the map;
    // with 1 it stays away.
    void Prepare(int tutorialFinished) {
        engine::SqlitePreferenceStore(Preferences())
            .Commit({{"isGameStarted", 1}, {"tutorialProgress", std::string(testing_support::kPastTheNarrator)},
                     {"tasksOn", 1},
                     {"tutorialTaskFinished", tutorialFinished},
                     {"playerLevel", 1},
                     {"playerLife", 1.0f},
                     {"playerGold", 100},
                     {"openList", 3}});
    }
    testing_support::ProcessResult Play(const std::string& steps) {
        const std::string script = (dir_.path() / "script.txt").string();
        // The stream closes at the end of this statement, so the whole script is on disk before
        // the game reads it.
        std::ofstream(script) << steps;
        auto run = testing_support::RunGame(
            {"--headless", "--data-dir", data().string(), "--size", "1280x720", "--script", script});
        // A run can log trouble and still exit with 0, so its output is searched as well.
        for (const char* trouble : {"Error", "Exception"})
            EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;
        return run;
    }
    // Opens the database anew to see what the game stored. A key that is absent, or a value that
    // is not an int, throws and fails the test.
    int Stored(const std::string& key) const {
        return std::get<int>(engine::SqlitePreferenceStore(Preferences()).Load().at(key));
    }
    // Reads a file of the data folder into the game's own record types, without a controller that
    // might repair or replace anything.
    template <class T>
    std::vector<std::shared_ptr<T>> Saved(const std::string& file) const {
        const engine::FileSystem files;
        return engine::json::Read<std::vector<std::shared_ptr<T>>>(files.ReadAll((data() / file).string()));
    }

private:
    testing_support::TempDir dir_;
    fs::path shots_;
};

// Completes a small starter habit, makes it normal, and finishes a to-do for gold.
TEST_F(TaskViewRunTest, HabitsAreCompletedAndResizedAndAToDoPaysItsGold) {
    Prepare(1);
    // Rows are named by record id, so Content/1 is habit 1 and Content/101 is to-do 101. The tap
    // completes the habit and the hold of one second opens its editor. A tap on the middle of the
    // slider picks the middle of the three sizes. The waits let each view settle before the next
    // step.
    const auto run = Play(
        "wait 2s\ntap @TasksButton\nwait 1s\ntap @Tab1\nwait 0.5s\n"
        "tap @Content/1\nwait 0.5s\nscreenshot " +
        Shot("tasks_group.png") + "\n" +
        "hold @Content/1 1\nwait 0.5s\ntap @Content/1/Edit/Slider\nwait 0.3s\nscreenshot " +
        Shot("tasks_edit.png") + "\n" +
        "tap @TaskButtons/Confirm\nwait 0.5s\n"
        "tap @Tab7\nwait 0.5s\ntap @Content/101\nwait 1s\nscreenshot " +
        Shot("tasks_todo_reward.png") + "\n" + "tap @Buttons/Close\nwait 1s\nscreenshot " +
        Shot("tasks_todos.png") + "\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const auto tasks = Saved<TaskItem>("JSON/Tasks/tasks.json");
    const auto pushUps = std::ranges::find(tasks, 1, [](const auto& task) { return task->id; });
    ASSERT_NE(pushUps, tasks.end());
    // One, although the row was touched twice: the long press opens the editor and must not count
    // as a completion.
    EXPECT_EQ((*pushUps)->counter, 1);
    EXPECT_EQ((*pushUps)->points, 1);
    EXPECT_EQ((*pushUps)->difficulty, TaskItem::kNormal);
    const auto todos = Saved<Todo>("JSON/Tasks/todos.json");
    // A finished to-do leaves the stored list for good; the other two stay.
    EXPECT_EQ(std::ranges::count(todos, 101, [](const auto& todo) { return todo->id; }), 0);
    EXPECT_EQ(todos.size(), 2u);
    // The run began with 100 gold, so anything above it was earned here.
    EXPECT_GT(Stored("playerGold"), 100);
    EXPECT_EQ(Stored("reloadMap"), 1);
}

// The introduction opens on the map and its seventeen panels are pressed through.
TEST_F(TaskViewRunTest, TheTutorialRunsOnceOverTheMapAndTheView) {
    Prepare(0);
    std::string steps = "wait 2s\n";
    for (int panel = 1; panel <= 17; ++panel) {
        // The screenshot comes before the tap, since the tap moves on to the next panel.
        if (panel == 3 || panel == 7 || panel == 9 || panel == 15)
            steps += "screenshot " + Shot("tutorial_" + std::to_string(panel) + ".png") + "\n";
        steps += "tap 640 360\nwait 0.6s\n";
    }
    steps += "wait 0.5s\nscreenshot " + Shot("tutorial_done.png") + "\nquit\n";
    const auto run = Play(steps);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Stored("tutorialTaskFinished"), 1);
    // Prepare stored 3, so 6, the to-do list, shows that the tutorial itself changed the tab.
    EXPECT_EQ(Stored("openList"), 6);
}

}  // namespace
}  // namespace emberlore
