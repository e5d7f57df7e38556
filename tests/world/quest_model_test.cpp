/*
 * Reads quests from JSON text or a fixture file and checks the model alone: what reading and
 * writing keep, how one advance picks the next step, and how prerequisites are judged and
 * combined. Messages and experience that a quest gives out are gathered in the fixture's news, so
 * a test can compare the state of the quest with what the player was told. The parameterized tests
 * each run one body over a table of cases, where a case holds the input and the state expected
 * afterwards. The last tests cover the log text, and stages, ranges and jumps that point outside
 * the step list.
 */
#include "world/quests/quest.h"

#include <gmock/gmock.h>

#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/utility.h"
#include "support/engine_test.h"
#include "support/named_case.h"
#include "world/quest_fixture.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing_support::QuestFixture;
using testing_support::QuestFrom;

class QuestModelTest : public testing_support::EngineTest {
protected:
    // Starts empty for each test, since the framework builds a new fixture object every time. A
    // test that checks messages in several phases has to clear them itself in between.
    testing_support::QuestNews news;
};

// --- reading and writing ---

TEST_F(QuestModelTest, EveryKindIsReadByItsTypeAndWrittenBackTheSame) {
    const std::vector<QuestPtr> quests = QuestFixture("every_step.json");
    ASSERT_EQ(quests.size(), 3u);
    const Quest& quest = *quests[0];

    std::vector<std::string> types;
    // The type string is compared apart from the class, because several type names share one class
    // and the class alone could not tell them apart.
    for (const ActivityPtr& step : quest.process) types.push_back(step->type);
    EXPECT_THAT(types, ElementsAre("text", "decision", "money", "action", "location", "reward", "ending",
                                   "fail", "riddle", "ending", "text", "text"));
    EXPECT_TRUE(quest.process[0]->CastActivity<TextActivity>());
    EXPECT_TRUE(quest.process[1]->CastActivity<DecisionActivity>());
    EXPECT_TRUE(quest.process[2]->CastActivity<MoneyActivity>());
    EXPECT_TRUE(quest.process[3]->CastActivity<ActionActivity>());
    EXPECT_TRUE(quest.process[5]->CastActivity<RewardActivity>());
    // Steps 6 to 9 are "ending", "fail", "riddle" and "ending": three names that are read into the
    // same class, while each step keeps its own type string.
    for (size_t ending = 6; ending <= 9; ++ending)
        EXPECT_TRUE(quest.process[ending]->CastActivity<EndingActivity>()) << ending;
    EXPECT_TRUE(quest.process[7]->deactivated);
    // A null step and an empty one keep their places as steps that are passed over.
    EXPECT_TRUE(IsEmptyStep(*quest.process[10]));
    EXPECT_TRUE(IsEmptyStep(*quest.process[11]));
    // The text stops after the first digit of the index, so it matches the warnings for both index
    // 10 and index 11, hence the count of 2.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "Quest 7 has no step at index 1"), 2);

    const auto* location = quest.process[4]->CastActivity<LocationActivity>();
    ASSERT_TRUE(location);
    EXPECT_THAT(location->visitedTiles, ElementsAre(4));
    EXPECT_TRUE(location->HasEnemy());
    EXPECT_EQ(location->enemy.image, "Golem");
    EXPECT_TRUE(location->overwriteEnemy);
    EXPECT_EQ(quest.process[5]->CastActivity<RewardActivity>()->rarity, "3");
    // The pointer is tested before the cast, so that a quest without a temporary step fails at the
    // assertion below instead of crashing here.
    const auto* temporary =
        quest.temporaryActivity ? quest.temporaryActivity->CastActivity<LocationActivity>() : nullptr;
    ASSERT_TRUE(temporary);
    EXPECT_FALSE(temporary->HasEnemy());
    EXPECT_FALSE(quests[1]->temporaryActivity);  // {}
    EXPECT_FALSE(quests[2]->temporaryActivity);  // null

    // Comparing the text of two writes shows that nothing gets lost between them. A field dropped
    // by the very first read would go unnoticed here, which is why the values are checked one by
    // one above.
    const std::string written = engine::json::Write(quests);
    EXPECT_EQ(engine::json::Write(engine::json::Read<std::vector<QuestPtr>>(written)), written);
    EXPECT_THAT(written, testing::HasSubstr(R"({"type":"money","deactivated":false,"amount":50})"));
    // The name that was read is written back, not a common name for the class, so a riddle does
    // not turn into an ending in the save.
    EXPECT_THAT(written, testing::HasSubstr(R"({"type":"riddle","deactivated":false})"));
    // The closing quote belongs to the searched text: the key "translations" may appear, but the
    // old single key must not.
    EXPECT_THAT(written, testing::Not(testing::HasSubstr("\"translation\"")));
}

TEST_F(QuestModelTest, TheOldSingleTranslationIsEnglishOnlyWhereTheDictionaryHasNone) {
    const QuestPtr quest = QuestFixture("every_step.json")[0];
    const auto& text = *quest->process[0]->CastActivity<TextActivity>();
    const auto& decision = *quest->process[1]->CastActivity<DecisionActivity>();
    EXPECT_EQ(text.translation(), "Crone");
    EXPECT_EQ(text.dialog[0].translation(), "Bring me 20$");
    EXPECT_EQ(text.dialog[1].translation(), "Fine");
    EXPECT_EQ(decision.choices[1].translation(), "No");
    EXPECT_EQ(text.PartnerImageName(), "witch");

    // The quest, a choice, a text step and a dialog line each carry both forms here. The old value
    // differs from the English entry, so an overwrite at any of these four levels would show up as
    // "old".
    const QuestPtr both = QuestFrom(R"({"name":"N","translations":{"en":"kept","fr":"F"},"translation":"old",
        "process":[{"type":"decision","choices":[{"text":"T","translations":{"en":"kept"},"translation":"old"}]},
                   {"type":"text","translations":{"en":"kept"},"translation":"old",
                    "dialog":[{"message":"M","translations":{"en":"kept"},"translation":"old"}]}]})");
    EXPECT_EQ(both->translation(), "kept");
    EXPECT_EQ(both->translations.at("fr"), "F");
    EXPECT_EQ(both->process[0]->CastActivity<DecisionActivity>()->choices[0].translation(), "kept");
    const auto& both_text = *both->process[1]->CastActivity<TextActivity>();
    EXPECT_EQ(both_text.translation(), "kept");
    EXPECT_EQ(both_text.dialog[0].translation(), "kept");
}

// --- advancing ---

enum class News { none, step, completed };

// One quest as JSON and what it must look like after a single AddStage. The news field says which
// kind of message is expected, and with it whether experience is paid.
struct StageCase : testing_support::NamedCase {
    const char* quest;
    int stage;
    bool finished;
    News news;
};

class AddStageTest : public QuestModelTest, public testing::WithParamInterface<StageCase> {};

TEST_P(AddStageTest, MovesToTheNextStepThatIsOn) {
    const StageCase& test = GetParam();
    const QuestPtr quest = QuestFrom(test.quest);
    // Counted before the advance, so that the expected amount does not depend on anything AddStage
    // changes in the quest.
    const int exp = quest->CountExp();
    quest->AddStage();

    EXPECT_EQ(quest->stage, test.stage);
    EXPECT_EQ(quest->finished, test.finished);
    EXPECT_FALSE(quest->temporaryActivity);
    EXPECT_FALSE(quest->canceled);
    using Message = testing_support::QuestNews::Message;
    switch (test.news) {
        case News::none: EXPECT_THAT(news.messages, testing::IsEmpty()); break;
        case News::step:
            // The message carries the text of the step just reached, not of the one left behind.
            // The 9 is the QuestLevel that every case in the table uses, so the displayed text is
            // scaled alike on both sides.
            EXPECT_THAT(news.messages,
                        ElementsAre(Message{"Q", quest->process[static_cast<size_t>(test.stage)]->Display(9),
                                            false}));
            break;
        case News::completed:
            EXPECT_THAT(
                news.messages,
                ElementsAre(Message{
                    "Q", GameTexts::Quest::QuestCompletedYouGainedExperiencePoints.Format(exp), true}));
            break;
    }
    // The whole list is compared: completion must pay exactly once, and in the other cases nothing
    // may be paid, not even an entry of 0.
    EXPECT_EQ(news.experience, test.news == News::completed ? std::vector{exp} : std::vector<int>{});
}

// Each case gives the stage, the finished flag and the news after one advance. With steps 1 and 2
// switched off, stage 0 goes straight to 3. If just switched-off steps remain, the stage stops on
// the last index, 1 of two steps, and the quest is finished. Reaching a money or decision step is
// silent, while action and location steps are announced. A pending temporary step uses up the
// advance, so the stage stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddStageTest,
    testing::Values(
        StageCase{"ATemporaryStepIsOnlyCleared",
                  R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"},{"type":"text"}],
                      "temporaryActivity":{"type":"location","tiles":[3]}})",
                  0, false, News::none},
        StageCase{
            "SwitchedOffStepsArePassed",
            R"({"name":"Q","QuestLevel":9,"process":[{"type":"text"},{"type":"money","deactivated":true},
                      {"type":"text","deactivated":true},{"type":"money"}]})",
            3, false, News::none},
        StageCase{"ALastStepGivesTheExperience",
                  R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"}]})", 0, true, News::completed},
        StageCase{
            "OnlySwitchedOffStepsLeftFinishOnTheLast",
            R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"},{"type":"text","deactivated":true}]})",
            1, true, News::completed},
        StageCase{"ADefeatStepIsTold",
                  R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"},{"type":"action","count":2}]})",
                  1, false, News::step},
        StageCase{
            "ALocationStepIsTold",
            R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"},{"type":"location","tiles":[1,2]}]})",
            1, false, News::step},
        StageCase{"AStepThatReadAsNoneIsPassed",
                  R"({"name":"Q","QuestLevel":9,"process":[{"type":"money"},null,{},{"type":"decision"}]})",
                  3, false, News::none},
        StageCase{
            "AFinishedQuestStays",
            R"({"name":"Q","QuestLevel":9,"finished":true,"process":[{"type":"money"},{"type":"money"}]})", 0,
            true, News::none}),
    testing_support::CaseName);

TEST_F(QuestModelTest, ExperienceCountsTheStepsThatAreOn) {
    // 5 lines 0.4, a decision 0.5, two cells without an enemy 1.5; the switched-off gold request does not
    // count.
    const QuestPtr quest = QuestFrom(R"({"QuestLevel":12,"process":[
        {"type":"text","dialog":[{"message":"a"},{"message":"b"},{"message":"c"},{"message":"d"},{"message":"e"}]},
        {"type":"decision"},{"type":"location","tiles":[1,2]},{"type":"money","deactivated":true}]})");
    EXPECT_EQ(quest->CountExp(), Constants::GetScaleFromLevel(12, 34));
    // The equality above would also hold if both sides came out as 0.
    EXPECT_GT(quest->CountExp(), 0);
}

TEST_F(QuestModelTest, DefeatAndLocationStepsTellOnlyRealProgress) {
    const QuestPtr quest = QuestFrom(R"({"name":"Q","process":[{"type":"action","count":5,"progression":3},
        {"type":"location","tiles":[1]},{"type":"location","tiles":[4,5,6]},{"type":"money"}]})");
    auto* action = quest->CurrentActivity<ActionActivity>();
    // The number is the new total, not an increase. The step stands at 3 of 5, so 2 is no progress
    // and is not told; 4 is told but does not complete the step, although 3 + 4 would have passed
    // 5. Then 7 completes it, and the display is capped at 5/5.
    EXPECT_FALSE(quest->AddProgression(action, 2));
    EXPECT_THAT(news.messages, testing::IsEmpty());
    EXPECT_FALSE(quest->AddProgression(action, 4));
    EXPECT_EQ(news.messages.size(), 1u);
    EXPECT_TRUE(quest->AddProgression(action, 7));
    EXPECT_EQ(action->Display(0), GameTexts::ActionActivity::Defeat.Value() + "  (5/5)");
    ASSERT_EQ(quest->stage, 1);
    // The messages of the defeat step are dropped, so that the counts below belong to the location
    // steps alone.
    news.messages.clear();

    quest->AddTileProgression(quest->CurrentActivity<LocationActivity>(), 1);
    ASSERT_EQ(quest->stage, 2);
    EXPECT_EQ(news.messages.size(), 1u);  // the new step only, not the visit of a single cell
    news.messages.clear();

    auto* spots = quest->CurrentActivity<LocationActivity>();
    quest->AddTileProgression(spots, 9);  // no cell of the step
    quest->AddTileProgression(spots, 4);
    quest->AddTileProgression(spots, 4);
    EXPECT_EQ(spots->VisitedCount(), 1);
    // With this entry and cell 5 the list holds 4, 8 and 5, as many entries as the step has cells.
    // Only those that belong to the step may count, so the display says 2/3 and the stage stays at
    // 2.
    spots->visitedTiles.push_back(8);  // a damaged save
    quest->AddTileProgression(spots, 5);
    EXPECT_EQ(quest->stage, 2);
    EXPECT_EQ(spots->Display(0),
              GameTexts::LocationActivity::IShouldLookForTheMarkedSpots.Value() + " (2/3)");
    quest->AddTileProgression(spots, 6);
    // Cell 6 is the last one missing, so the three cells of the step are complete in spite of the
    // foreign 8 in the list.
    EXPECT_EQ(quest->stage, 3);
    EXPECT_EQ(news.messages.size(), 4u);  // each visit of one of the step's cells, the repeated one too
}

// --- prerequisites ---

struct PrequestCase : testing_support::NamedCase {
    // The prerequisite is held by value and is asked directly, without a quest around it, so these
    // cases do not depend on how several are combined.
    Prequest prequest;
    bool satisfied;
};

class PrequestTest : public QuestModelTest, public testing::WithParamInterface<PrequestCase> {};

TEST_P(PrequestTest, ComparesWithTheTakenQuest) {
    // One quest is running, one succeeded with choice 20, and one was canceled with choice 30. The
    // canceled one is marked finished as well, so the finished flag alone cannot tell success from
    // cancellation.
    const std::vector<QuestPtr> taken = {
        QuestFrom(R"({"id":1})"), QuestFrom(R"({"id":2,"finished":true,"endings":[20]})"),
        QuestFrom(R"({"id":3,"finished":true,"canceled":true,"endings":[30]})")};
    EXPECT_EQ(GetParam().prequest.IsPrequestFinished(taken), GetParam().satisfied);
}

// The ending is a code or a choice: 0 asks for finished, 1 for succeeded, 2 for canceled and 3 for
// still running, while 20 and 30 are looked up in the endings of the quest. Choice 30 fails for
// quest 2 although quest 3 has it, since just the named quest counts. An id of -1 is satisfied
// whatever the ending says.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrequestTest,
    testing::Values(PrequestCase{"Always", {.id = -1, .ending = 5}, true},
                    PrequestCase{"NeverTaken", {.id = 9, .ending = 0}, false},
                    PrequestCase{"NeverTakenNotRunning", {.id = 9, .ending = 3}, false},
                    PrequestCase{"RunningIsRunning", {.id = 1, .ending = 3}, true},
                    PrequestCase{"RunningIsNotFinished", {.id = 1, .ending = 0}, false},
                    PrequestCase{"RunningHasNoChoice", {.id = 1, .ending = 20}, false},
                    PrequestCase{"SucceededIsFinished", {.id = 2, .ending = 0}, true},
                    PrequestCase{"SucceededIsSucceeded", {.id = 2, .ending = 1}, true},
                    PrequestCase{"SucceededIsNotCanceled", {.id = 2, .ending = 2}, false},
                    PrequestCase{"SucceededIsNoLongerRunning", {.id = 2, .ending = 3}, false},
                    PrequestCase{"CanceledIsNotSucceeded", {.id = 3, .ending = 1}, false},
                    PrequestCase{"CanceledIsCanceled", {.id = 3, .ending = 2}, true},
                    PrequestCase{"ChoicePicked", {.id = 2, .ending = 20}, true},
                    PrequestCase{"ChoiceNotPicked", {.id = 2, .ending = 30}, false},
                    PrequestCase{
                        "InvertedChoiceNotPicked", {.id = 2, .ending = 30, .isInverted = true}, true},
                    PrequestCase{"InvertedChoicePicked", {.id = 2, .ending = 20, .isInverted = true}, false}),
    testing_support::CaseName);

struct FoldCase : testing_support::NamedCase {
    std::vector<bool> values;
    // Entry i connects prerequisite i with the one after it, true for "or" and false for "and".
    // The priority at the same index decides which connection is worked out first, the higher
    // number before the lower.
    std::vector<bool> orConnect;
    std::vector<int> connectPrio;
    bool result;
};

class PrequestFoldTest : public QuestModelTest, public testing::WithParamInterface<FoldCase> {};

TEST_P(PrequestFoldTest, FoldsInTwoSlots) {
    const FoldCase& test = GetParam();
    Quest quest;
    // The last prerequisite has no successor to connect to, so the case lists may be shorter than
    // the values. Missing entries become "and" with priority 0.
    for (size_t i = 0; i < test.values.size(); ++i) {
        // -1 is always satisfied, a quest never taken never.
        quest.prequests.push_back({.id = test.values[i] ? -1 : 99,
                                   .orConnect = i < test.orConnect.size() && test.orConnect[i],
                                   .connectPrio = i < test.connectPrio.size() ? test.connectPrio[i] : 0});
    }
    // The list of taken quests is empty, which is what makes id 99 unsatisfied.
    EXPECT_EQ(quest.ArePrequestsFinished({}), test.result);
}

// The values are chosen so that a wrong order changes the result. False and true or true gives
// false if the "or" goes first and true if the "and" does; the two cases differ just in their
// priorities. LeftToRight gives false, whereas the usual precedence of "and" over "or" would give
// true. No prerequisites at all count as satisfied.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrequestFoldTest,
    testing::Values(
        FoldCase{"None", {}, {}, {}, true}, FoldCase{"One", {false}, {}, {}, false},
        // p1 and (p2 or p3)
        FoldCase{"OrBindsFirst", {false, true, true}, {false, true}, {0, 1}, false},
        FoldCase{"OrBindsFirstAllOfIt", {true, false, true}, {false, true}, {0, 1}, true},
        // (p1 and p2) or p3
        FoldCase{"AndBindsFirst", {false, true, true}, {false, true}, {1, 0}, true},
        // (p1 and p2) or (p3 and p4)
        FoldCase{"TwoPairs", {false, false, true, true}, {false, true, false}, {1, 0, 1}, true},
        FoldCase{"TwoPairsNeither", {true, false, false, true}, {false, true, false}, {1, 0, 1}, false},
        // Equal priorities go from left to right: ((p1 or p2) and p3) or p4.
        FoldCase{"LeftToRight", {true, false, false, false}, {true, false, true}, {0, 0, 0}, false}),
    testing_support::CaseName);

// --- the quest log and the edges of the step list ---

TEST_F(QuestModelTest, TheLogShowsTheStepsReachedAndAComeBackStepLast) {
    // At stage 2 the log covers steps 0 to 2. The switched-off money request at 1 is left out, and
    // so is the one at 3, which is not reached yet.
    const QuestPtr quest = QuestFrom(R"({"name":"Q","QuestLevel":4,"stage":2,"process":[
        {"type":"text","dialogPartner":"Ida","dialog":[{"message":"Gib 100$","speaker":"her"},
                                                       {"message":"Ja","speaker":"me"}]},
        {"type":"money","amount":10,"deactivated":true},
        {"type":"decision","choices":[{"text":"a"}]},{"type":"money","amount":100}]})");
    // Amounts in a dialog are scaled with the quest's level, 4 here, so the expectation goes
    // through the same function instead of naming a fixed sum.
    const std::string dialog = "<b>Ida</b>: " + Utility::ScaleMoneyInString("Gib 100$", 4) + "\n\n<b>" +
                               GameTexts::DialogPart::Me.Value() + "</b>: Ja";
    const std::string undecided = GameTexts::DecisionActivity::IHaveToDecide.Value();
    EXPECT_THAT(quest->Display(), ElementsAre(dialog, undecided));

    quest->AddLocationActivity();  // no hero on a map here: the starting place
    EXPECT_EQ(logs_.Count(engine::LogType::Error, "Could not set temporary location activity"), 1);
    // A temporary step takes precedence over the step at the current stage until it is cleared.
    EXPECT_EQ(quest->GetCurrentActivity(), quest->temporaryActivity);
    const std::string comeBack = GameTexts::LocationActivity::IShouldLookForTheMarkedSpot.Value() + "\n\n\n";
    // The come-back step replaces the entry of the open decision instead of following it, so there
    // are still two entries.
    EXPECT_THAT(quest->Display(), ElementsAre(dialog, comeBack));

    // Without this the last entry would still be the come-back step, and the choice made below
    // could not be seen there.
    quest->temporaryActivity.reset();
    quest->process[2]->CastActivity<DecisionActivity>()->decision = 0;
    EXPECT_EQ(quest->Display().back(), GameTexts::DecisionActivity::IChose.Value() + "a");
}

TEST_F(QuestModelTest, RangesOutsideTheStepListAreKeptWithinIt) {
    const QuestPtr quest =
        QuestFrom(R"({"id":5,"process":[{"type":"money"},{"type":"money"},{"type":"money"}]})");
    // Both ends are cut to the list, so the range becomes 0 to 2 and covers all three steps.
    quest->DeactivateStages(-2, 10);
    EXPECT_TRUE(std::ranges::all_of(quest->process, &Activity::deactivated));
    quest->DeactivateStages(7, 2);  // nothing, and no crash

    // A position past the end appends and a negative one goes to the front, which gives five steps
    // with an ending at either end.
    quest->InsertEnding(99);
    quest->InsertEnding(-4);
    EXPECT_EQ(quest->process.size(), 5u);
    EXPECT_TRUE(quest->process.front()->isType("ending"));
    EXPECT_TRUE(quest->process.back()->isType("ending"));

    // The five steps end at index 4. A stage beyond them, a negative stage and an empty list below
    // must each still yield a step, because the result is dereferenced without a check.
    quest->stage = 8;
    EXPECT_TRUE(quest->GetCurrentActivity()->isType("ending"));
    EXPECT_TRUE(
        QuestFrom(R"({"stage":-3,"process":[{"type":"money"}]})")->GetCurrentActivity()->isType("money"));
    EXPECT_TRUE(QuestFrom("{}")->GetCurrentActivity()->isType("ending"));
}

TEST_F(QuestModelTest, JumpsAndJointsThatNameNoStageReadAsTheNextStep) {
    const QuestPtr quest = QuestFrom(R"({"process":[{"type":"decision","joint":"später","choices":[
        {"jump":"-"},{"jump":"4"},{"jump":"vier"}]}]})");
    // The argument of GetJoint and GetJump is the stage to count from, so "-" gives 2 + 1 = 3,
    // while the number "4" is taken as it stands. Text that is no number acts like "-".
    const auto& decision = *quest->CurrentActivity<DecisionActivity>();
    EXPECT_EQ(decision.GetJoint(2), 3);
    EXPECT_EQ(decision.choices[0].GetJump(2), 3);
    EXPECT_EQ(decision.choices[1].GetJump(2), 4);
    EXPECT_EQ(decision.choices[2].GetJump(2), 3);
    // One warning for the joint and one for the third jump. A plain "-" is a valid entry and is
    // not reported.
    EXPECT_EQ(logs_.Count(engine::LogType::Warning, "is read as \"-\""), 2);
}

}  // namespace
}  // namespace emberlore
