#include <gtest/gtest.h>

#include <string>

#include "support/process.h"

namespace emberlore {
namespace {

using testing_support::RunGame;
using testing_support::StoredNumber;
using testing_support::TempDir;

constexpr double kFrame = 1.0 / 60.0;

double PlayTimeAfter(const TempDir& data, int frames) {
    const auto run = RunGame({"--headless", "--frames", std::to_string(frames), "--data-dir", data.str()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return StoredNumber(data.path(), "totalSpentTime");
}

// The frames before the level scene count nothing, so a run of fewer frames tells how many those are.
TEST(PlayTimeRun, CountsEachFrameOfTheLevelSceneAcrossRuns) {
    const TempDir shortRun;
    const double levelSeconds300 = PlayTimeAfter(shortRun, 300);
    const TempDir data;
    const double once = PlayTimeAfter(data, 600);
    EXPECT_GT(levelSeconds300, 0.0);
    EXPECT_NEAR(once, levelSeconds300 + 300 * kFrame, kFrame);
    EXPECT_LE(once, 600 * kFrame + kFrame / 2);
    EXPECT_NEAR(PlayTimeAfter(data, 600), 2 * once, kFrame);
}

}  // namespace
}  // namespace emberlore
