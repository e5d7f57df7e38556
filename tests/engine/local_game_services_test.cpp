/*
 * Exercises the board service that keeps scores in a local file, from sign-in to recovery from a
 * damaged file. Open builds a service on the fixture's one path, so opening again after the
 * earlier service has gone tests what was really stored. Answers and notices arrive on a later
 * frame, which is why Load and the tests call Step before they look at results. Boards that are
 * shown land in shown_ through the callback given at construction.
 */
#include "engine/store/local_game_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/engine_test.h"

namespace engine {
namespace {

class LocalGameServicesTest : public testing_support::EngineTest {
protected:
    // The callback writes into this fixture, so a service must not outlive the test that opened
    // it.
    std::unique_ptr<LocalGameServices> Open() {
        return std::make_unique<LocalGameServices>(
            path_, [this](const std::string& board, const std::optional<BoardEntry>& entry) {
                shown_.emplace_back(board, entry);
            });
    }
    // Asks for a board and returns the answer after one frame. The callback writes to a local by
    // reference, so the answer has to come within that Step. If none comes, the check fails and an
    // empty query is returned, so the test can carry on.
    BoardQuery Load(GameServices& services, const std::string& board) {
        std::optional<BoardQuery> answer;
        services.LoadScores(board, [&answer](const BoardQuery& query) { answer = query; });
        EXPECT_FALSE(answer) << "answered inside the call";
        Step();
        EXPECT_TRUE(answer);
        return answer.value_or(BoardQuery{});
    }
    std::filesystem::path Folder() const { return std::filesystem::path(path_).parent_path(); }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Folder()))
            names.push_back(file.path().filename().string());
        // Directory iteration has no fixed order; sorting lets the tests index the names.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path_ = DataPath("game_services.sqlite");
    std::vector<std::pair<std::string, std::optional<BoardEntry>>> shown_;
};

// The state changes inside Start, but listeners hear of it on the next frame, so a caller that
// connects early is not called back from within its own call.
TEST_F(LocalGameServicesTest, SignsInAtOnceAndSaysSoOnTheNextFrame) {
    const auto services = Open();
    std::vector<bool> notices;
    const Connection connection = services->signInChanged().Connect([&notices](bool in) { notices.push_back(in); });
    services->Start();
    EXPECT_TRUE(services->IsSignedIn());
    EXPECT_TRUE(notices.empty());
    Step();
    EXPECT_EQ(notices, std::vector<bool>{true});
    EXPECT_EQ(services->PlayerDisplayName(), "Player");
    EXPECT_TRUE(std::regex_match(services->PlayerId(), std::regex("[0-9a-f]{32}"))) << services->PlayerId();
}

TEST_F(LocalGameServicesTest, KeepsEachBoardsBestScoreAcrossAReopen) {
    std::string player;
    {
        const auto services = Open();
        player = services->PlayerId();
        const BoardQuery before = Load(*services, "playerLevel");
        EXPECT_TRUE(before.succeeded);
        EXPECT_FALSE(before.localPlayer);
        services->ShowBoard("playerLevel");
        std::vector<SubmitResult> results;
        // The best score comes in the middle, so neither keeping the first nor keeping the latest
        // would pass; 9 must survive the later 7.
        for (const int64_t score : {5, 9, 7}) {
            services->SubmitScore("playerLevel", score, [&results](const SubmitResult& r) { results.push_back(r); });
        }
        // This score needs more than 32 bits, which shows a narrowing anywhere on the way to the
        // file and back. The empty callback means the caller wants no answer.
        services->SubmitScore("hitStreak", int64_t{1} << 40, {});
        Step();
        ASSERT_EQ(results.size(), 3u);
        for (const SubmitResult& result : results) EXPECT_TRUE(result.Confirmed()) << result.error;
    }
    const auto reopened = Open();
    EXPECT_EQ(reopened->PlayerId(), player);
    const BoardQuery after = Load(*reopened, "playerLevel");
    ASSERT_TRUE(after.localPlayer);
    EXPECT_EQ(*after.localPlayer, (BoardEntry{.value = 9,
                                              .rank = 1,
                                              .formattedValue = "9",
                                              .boardId = "playerLevel",
                                              .date = clock_->UtcNow(),
                                              .playerId = player}));
    EXPECT_EQ(Load(*reopened, "hitStreak").localPlayer->value, int64_t{1} << 40);
    EXPECT_FALSE(Load(*reopened, "itemLevel").localPlayer);

    reopened->ShowBoard("playerLevel");
    // The first showing came before any score was submitted and so carries no entry; the second
    // carries the stored best.
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_FALSE(shown_[0].second);
    ASSERT_TRUE(shown_[1].second);
    EXPECT_EQ(shown_[1].second->value, 9);
}

TEST_F(LocalGameServicesTest, ADamagedFileIsSetAsideAndStartedAfresh) {
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"text", [this] { WriteDataFile("game_services.sqlite", "not a database at all" + std::string(4096, 'x')); }},
        {"cut short",
         [this] {
             { const auto good = Open(); }
             std::filesystem::resize_file(path_, 1024);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Clears the folder so that the file set aside in the first round is not counted in the
        // second.
        std::filesystem::remove_all(Folder());
        std::filesystem::create_directories(Folder());
        damage();
        // Drops whatever the damage step logged, so the count below belongs to the reopening
        // alone.
        logs_.Clear();
        const auto services = Open();
        EXPECT_EQ(logs_.Count(LogType::Error, "Starting a fresh board file"), 1);
        const std::vector<std::string> files = FilesInFolder();
        // Exactly two files may remain: the fresh one and the damaged one, kept under the same
        // name with an underscore and a suffix. The shorter name sorts first, which fixes the
        // indexes below.
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0], "game_services.sqlite");
        EXPECT_EQ(files[1].rfind("game_services.sqlite_", 0), 0u) << files[1];
        services->SubmitScore("itemLevel", 120, {});
        // A missing entry falls back to a default one, so it shows as a wrong value instead of a
        // read from an empty optional.
        EXPECT_EQ(Load(*services, "itemLevel").localPlayer.value_or(BoardEntry{}).value, 120);
    }
}

}  // namespace
}  // namespace engine
