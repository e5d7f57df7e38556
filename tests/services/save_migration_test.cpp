/*
 * Plays saves of different ages through the migration and checks which steps run, which version
 * text is stored afterwards and what a failing step leaves behind. A case is set up as map files
 * and preferences, the migration is started as at startup, on a load or after an import, and the
 * outcome is read back from the preferences, the files and the log. The second fixture extends the
 * first with a folder of shipped quests and calls the quest text step directly. Running version,
 * step list, file system and resource folder are reached through static calls, so a test that
 * changes one affects what runs after it until it is set back.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/store/file_system.h"
#include "engine/store/paths.h"
#include "engine/store/preference_store.h"
#include "hero/difficulty.h"
#include "services/save/quest_text_migration.h"
#include "services/save/save_migration.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace emberlore {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Pins the running game to 1.3.21, so the version texts and warnings expected below hold whatever
// version the build has; a test that needs another one sets it itself.
class SaveMigrationTest : public testing_support::EngineTest {
protected:
    void SetUp() override { SaveMigration::SetRunningVersion("1.3.21"); }
    // Puts a plain file system back, because a test may have installed one whose callback refers
    // to its own local variables.
    void TearDown() override { engine::Files::Install(std::make_shared<engine::FileSystem>()); }

    // The version member is spliced in as raw JSON and has to bring its own trailing comma; an
    // empty text gives a map without a version. Area 0 becomes map_00_save.json.
    void WriteMap(int area, std::string_view versionMember) {
        WriteDataFile(fmt::format("JSON/Tilemaps/map_{:02}_save.json", area),
                      "{" + std::string(versionMember) + R"("hexagons":[]})");
    }

    // The colon in the prefix matters: it keeps the step lines and drops the error line "Save
    // migration failed."
    std::vector<std::string> StepLogs() {
        std::vector<std::string> lines;
        for (const auto& message : logs_.messages())
            if (message.text.starts_with("Save migration: ")) lines.push_back(message.text);
        return lines;
    }
};

TEST_F(SaveMigrationTest, RunsTheStepsAfterTheStoredVersion) {
    struct Case {
        std::string name;
        std::string running;
        // With nullopt the key stays unset, which is not the same as an empty text.
        std::optional<std::string> stored;
        std::vector<std::string> maps;  // "versionNumber" members of the map saves
        std::string expected;
        std::vector<std::string> steps;
    };
    const std::string cap = "Save migration: Cap unlocked difficulty (0.71.0)";
    const std::string quests = "Save migration: Refresh quest texts (1.3.20)";
    // The edges are in the later rows. Stored 1.3.20 does not repeat the step of 1.3.20, 0.71
    // equals 0.71.0 and is merely rewritten in three parts, and a save from 2.0.0 keeps its number
    // instead of being lowered to 1.3.21.
    const Case cases[] = {
        {"first start", "1.3.21", std::nullopt, {}, "1.3.21", {}},
        {"legacy maps", "1.3.21", std::nullopt, {R"("versionNumber":"1.2.5",)", R"("versionNumber":"0.68",)"},
         "1.3.21", {cap, quests}},
        {"map without a version", "1.3.21", std::nullopt, {""}, "1.3.21", {cap, quests}},
        {"map with no version text", "1.3.21", std::nullopt, {R"("versionNumber":"new",)"}, "1.3.21", {cap, quests}},
        {"one patch behind", "1.3.21", "1.3.20", {}, "1.3.21", {}},
        {"two-part text", "0.71.0", "0.71", {}, "0.71.0", {}},
        {"newer save", "1.3.21", "2.0.0", {}, "2.0.0", {}},
        {"today's game", "1.4.0", "1.3.21", {}, "1.4.0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Maps left by the case before would otherwise supply a version to a case that has none
        // stored.
        std::filesystem::remove_all(DataPath("JSON"));
        Prefs::DeleteAll();
        logs_.Clear();
        SaveMigration::SetRunningVersion(c.running);
        if (c.stored) Prefs::SetString(SaveMigration::VersionKey, *c.stored);
        for (size_t i = 0; i < c.maps.size(); ++i) WriteMap(static_cast<int>(i), c.maps[i]);

        SaveMigration::MigrateOnStartup();
        // The second call must find nothing left to do; a repeated step would appear twice in the
        // logged lines.
        SaveMigration::EnsureUpToDate();
        EXPECT_EQ(Prefs::GetString(SaveMigration::VersionKey), c.expected);
        EXPECT_THAT(StepLogs(), ElementsAreArray(c.steps));
    }
    EXPECT_EQ(logs_.Count(engine::LogType::Warning,
                          "Save version 2.0.0 is newer than the game 1.3.21; skipping migration."),
              0);  // cleared with the last case
}

// Startup and two later loads all meet the newer save, yet together they leave a single warning.
TEST_F(SaveMigrationTest, ANewerSaveIsWarnedOfOnceARun) {
    Prefs::SetString(SaveMigration::VersionKey, "2.0.0");
    SaveMigration::MigrateOnStartup();
    SaveMigration::EnsureUpToDate();
    SaveMigration::EnsureUpToDate();
    EXPECT_EQ(logs_.Count(engine::LogType::Warning,
                          "Save version 2.0.0 is newer than the game 1.3.21; skipping migration."),
              1);
}

TEST_F(SaveMigrationTest, EachStepCommitsItsVersionInOrder) {
    std::vector<std::string> commits;
    // Called directly with a collecting callback in place of the preferences, so every commit is
    // seen and not just the last. 1.3.21 has no step of its own here; it is the closing commit
    // that brings the save up to the running version.
    SaveMigration::Migrate(DataPath(""), AppVersion("0.68"), AppVersion("1.3.21"), SaveMigration::Steps(),
                           [&](const std::string& version) { commits.push_back(version); });
    EXPECT_THAT(commits, ElementsAre("0.71.0", "1.3.20", "1.3.21"));
}

// From 1.0.0 the cap step is already past, the quest step succeeds and commits 1.3.20, and the
// added step then throws. The stored version therefore stays at 1.3.20, and the failed step is due
// again.
TEST_F(SaveMigrationTest, AFailingStepKeepsTheEarlierVersionsAndWaitsForTheNextImport) {
    int runs = 0;
    SaveMigration::Steps().emplace_back("Break", "1.3.21", [&](const std::string&) {
        // Counted before the nested call and the throw, so a migration started from inside the
        // step would raise the number above 1.
        ++runs;
        // A load inside a step starts no second migration.
        SaveMigration::EnsureUpToDate();
        throw std::runtime_error("disk on fire");
    });
    Prefs::SetString(SaveMigration::VersionKey, "1.0.0");
    SaveMigration::MigrateOnStartup();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Prefs::GetString(SaveMigration::VersionKey), "1.3.20");
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "Save migration failed. disk on fire"), 1);

    // After a failure a further load in the same run does not try again, whereas an import does.
    SaveMigration::EnsureUpToDate();
    EXPECT_EQ(runs, 1);
    SaveMigration::MigrateImportedSave();
    EXPECT_EQ(runs, 2);
}

// No version is stored, so the map's 0.70 makes the step of 0.71.0 due. It lowers both levels from
// 85 to 70 and also switches the automatic increment on, which was stored as false.
TEST_F(SaveMigrationTest, AnOldUnlockedDifficultyIsCappedAt70) {
    Prefs::SetString("difficulty", R"({"Level":85,"UnlockedLevel":85,"AutoIncrement":false})");
    WriteMap(0, R"("versionNumber":"0.70",)");
    SaveMigration::MigrateOnStartup();
    const Difficulty difficulty = Difficulty::GetDifficulty();
    EXPECT_EQ(difficulty.UnlockedLevel(), 70);
    EXPECT_EQ(difficulty.Level(), 70);
    EXPECT_TRUE(difficulty.AutoIncrement());
}

// Quest lists of the area 00, shipped and saved.
class QuestTextMigrationTest : public SaveMigrationTest {
protected:
    // The resource folder is shared state, so the old value is kept here and put back in TearDown.
    void SetUp() override {
        SaveMigrationTest::SetUp();
        resources_ = engine::Resources::Folder();
        engine::Resources::SetFolder((folder_.path() / "content").string());
    }
    void TearDown() override {
        engine::Resources::SetFolder(resources_);
        SaveMigrationTest::TearDown();
    }
    void Ship(std::string_view quests) {
        const auto path = folder_.path() / "content/JSON/Quests/quests_00.json";
        std::filesystem::create_directories(path.parent_path());
        engine::Files::Get().WriteAll(path.string(), quests);
    }
    std::string SavePath() const { return DataPath("JSON/Quests/quests_00_save.json"); }

    std::string resources_;
};

// Quest 1 is shipped in version 2 and quest 2 in version 1, so against a save holding both in
// version 1 only quest 2 matches. The text entry uses the single "translation" form, which has to
// arrive in the save as {"en":"Host"}.
constexpr char kShipped[] =
    R"([{"id":1,"version":2,"name":"Neu"},)"
    R"({"id":2,"version":1,"name":"Brücke","translations":{"en":"Bridge"},"process":[)"
    R"({"type":"text","dialogPartner":"Wirt","translation":"Host","dialog":[{"message":"Hallo","speaker":"me"}]},)"
    R"({"type":"decision","choices":[{"id":7,"text":"Ja"},{"id":8,"text":"Nein","translations":{"en":"No"}}]},)"
    R"({"type":"location","enemy":{"id":4,"image":"wolf","name":"Wolf"}}]}])";

// Texts are replaced while progress such as stage, endings and the decision stays. The saved
// choices stand in the order 8, 7 and the shipped ones in 7, 8, so they must be matched by id, not
// by position.
TEST_F(QuestTextMigrationTest, RefreshesTheTextsOfQuestsOfTheShippedVersionOnly) {
    const std::string saved =
        R"([{"id":1,"version":1,"name":"Alt","stage":2},)"
        R"({"id":2,"version":1,"name":"Bruecke","stage":1,"endings":[8],"process":[)"
        R"({"type":"text","dialogPartner":"Wirtin","dialog":[{"message":"Hi","speaker":"me"}]},)"
        R"({"type":"decision","decision":1,"choices":[{"id":8,"text":"Nee"},{"id":7,"text":"Jo"}]},)"
        R"({"type":"location","enemy":{"id":4,"image":"wolf","name":"Wölfin"}}]}])";
    // A refreshed object gets "translations" as its last member, empty where the shipped text has
    // none. Quest 1 comes out untouched.
    const std::string expected =
        R"([{"id":1,"version":1,"name":"Alt","stage":2},)"
        R"({"id":2,"version":1,"name":"Brücke","stage":1,"endings":[8],"process":[)"
        R"({"type":"text","dialogPartner":"Wirt","dialog":[{"message":"Hallo","speaker":"me","translations":{}}],)"
        R"("translations":{"en":"Host"}},)"
        R"({"type":"decision","decision":1,"choices":[{"id":8,"text":"Nein","translations":{"en":"No"}},)"
        R"({"id":7,"text":"Ja","translations":{}}]},)"
        R"({"type":"location","enemy":{"id":4,"image":"wolf","name":"Wolf","translations":{}}}],)"
        R"("translations":{"en":"Bridge"}}])";
    EXPECT_EQ(QuestTextMigration::Apply(saved, kShipped), expected);
}

TEST_F(QuestTextMigrationTest, AFileIsWrittenOnlyWhenATextChanged) {
    Ship(kShipped);
    WriteDataFile("JSON/Quests/quests_00_save.json", R"([{"id":2,"version":1,"name":"Alt"}])");
    WriteDataFile("JSON/Quests/quests_07_save.json", "[]");  // no shipped list: skipped with a warning
    QuestTextMigration::Apply(DataPath(""));
    EXPECT_EQ(engine::Files::Get().ReadAll(SavePath()), R"([{"id":2,"version":1,"name":"Brücke","translations":{"en":"Bridge"}}])");
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "Quest migration: missing bundled quests JSON/Quests/quests_07"), 1);

    // The texts agree after the first run, so the second must not write at all. Counting starts
    // here to leave the first run's write out.
    int writes = 0;
    testing_support::FaultyFiles::Install([&](auto step, const std::string&) {
        writes += step == testing_support::FaultyFiles::Step::Write;
    });
    QuestTextMigration::Apply(DataPath(""));
    EXPECT_EQ(writes, 0);
}

// The two broken files are treated differently: a shipped list that cannot be parsed throws and so
// fails the step, while a broken save costs a warning and stays on disk as it was.
TEST_F(QuestTextMigrationTest, ABrokenShippedListFailsTheStepAndABrokenSaveIsSkipped) {
    Ship("[{");
    WriteDataFile("JSON/Quests/quests_00_save.json", "[]");
    EXPECT_THROW(QuestTextMigration::Apply(DataPath("")), std::exception);

    Ship(kShipped);
    WriteDataFile("JSON/Quests/quests_00_save.json", "[{");
    QuestTextMigration::Apply(DataPath(""));
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "Quest migration: could not read"), 1);
    EXPECT_EQ(engine::Files::Get().ReadAll(SavePath()), "[{");
}

}  // namespace
}  // namespace emberlore
