/*
 * Marks the narrator tutorials as done through the test settings and checks them one by one after
 * the progress has been loaded again. Clearing the instance in between matters, since the finished
 * marks could otherwise come from memory without ever having been stored.
 */
#include "services/settings/test_settings.h"

#include <gtest/gtest.h>

#include "engine/store/preference_store.h"
#include "support/engine_test.h"
#include "world/tutorial/tutorial_progress.h"
#include "world/tutorial/tutorial_type.h"

namespace emberlore {
namespace {

using TestSettingsTest = testing_support::EngineTest;

TEST_F(TestSettingsTest, EveryNarratorTutorialCountsAsHeardAndStaysSo) {
    TestSettings::SetTutorialDone();
    TutorialProgress::ClearInstance();  // read back from the store
    for (TutorialType type : {TutorialType::start, TutorialType::movement, TutorialType::quest,
                              TutorialType::inventory, TutorialType::combat, TutorialType::talent,
                              TutorialType::attacked, TutorialType::rest, TutorialType::rating,
                              TutorialType::toElder, TutorialType::enemy, TutorialType::difficulty}) {
        // The number of the type is printed on failure, because the loop alone would not tell
        // which tutorial is missing.
        EXPECT_TRUE(TutorialProgress::IsFinished(type)) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace emberlore
