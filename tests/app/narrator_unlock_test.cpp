/*
 * Boots the game with the start tutorial either due or finished, flags a difficulty as newly
 * unlocked and runs the tutorial check once. Just one of the two panels may then be open, and the
 * unlock flag must last until the announcement has been shown.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "hero/difficulty.h"
#include "support/named_case.h"
#include "support/running_game_test.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using testing_support::CaseName;
using testing_support::NamedCase;

// A newly unlocked difficulty is announced once no narrator tutorial is due, and waits while one is.
struct UnlockCase : NamedCase {
    bool startDue;
    bool announced;
};

class NarratorUnlockTest : public testing_support::RunningGameTest,
                           public testing::WithParamInterface<UnlockCase> {};

TEST_P(NarratorUnlockTest, TheAnnouncementComesWhenNoTutorialIsDue) {
    const UnlockCase& test = GetParam();
    Boot();
    Step();
    ASSERT_EQ(TutorialIntro::openedInstance(), nullptr);
    // startDue is turned round here: a due tutorial is stored as not finished.
    TutorialProgress::SetFinished(TutorialType::start, !test.startDue);
    Difficulty difficulty = Difficulty::GetDifficulty();
    difficulty.SetShowUnlock(true);

    EXPECT_TRUE(TutorialIntro::CheckTutorials());
    Step();
    EXPECT_EQ(engine::GameObject::Find("UnlockDifficultyPanel") != nullptr, test.announced);
    EXPECT_EQ(TutorialIntro::openedInstance() != nullptr, test.startDue);
    // Showing the panel uses up the flag; while the narrator is open it stays set, so the unlock
    // is not lost.
    EXPECT_EQ(Difficulty::GetDifficulty().ShowUnlock(), !test.announced);
    EXPECT_EQ(LoggedErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, NarratorUnlockTest,
                         testing::Values(UnlockCase{"NothingDue", false, true},
                                         UnlockCase{"TheFirstStepsDue", true, false}),
                         CaseName);

}  // namespace
}  // namespace emberlore
