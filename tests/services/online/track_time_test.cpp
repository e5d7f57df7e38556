/*
 * Checks that TrackTime adds played seconds to the stored total without losing or repeating any.
 * The tests step frames of a sixtieth of a second and compare the preference, which other code may
 * change in between.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "frame/preference_keys.h"
#include "services/online/track_time.h"
#include "support/engine_test.h"

namespace emberlore {
namespace {

class TrackTimeTest : public testing_support::EngineTest {
protected:
    TrackTimeTest() { tracker_ = engine::GameObject::Create("GameController"); }
    // Kept out of the constructor so that a test can set the stored total first.
    void Track() { tracker_->AddComponent<TrackTime>(); }

    engine::GameObject* tracker_;
};

// Far past where a float sum of frame times would stop growing.
TEST_F(TrackTimeTest, AddsASecondOfFramesToALongPlayTime) {
    // Floats of this size are 0.0625 apart, so adding single frames of about 0.0167 would round
    // back to the same total. A whole second is large enough to count.
    prefs::kTotalSpentTime.Set(540000.0f);
    Track();
    Step(60);
    EXPECT_FLOAT_EQ(prefs::kTotalSpentTime.Get(), 540001.0f);
}

TEST_F(TrackTimeTest, StoppedGameTimeAddsNothing) {
    Track();
    engine::Time::SetTimeScale(0.0f);
    Step(600);
    // Removing the tracker stores what is left over, so time counted by mistake would show up
    // here.
    engine::GameObject::Destroy(tracker_);
    Step();
    EXPECT_FLOAT_EQ(prefs::kTotalSpentTime.Get(), 0.0f);
}

TEST_F(TrackTimeTest, KeepsAValueStoredMeanwhile) {
    prefs::kTotalSpentTime.Set(5.0f);
    Track();
    Step(30);
    prefs::kTotalSpentTime.Set(100.0f);  // an imported save
    Step(30);
    // The second is added to the value found in the store; a total remembered from the start would
    // give 6.
    EXPECT_FLOAT_EQ(prefs::kTotalSpentTime.Get(), 101.0f);
}

TEST_F(TrackTimeTest, StoresTheRestOfASecondOnFocusLossAndAtTheEnd) {
    Track();
    Step(30);
    engine().NotifyFocus(false);
    EXPECT_NEAR(prefs::kTotalSpentTime.Get(), 0.5f, 1e-4f);
    engine().NotifyFocus(true);
    Step(15);
    engine::GameObject::Destroy(tracker_);
    Step();
    // The half second stored on focus loss is not added again: 30 and 15 frames make 0.75.
    EXPECT_NEAR(prefs::kTotalSpentTime.Get(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace emberlore
