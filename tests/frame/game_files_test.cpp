#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <latch>

#include "engine/store/paths.h"
#include "frame/files/controller.h"
#include "frame/files/save_context.h"
#include "frame/files/saving_label.h"
#include "frame/utility.h"
#include "support/engine_test.h"
#include "support/faulty_files.h"

namespace emberlore {
namespace {

using engine::Files;
using engine::IoError;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;
using testing_support::FaultyFiles;
using FileStep = FaultyFiles::Step;

struct Purse {
    static constexpr bool kCopyIsDeep = true;
    int gold = 0;
    void JsonMembers(engine::json::Members& members) { members("gold", gold); }
};

// Holds the first thread that passes until it is opened.
class Gate {
public:
    void Pass() {
        if (!used_.exchange(true)) reached_.count_down();
        open_.wait();
    }
    void WaitUntilReached() { reached_.wait(); }
    void Open() { open_.count_down(); }

private:
    std::atomic<bool> used_ = false;
    std::latch reached_{1};
    std::latch open_{1};
};

class GameFilesTest : public testing_support::EngineTest {
protected:
    // The save thread uses this fixture's members until the engine has ended.
    void TearDown() override { engine_.reset(); }

    static int Gold(std::string_view path) { return Controller::LoadJson(path, Purse{-1}).gold; }

    static std::vector<std::string> Errors() {
        std::vector<std::string> messages;
        for (const auto& error : Controller::GetExceptions()) messages.push_back(error.message());
        return messages;
    }

    // Saves a file and returns with the save thread held at a step of that write.
    void SaveAndHoldAt(FileStep heldStep, std::string_view path, int gold) {
        FaultyFiles::Install([this, heldStep](FileStep step, const std::string& file) {
            if (step == heldStep) gate_.Pass();
            if (step == FileStep::Rename) {
                written_.push_back(std::filesystem::path(file).stem().string() +
                                   engine::FileSystem().ReadAll(Controller::GetTempPath(file)));
            }
        });
        Controller::SaveJson(path, Purse{gold});
        gate_.WaitUntilReached();
    }

    Gate gate_;
    std::vector<std::string> written_;
};

TEST_F(GameFilesTest, TheOldestPathIsWrittenFirstWithItsNewestData) {
    SaveAndHoldAt(FileStep::Write, "JSON/b", 0);
    Controller::SaveJson("JSON/a", Purse{1});
    Controller::SaveJson("JSON/b", Purse{2});
    Controller::SaveJson("JSON/b", Purse{3});
    Controller::SaveJson("JSON/a", Purse{4});
    Controller::SaveJson("JSON/a", Purse{5});
    gate_.Open();
    Controller::FlushSaves();

    EXPECT_THAT(written_, ElementsAre(R"(b{"gold":0})", R"(a{"gold":5})", R"(b{"gold":3})"));
    EXPECT_THAT(Files::Get().ListFilesRecursive(DataPath("JSON")),
                ElementsAre(DataPath("JSON/a.json"), DataPath("JSON/b.json")));
}

TEST_F(GameFilesTest, ASaveHoldsTheDataAsItWasWhenAskedFor) {
    SaveAndHoldAt(FileStep::Write, "busy", 0);
    Purse plain{1};
    const auto shared = std::make_shared<Purse>(2);
    Controller::SaveJson("plain", plain);
    Controller::SaveJson("shared", shared);
    plain.gold = shared->gold = 99;
    gate_.Open();
    Controller::FlushSaves();
    EXPECT_EQ(Gold("plain"), 1);
    EXPECT_EQ(Gold("shared"), 2);
}

TEST_F(GameFilesTest, ALoadDuringAWriteNeverSeesHalfAFile) {
    Controller::WriteJsonFile(DataPath("a.json"), Purse{1});
    SaveAndHoldAt(FileStep::WriteRest, "a", 2);
    EXPECT_EQ(Gold("a"), 1);
    gate_.Open();
    for (int gold = 2; gold < 50; ++gold) {
        Controller::SaveJson("a", Purse{gold});
        EXPECT_THAT(Gold("a"), testing::AnyOf(gold - 1, gold));
        Controller::FlushSaves();
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameFilesTest, AWriteIsTriedTwiceAndAFailedPathFailsFlushesUntilItIsWritten) {
    const std::string file = DataPath("a.json");
    int failures = 0;
    FileStep failingStep = FileStep::Write;
    FaultyFiles::Install([&](FileStep step, const std::string&) {
        if (step == failingStep && failures-- > 0) throw IoError("disk full");
    });
    const auto save = [&](std::string_view path, int gold, int failingTries) {
        failures = failingTries;
        Controller::SaveJson(path, Purse{gold});
        Controller::FlushSaves();
    };
    const auto failsTheFlush = ThrowsMessage<IoError>("Some game files could not be saved.");

    save("a", 1, 1);
    EXPECT_THAT(Errors(), ElementsAre("Could not serialize File. Temp path: " + file + "_tmp"));

    failingStep = FileStep::Rename;
    EXPECT_THAT([&] { save("a", 2, 2); }, failsTheFlush);
    EXPECT_THAT(Errors(), ElementsAre("Could not replace Files. Temp path: " + file + "_tmp",
                                      "Retry serialization failed for path: " + file));
    EXPECT_EQ(Gold("a"), 1);

    EXPECT_THAT([&] { save("a", 2, 2); }, failsTheFlush);
    EXPECT_THAT(Errors(), IsEmpty()) << "each message is reported once";

    EXPECT_THAT([&] { save("other", 1, 0); }, failsTheFlush);
    save("a", 3, 0);
    EXPECT_EQ(Gold("a"), 3);
}

TEST_F(GameFilesTest, AFlushGivesUpOnAWriteThatHangs) {
    SaveContext context;
    context.Enqueue({"a", [this] { gate_.Pass(); }});
    EXPECT_THAT([&] { context.Flush(std::chrono::milliseconds(1)); },
                ThrowsMessage<IoError>("Saving did not finish in time."));
    gate_.Open();
}

TEST_F(GameFilesTest, APassSyncsEachFileAndThenEachFolderOnce) {
    std::vector<std::string> synced;
    FaultyFiles::Install([&](FileStep step, const std::string& file) {
        if (step == FileStep::Write) gate_.Pass();
        if (step == FileStep::Sync) synced.push_back(file);
    });
    Controller::SaveJson("JSON/held", Purse{0});
    gate_.WaitUntilReached();
    for (const char* path : {"JSON/a", "JSON/Items/b", "JSON/c", "JSON/a"})
        Controller::SaveJson(path, Purse{1});
    gate_.Open();
    Controller::FlushSaves();

    const auto temporary = [this](std::string_view path) { return DataPath(path) + ".json_tmp"; };
    EXPECT_THAT(synced, ElementsAre(temporary("JSON/held"), DataPath("JSON"), temporary("JSON/a"),
                                    temporary("JSON/Items/b"), temporary("JSON/c"), DataPath("JSON"),
                                    DataPath("JSON/Items")));
}

TEST_F(GameFilesTest, ACrashAtAnyStepOfAWriteLeavesTheOldOrTheNewData) {
    const std::vector<std::string> one = {"JSON/a"};
    const std::vector<std::string> two = {"JSON/a", "JSON/Items/b"};
    // Each writes its files with the gold given, throwing when it did not finish.
    const std::pair<std::vector<std::string>, std::function<void(int)>> writers[] = {
        {one, [](int gold) { Controller::WriteJsonFile(Controller::GetFullPath("JSON/a"), Purse{gold}); }},
        {two,
         [&two](int gold) {
             for (const std::string& path : two) Controller::SaveJson(path, Purse{gold});
             Controller::FlushSaves();
         }},
    };
    for (const auto& [paths, write] : writers) {
        for (const int old : {-1, 1}) {
            bool finished = false;
            for (int steps = 0; !finished; ++steps) {
                SCOPED_TRACE(testing::Message()
                             << paths.size() << " files, old " << old << ", steps " << steps);
                Files::Get().Delete(DataPath("JSON"));
                if (old > 0) write(old);
                FaultyFiles::Install(FaultyFiles::CrashAfter(steps));
                finished = engine::Guard("write", [&] { write(2); });
                Restart();
                for (const std::string& path : paths)
                    EXPECT_THAT(Gold(path), testing::AnyOf(finished ? 2 : old, 2));
                EXPECT_THAT(Errors(), IsEmpty());

                write(3);
                EXPECT_EQ(Files::Get().ListFilesRecursive(DataPath("JSON")).size(), paths.size())
                    << "leftovers are cleared";
            }
        }
    }
}

TEST_F(GameFilesTest, ALoadFallsBackFromCopyToCopyAndKeepsAFileItCannotReadAside) {
    struct Case {
        const char* file;
        const char* temporary;
        const char* backup;
        const char* builtIn;
        int gold;
        bool recorded;
        int fallbackErrors;
    };
    const char* const none = nullptr;
    const char* const folder = "a folder in the file's place";
    const char* const one = R"({"gold":1})";
    const char* const two = R"({"gold":2})";
    const char* const three = R"({"gold":3})";
    const char* const four = R"({"gold":4})";
    const Case cases[] = {
        {one, two, three, four, 1, false, 0},
        {"null", two, three, four, 2, true, 0},
        {"", two, three, four, 2, true, 0},
        {R"({"gold":1)", none, three, four, 3, true, 1},
        {R"({"gold":"x"})", "null", three, four, 3, true, 1},
        {folder, none, three, four, 3, true, 1},
        {"[]", "{", "", four, 4, true, 2},
        {"", none, none, none, -1, true, 2},
        {none, two, three, four, 2, false, 0},
        {none, none, three, four, 3, false, 0},
        {none, "{", none, four, 4, false, 1},
        {none, none, none, four, 4, false, 0},
        {none, none, none, "{", -1, true, 2},
        {none, none, none, none, -1, false, 0},
    };
    engine::Resources::SetFolder(DataPath("content"));
    for (const Case& c : cases) {
        const std::string name = "case" + std::to_string(&c - cases);
        SCOPED_TRACE(name);
        if (c.file == folder) WriteDataFile(name + ".json/inside", "");
        if (c.file && c.file != folder) WriteDataFile(name + ".json", c.file);
        if (c.temporary) WriteDataFile(name + ".json_tmp", c.temporary);
        if (c.backup) WriteDataFile(name + ".json_backup", c.backup);
        if (c.builtIn) WriteDataFile("content/" + name + ".json", c.builtIn);

        const auto loaded = Controller::TryLoadJson(name, Purse{-1});
        EXPECT_EQ(loaded.value_or(Purse{-1}).gold, c.gold);
        EXPECT_EQ(loaded.has_value(), !(c.recorded && c.gold == -1))
            << "none only when all there was is broken";
        EXPECT_EQ(Errors(), std::vector<std::string>(c.recorded, "Could not deserialize file: " + name));
        EXPECT_EQ(
            logs_.Count(engine::LogType::Error, "Could not load fallback-file: " + DataPath(name + ".")),
            c.fallbackErrors);

        const bool damaged = c.file && c.recorded;
        const std::string aside = DataPath(name + ".json_damaged_2024_03_09_120000");
        EXPECT_EQ(Controller::JsonExists(name), c.file && !damaged);
        EXPECT_EQ(logs_.Count(engine::LogType::Error, "it is kept as " + aside), damaged ? 1 : 0);
        if (damaged && c.file == folder) {
            EXPECT_TRUE(Files::Get().DirectoryExists(aside));
        } else if (damaged) {
            EXPECT_EQ(Files::Get().ReadAll(aside), c.file);
        }
    }
}

TEST_F(GameFilesTest, TheCopiesOfAFileThatCouldNotBeReadStayWhileItIsWrittenAgain) {
    WriteDataFile("a.json", "garbage");
    WriteDataFile("a.json_backup", R"({"gold":7})");
    EXPECT_EQ(Gold("a"), 7);
    for (int gold : {8, 9}) {
        Controller::SaveJson("a", Purse{gold});
        Controller::FlushSaves();
        EXPECT_EQ(Gold("a"), gold);
    }
    EXPECT_THAT(Files::Get().ListFilesRecursive(DataPath("")),
                ElementsAre(DataPath("a.json"), DataPath("a.json_backup"),
                            DataPath("a.json_damaged_2024_03_09_120000")));
    EXPECT_EQ(Files::Get().ReadAll(DataPath("a.json_backup")), R"({"gold":7})");

    Restart();  // read well now: the file is saved as any other
    Controller::SaveJson("a", Purse{10});
    Controller::FlushSaves();
    EXPECT_THAT(Files::Get().ListFilesRecursive(DataPath("")),
                ElementsAre(DataPath("a.json"), DataPath("a.json_damaged_2024_03_09_120000")));
}

TEST_F(GameFilesTest, AFileThatCouldNotBeReadNorMovedAsideIsNeverWrittenOver) {
    WriteDataFile("a.json", "garbage");
    FaultyFiles::Install([](FileStep step, const std::string& path) {
        if (step == FileStep::Rename && path.find("_damaged_") != std::string::npos)
            throw IoError("read-only");
    });
    EXPECT_EQ(Gold("a"), -1);
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "nor move it aside"), 1);

    Controller::SaveJson("a", Purse{5});
    EXPECT_THAT([] { Controller::FlushSaves(); },
                ThrowsMessage<IoError>("Some game files could not be saved."));
    EXPECT_EQ(Files::Get().ReadAll(DataPath("a.json")), "garbage");
    EXPECT_EQ(Files::Get().ReadAll(DataPath("a.json_tmp")), R"({"gold":5})")
        << "where the next start finds it";
}

TEST_F(GameFilesTest, OnlyTheGameControllersEndWaitsForTheQueue) {
    auto* game = engine::GameObject::Create(kGameController);
    game->AddComponent<Controller>();
    auto* label = engine::GameObject::Create("Saving");
    auto* text = label->AddComponent<engine::ui::Text>();
    label->AddComponent<SavingLabel>();
    Step();
    EXPECT_FALSE(text->enabled());

    SaveAndHoldAt(FileStep::Write, "a", 1);
    Controller::SaveJson("b", Purse{2});
    Step();
    EXPECT_TRUE(text->enabled());
    engine::GameObject::Destroy(label);
    Step();

    gate_.Open();
    engine::GameObject::Destroy(game);
    Step();
    EXPECT_FALSE(Controller::IsSaving());
    EXPECT_EQ(Gold("b"), 2);

    Controller::SaveJson("b", Purse{3});
    Restart();
    EXPECT_EQ(Gold("b"), 3);
}

TEST_F(GameFilesTest, DeletingGoesOnPastAFailureAndSaysSo) {
    for (const char* file : {"JSON/a.json", "JSON/Items/b.json", "JSON/z.json_tmp", "kept.json"})
        WriteDataFile(file, "");
    FaultyFiles::Install([](FileStep, const std::string& path) {
        if (path.ends_with("b.json")) throw IoError("stuck " + path);
    });
    EXPECT_FALSE(Controller::DeleteJsons("/JSON"));
    EXPECT_EQ(logs_.Count(engine::LogType::Exception, "b.json"), 1);
    EXPECT_THAT(Files::Get().ListFilesRecursive(DataPath("")),
                ElementsAre(DataPath("JSON/Items/b.json"), DataPath("kept.json")));

    Restart();
    EXPECT_TRUE(Controller::DeleteJsons("/JSON"));
    EXPECT_TRUE(Controller::DeleteJsons("/nothing"));
}

}  // namespace
}  // namespace emberlore
