/*
 * Pins down how the tutorial record is stored, read back and queried, and what it reports while
 * the combat tutorial advances. The record lives in one preference text and is also held in
 * memory, so the tests write through TutorialProgress or straight into the store and then clear
 * the instance to force a fresh read. Parameterized fixtures build on the same base for unreadable
 * texts, learned skills and combat lessons. The lesson fixture also installs hooks that count what
 * a save reports.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "support/engine_test.h"
#include "support/named_case.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_intro.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing_support::CaseName;
using testing_support::NamedCase;

// The order matters: Finished() walks this array, so the ElementsAre expectations below follow it
// and not the order in which kinds were set or stored. A kind left out here would go unnoticed by
// those expectations.
constexpr TutorialType kAllKinds[] = {
    TutorialType::empty,      TutorialType::start,  TutorialType::movement, TutorialType::quest,
    TutorialType::inventory,  TutorialType::combat, TutorialType::talent,   TutorialType::attacked,
    TutorialType::rest,       TutorialType::rating, TutorialType::toElder,  TutorialType::enemy,
    TutorialType::difficulty,
};

std::vector<TutorialType> Finished() {
    std::vector<TutorialType> finished;
    for (const TutorialType type : kAllKinds) {
        if (TutorialProgress::IsFinished(type)) finished.push_back(type);
    }
    return finished;
}

// The record as the store holds it, read afresh as at the next start of the game.
class TutorialProgressTest : public testing_support::EngineTest {
protected:
    // The clear has to follow the write. A record already in memory would otherwise keep answering
    // with its old state, as the read-once test below shows.
    static void Store(const std::string& text) {
        engine::Prefs::SetString("tutorialProgress", text);
        TutorialProgress::ClearInstance();
    }
    static std::string Stored() { return engine::Prefs::GetString("tutorialProgress"); }
};

TEST_F(TutorialProgressTest, FinishingTheFirstStepsIsStoredAsTextAndReadsBackAloneFinished) {
    EXPECT_THAT(Finished(), IsEmpty());
    TutorialProgress::SetFinished(TutorialType::start, true);
    // Compared as exact text, since this is the saved format: a kind never set is left out, while
    // the combat pair is written even when no combat progress was saved.
    EXPECT_EQ(Stored(), R"({"progress":{"start":true},"tutorialCombatprogress":{"Key":0,"Value":0}})");

    // Without this clear the checks below would be answered from memory and prove nothing about
    // the stored text.
    TutorialProgress::ClearInstance();
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::start));
    EXPECT_EQ(TutorialProgress::GetNumberOfFinished(), 1);
    EXPECT_EQ(TutorialProgress::GetTutorialCombatProgress(), std::pair(TutorialCombatPhase::idle, 0));
}

TEST_F(TutorialProgressTest, KindsAreWrittenInTheOrderTheyWereFirstStoredAndUnfinishedOnesCountForNothing) {
    TutorialProgress::SetFinished(TutorialType::enemy, true);
    TutorialProgress::SetFinished(TutorialType::start, true);
    TutorialProgress::SetFinished(TutorialType::difficulty, false);
    // Setting enemy a second time changes its value in place. It stays ahead of start and becomes
    // false instead of being removed.
    TutorialProgress::SetFinished(TutorialType::enemy, false);
    EXPECT_EQ(Stored(), R"({"progress":{"enemy":false,"start":true,"difficulty":false},)"
                        R"("tutorialCombatprogress":{"Key":0,"Value":0}})");
    // Three kinds are stored, but enemy and difficulty are false, so start alone is counted.
    EXPECT_EQ(TutorialProgress::GetNumberOfFinished(), 1);
}

TEST_F(TutorialProgressTest, StoredNamesOfNoKindAreIgnoredAndTheKnownOnesKept) {
    // Besides the two unknown names, enemy holds the number 1 and not a boolean, so it does not
    // count as finished. Key 2 reads back as chain, and Value is the progress within that lesson.
    Store(R"({"progress":{"wizardry":true,"":true,"start":true,"enemy":1,"toElder":true},)"
          R"("tutorialCombatprogress":{"Key":2,"Value":3}})");
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::start, TutorialType::toElder));
    EXPECT_EQ(TutorialProgress::GetTutorialCombatProgress(), std::pair(TutorialCombatPhase::chain, 3));
}

struct Unreadable : NamedCase {
    const char* stored;
};

class UnreadableProgressTest : public TutorialProgressTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableProgressTest, GivesAnEmptyProgressThatCanBeFinishedAgain) {
    Store(GetParam().stored);
    EXPECT_THAT(Finished(), IsEmpty());
    EXPECT_EQ(TutorialProgress::GetTutorialCombatProgress(), std::pair(TutorialCombatPhase::idle, 0));

    // A text that cannot be read must not block later saves: the new record replaces it, and the
    // fresh read finds start finished.
    TutorialProgress::SetFinished(TutorialType::start, true);
    TutorialProgress::ClearInstance();
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::start));
}

// The cases run from text that is no JSON at all to valid JSON of the wrong shape. In PairOfText
// the progress part is well formed and has start finished, yet the wrong type of the pair discards
// the whole record, so nothing counts as finished there either.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableProgressTest,
    testing::Values(Unreadable{"Empty", ""}, Unreadable{"NoJson", "start=true"},
                    Unreadable{"CutOff", R"({"progress":{"start":tr)"}, Unreadable{"AList", R"([true])"},
                    Unreadable{"ProgressAList", R"({"progress":["start"]})"},
                    Unreadable{"PairOfText",
                               R"({"progress":{"start":true},"tutorialCombatprogress":"light"})"}),
    CaseName);

TEST_F(TutorialProgressTest, TheRecordIsReadOnceUntilItIsCleared) {
    TutorialProgress::SetFinished(TutorialType::start, true);
    // As a save import writes the store behind the record's back.
    engine::Prefs::SetString("tutorialProgress", R"({"progress":{"enemy":true}})");
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::start));

    TutorialProgress::ClearInstance();
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::enemy));
}

// One question to IsSkillLearned: the lesson reached, whether the combat tutorial is finished, the
// skill asked for, and the expected answer.
struct SkillCase : NamedCase {
    TutorialCombatPhase stored;
    bool combatFinished;
    TutorialCombatPhase asked;
    bool learned;
};

class SkillLearnedTest : public TutorialProgressTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillLearnedTest, FollowsTheLessonReachedOrTheFinishedCombatTutorial) {
    const SkillCase& test = GetParam();
    // The progress within the lesson is 1 in all cases, so the answers can differ only by the
    // lesson, the finished flag and the skill asked for.
    TutorialProgress::SaveTutorialCombatProgress(test.stored, 1);
    TutorialProgress::SetFinished(TutorialType::combat, test.combatFinished);
    EXPECT_EQ(TutorialProgress::IsSkillLearned(test.asked), test.learned);
}

// A skill counts as learned once its lesson is reached: with chain stored, light and chain are
// learned and block is not. The finished flag overrides this, so even idle then gives healPot.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkillLearnedTest,
    testing::Values(
        SkillCase{"NewGameHasNoMove", TutorialCombatPhase::idle, false, TutorialCombatPhase::light, false},
        SkillCase{"TheLessonReached", TutorialCombatPhase::chain, false, TutorialCombatPhase::chain, true},
        SkillCase{"AnEarlierLesson", TutorialCombatPhase::chain, false, TutorialCombatPhase::light, true},
        SkillCase{"ALaterLesson", TutorialCombatPhase::chain, false, TutorialCombatPhase::block, false},
        SkillCase{"ALaterLessonOnceFinished", TutorialCombatPhase::chain, true, TutorialCombatPhase::block,
                  true},
        SkillCase{"EverythingOnceFinished", TutorialCombatPhase::idle, true, TutorialCombatPhase::healPot,
                  true},
        SkillCase{"TheLastLesson", TutorialCombatPhase::tutorialEnd, false, TutorialCombatPhase::healPot,
                  true}),
    CaseName);

// The calls of the combat tutorial one after another, and what each one reports.
struct Lesson {
    TutorialCombatPhase phase;
    int progress;
    // The lesson numbers the hook is expected to receive from this one save, in order; empty when
    // the save must report nothing.
    std::vector<int> finishedLessons;
    int firstFights;
};

struct LessonsCase : NamedCase {
    std::string stored;
    std::vector<Lesson> lessons;
};

class CombatLessonsTest : public TutorialProgressTest, public testing::WithParamInterface<LessonsCase> {
protected:
    // Both hooks capture this fixture, so they may be called only while it is alive.
    CombatLessonsTest() {
        TutorialHooks& hooks = TutorialServices();
        hooks.combatTutorialFinished = [this](int lesson) { finishedLessons_.push_back(lesson); };
        hooks.trackFirstCombat = [this] { ++firstFights_; };
    }

    std::vector<int> finishedLessons_;
    int firstFights_ = 0;
};

TEST_P(CombatLessonsTest, ALaterLessonReportsTheOneLeftAndTheFirstOneTheFirstFight) {
    // An empty text means a new game: nothing is written, so the case starts without any record
    // and not with a blank one.
    if (!GetParam().stored.empty()) Store(GetParam().stored);
    for (const Lesson& lesson : GetParam().lessons) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(lesson.phase) << ", " << lesson.progress);
        // Reset before each save, so that a report is credited to the call that caused it and not
        // to an earlier one in the same case.
        finishedLessons_.clear();
        firstFights_ = 0;
        TutorialProgress::SaveTutorialCombatProgress(lesson.phase, lesson.progress);
        EXPECT_THAT(finishedLessons_, ElementsAreArray(lesson.finishedLessons));
        EXPECT_EQ(firstFights_, lesson.firstFights);
        // Stored as given, and at once.
        TutorialProgress::ClearInstance();
        EXPECT_EQ(TutorialProgress::GetTutorialCombatProgress(), std::pair(lesson.phase, lesson.progress));
    }
}

// NewGame traced: idle to light reports lesson 0 and the first fight; light again with progress 2
// reports nothing; light to chain reports lesson 1. Going from idle straight to chain reports 0
// but no first fight, and jumping from lesson 2 to dodge reports just 2, the lesson left. Falling
// back from 3 to light is stored without a report or a first fight.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombatLessonsTest,
    testing::Values(LessonsCase{"NewGame",
                                "",
                                {{TutorialCombatPhase::light, 0, {0}, 1},
                                 {TutorialCombatPhase::light, 2, {}, 0},
                                 {TutorialCombatPhase::chain, 0, {1}, 0}}},
                    LessonsCase{
                        "ALessonSkippedOver",
                        R"({"tutorialCombatprogress":{"Key":2,"Value":4}})",
                        {{TutorialCombatPhase::dodge, 0, {2}, 0}, {TutorialCombatPhase::dodge, 0, {}, 0}}},
                    LessonsCase{"StraightToTheSecond", "", {{TutorialCombatPhase::chain, 1, {0}, 0}}},
                    LessonsCase{"ALowerOneIsStoredSilently",
                                R"({"tutorialCombatprogress":{"Key":3,"Value":1}})",
                                {{TutorialCombatPhase::light, 5, {}, 0}}}),
    CaseName);

TEST_F(TutorialProgressTest, ResetShowsTheSettingsTutorialsAgainAndKeepsTheRest) {
    for (const TutorialType type : kAllKinds) TutorialProgress::SetFinished(type, true);
    TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase::block, 3);

    TutorialIntro::Reset();
    TutorialProgress::ClearInstance();
    // Of the thirteen kinds set above, movement, quest, talent, rest and difficulty are gone. The
    // clear before this proves that Reset saved the change and did not merely alter the record in
    // memory.
    EXPECT_THAT(Finished(), ElementsAre(TutorialType::empty, TutorialType::start, TutorialType::inventory,
                                        TutorialType::combat, TutorialType::attacked, TutorialType::rating,
                                        TutorialType::toElder, TutorialType::enemy));
    EXPECT_EQ(TutorialProgress::GetTutorialCombatProgress(), std::pair(TutorialCombatPhase::block, 3));
}

}  // namespace
}  // namespace emberlore
