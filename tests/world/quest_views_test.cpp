/*
 * Boots the game with quests already taken and plays their views by taps and simulated time. Each
 * quest test writes a save through the fixture, lets the boot open the view of the due step, taps
 * its buttons, and then checks both the quest object and the view shown afterwards. Taps and
 * delays have to come in the right order, since a decision ignores taps at first and the money
 * view stays open for a while after the answer. The quest log and the scrolling credits are
 * checked in the same running game.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/startup/loading_manager.h"
#include "frame/views/menu.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/credit_manager.h"
#include "world/quest_view_fixture.h"
#include "world/quest_views.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing_support::Tap;

class QuestViewsTest : public testing_support::QuestViewTest {
protected:
    template <class T>
    T& View(const char* name) {
        // Neither the child nor the component is checked, so the name must be that of an existing
        // view and T a component on it; otherwise the test crashes instead of failing.
        return *menu().scenes->FindChild(name)->GetComponent<T>();
    }
    std::set<int> Deactivated(const Quest& quest) {
        std::set<int> steps;
        for (size_t i = 0; i < quest.process.size(); ++i) {
            if (quest.process[i]->deactivated) steps.insert(static_cast<int>(i));
        }
        return steps;
    }

};

// Fifteen steps, a decision at the fifth; the others wait at the far cell.
std::string DecisionQuest(const std::vector<const char*>& jumps, const char* joint, int endingChoice) {
    std::string choices;
    for (size_t i = 0; i < jumps.size(); ++i) {
        // The doubled braces are literal ones for fmt, and the comparison is printed as true or
        // false, which is valid JSON. With an endingChoice of -1 no index matches, so no choice
        // ends the quest. The ids start at 40, so a recorded id cannot be mistaken for an index.
        choices += fmt::format(
            R"({}{{"id":{},"isEnding":{},"text":"Wahl {}","translation":"Choice {}","jump":"{}"}})",
            i == 0 ? "" : ",", 40 + i, static_cast<int>(i) == endingChoice, i, i, jumps[i]);
    }
    std::string steps;
    for (int i = 0; i < 15; ++i) {
        steps += i == 0 ? "" : ",";
        steps += i == 4 ? fmt::format(R"({{"type":"decision","joint":"{}","choices":[{}]}})", joint, choices)
                        : R"({"type":"location","tiles":[2]})";
    }
    // Stage 4 makes the decision the due step, so its view is the one that opens after the boot.
    return fmt::format(R"({{"id":1,"stage":4,"process":[{}]}})", steps);
}

struct DecisionCase : testing_support::NamedCase {
    std::vector<const char*> jumps;
    const char* joint;
    int ending;  // the choice that ends the quest, or -1
    int pick;
    // Indices as they were in the list of fifteen steps, so that cases with and without an
    // inserted ending can be written the same way.
    std::set<int> deactivated;  // before an inserted ending
    int endingAt;               // where the ending was put in, or -1
    int nextStage;
};

class DecisionTest : public QuestViewsTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, ThePickSwitchesOffTheOtherBranchesAndMayEndTheQuestAfterItsOwn) {
    const DecisionCase& test = GetParam();
    BootWithTaken({DecisionQuest(test.jumps, test.joint, test.ending)});
    ASSERT_EQ(ShownView(), "Decision");
    const QuestPtr quest = Taken(1);
    const std::string button = fmt::format("Choices/Choice{}", test.pick);

    // A tap meant for the view before must not decide.
    Tap(button.c_str());
    EXPECT_EQ(quest->process[4]->CastActivity<DecisionActivity>()->decision, -1);
    EXPECT_EQ(ShownView(), "Decision");
    // Once the delay has passed, the very same tap counts, which shows that the first one was
    // refused for its timing and not for its target.
    StepSeconds(DecisionManager::kClickDelay);
    Tap(button.c_str());

    const auto* step = quest->process[4]->CastActivity<DecisionActivity>();
    EXPECT_EQ(step->decision, test.pick);
    // The id of the choice is recorded, not its index: pick 2 leaves 42.
    EXPECT_THAT(quest->endings, ElementsAre(40 + test.pick));
    std::set<int> deactivated = Deactivated(*quest);
    if (test.endingAt >= 0) {
        ASSERT_EQ(quest->process.size(), 16u);
        EXPECT_TRUE(quest->process[static_cast<size_t>(test.endingAt)]->isType(ACTIVITY_TYPES::ENDING));
        std::set<int> before;
        // An inserted ending moves the steps from its position on up by one, and this takes them
        // back: with the ending at 14, an index of 15 becomes 14, while 5 to 10 stay as they are.
        for (const int index : deactivated) before.insert(index > test.endingAt ? index - 1 : index);
        deactivated = before;
    }
    EXPECT_EQ(deactivated, test.deactivated);
    EXPECT_EQ(quest->stage, test.nextStage);
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(LoggedErrors(), "");
}

// A branch runs from its jump up to the step before the next jump, the last one up to the step
// before the joint. With jumps 5, 8, 11 and joint 14 the branches are 5-7, 8-10 and 11-13. Picking
// the first switches off 8 to 13 and goes on at 5; picking the last switches off 5 to 10, goes on
// at 11, and puts its ending at 14, right behind the branch.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecisionTest,
    testing::Values(
        DecisionCase{"TheFirstOfThree", {"5", "8", "11"}, "14", -1, 0, {8, 9, 10, 11, 12, 13}, -1, 5},
        DecisionCase{"TheLastOfThreeEndsTheQuest", {"5", "8", "11"}, "14", 2, 2, {5, 6, 7, 8, 9, 10}, 14, 11},
        // The joint "-" is the next step, so a branch from there on runs into nothing.
        DecisionCase{"AJointOfTheNextStep", {"5", "8"}, "-", -1, 0, {}, -1, 5},
        // Without a joint the last branch runs to the end of the quest.
        DecisionCase{"NoJoint", {"5", "8"}, "-1", -1, 0, {8, 9, 10, 11, 12, 13, 14}, -1, 5}),
    testing_support::CaseName);

TEST_F(QuestViewsTest, DecidingLaterLeavesAComeBackStepThatReopensTheDecision) {
    BootWithTaken({DecisionQuest({"5", "8"}, "-", -1)});
    ASSERT_EQ(ShownView(), "Decision");
    StepSeconds(DecisionManager::kClickDelay);
    Tap("Choices/Later");
    const QuestPtr quest = Taken(1);
    // Still undecided, so the same decision can be offered again.
    EXPECT_EQ(quest->process[4]->CastActivity<DecisionActivity>()->decision, -1);
    ASSERT_TRUE(quest->temporaryActivity);
    EXPECT_EQ(quest->Display().back(), quest->temporaryActivity->Display(quest->QuestLevel) + "\n\n\n");
    EXPECT_EQ(ShownView(), "Level");

    // The hero already stands on the cell he has to come back to, so he must leave it first;
    // arriving there again clears the temporary step and opens the decision.
    TapAndWalk(Cell('A'));
    TapAndWalk(Cell('@'));
    EXPECT_FALSE(quest->temporaryActivity);
    EXPECT_EQ(ShownView(), "Decision");
}

constexpr char kGoldRequest[] =
    R"({"id":3,"process":[{"type":"money","amount":25},{"type":"location","tiles":[2]}]})";

TEST_F(QuestViewsTest, PayingTakesTheAskedGoldAndOneGoldShortComesBackLater) {
    // 25 is exactly the price, which leaves 0, and 24 is the nearest amount that must be refused
    // without taking anything.
    for (const int gold : {25, 24}) {
        SCOPED_TRACE(gold);
        BootWithTaken({kGoldRequest});
        prefs::kPlayerGold.Set(gold);
        // Opened again after the gold was set, because the boot had already shown the view of this
        // step before.
        OpenView(ViewIndex::money);
        auto& money = View<MoneyManager>("Money");
        EXPECT_EQ(money.goldAmount, 25);
        EXPECT_EQ(money.askingText->text, GameTexts::MoneyManager::DoYouWantToGiveGold.Format(25));
        Tap("Answers/Yes");
        const QuestPtr quest = Taken(3);
        if (gold == 25) {
            EXPECT_EQ(prefs::kPlayerGold.Get(), 0);
            EXPECT_EQ(money.playerMoneyLabel->text, "0");
            EXPECT_EQ(quest->stage, 1);
            EXPECT_FALSE(quest->temporaryActivity);
        } else {
            EXPECT_EQ(money.askingText->text, GameTexts::MoneyManager::YouDonTHaveEnoughGold.Format(25));
            EXPECT_EQ(prefs::kPlayerGold.Get(), 24);
            EXPECT_EQ(quest->stage, 0);
            EXPECT_TRUE(quest->temporaryActivity);
        }
        // In both outcomes the answers vanish at once, so that a second tap cannot answer again,
        // while the view stays until the delay has passed.
        EXPECT_FALSE(money.answerPanel->activeSelf());
        EXPECT_EQ(ShownView(), "Money");
        StepSeconds(MoneyManager::kCloseDelay + 0.1);
        EXPECT_EQ(ShownView(), "Level");
        EXPECT_EQ(LoggedErrors(), "");
        Restart();
    }
}

// A side quest taken before a main quest, and a finished one.
constexpr char kSide[] = R"({"id":2,"name":"Neben","process":[{"type":"decision","choices":[{"id":1}]}]})";
constexpr char kMain[] =
    R"({"id":1,"name":"Haupt","isMainQuest":true,"process":[{"type":"location","tiles":[2]}]})";
constexpr char kDone[] = R"({"id":3,"name":"Fertig","finished":true,"process":[]})";

TEST_F(QuestViewsTest, TheQuestLogListsMainQuestsFirstAndOpensOnTheQuestItWasAskedFor) {
    // The side quest is saved first, so a log that simply kept the order of the save would fail
    // the checks on the buttons below.
    BootWithTaken({kSide, kMain, kDone});
    ASSERT_EQ(ShownView(), "Decision");
    Tap("Sheet/QuestLog");
    ASSERT_EQ(ShownView(), "Quests");
    auto& log = View<Questmanager>("Quests");
    ASSERT_EQ(log.activeQuestButtons.size(), 2u);
    // The buttons are named after the quest ids, which shows which quest stands in which place.
    EXPECT_EQ(log.activeQuestButtons[0].second->name(), "1");
    EXPECT_EQ(log.activeQuestButtons[0].second->GetComponent<engine::ui::Image>()->color,
              Questmanager::kMainQuestColor);
    EXPECT_EQ(log.activeQuestButtons[1].second->name(), "2");
    EXPECT_EQ(log.finishedQuestButtons.size(), 1u);
    // From the decision: the side quest, in the active list.
    EXPECT_EQ(log.highlightedQuestButton, log.activeQuestButtons[1].second);
    EXPECT_EQ(log.questNameLabel->text, "Neben");
    EXPECT_TRUE(log.activeContentLayer->activeSelf());

    // The finished list, by the toggle, on its first quest; and a tap on a quest shows it.
    Tap("Sheet/Finished");
    EXPECT_FALSE(log.activeContentLayer->activeSelf());
    EXPECT_EQ(log.questNameLabel->text, "Fertig");
    // The same toggle leads back to the active list, whose buttons are tapped next.
    Tap("Sheet/Finished");
    Tap(log.activeQuestButtons[0].second);
    EXPECT_EQ(log.questNameLabel->text, "Haupt");
    EXPECT_EQ(log.highlightedQuestButton, log.activeQuestButtons[0].second);
    EXPECT_FALSE(log.activeQuestButtons[1].second->FindChild("Highlight")->activeSelf());

    // A finished quest asked for while the log shows the active ones: the active list on its first quest.
    OpenView(ViewIndex::level);
    // The cached quest is the one the log is asked to open on. It is finished and so has no button
    // in the active list, which makes the log fall back to the first entry there.
    QuestController::Get()->SetCachedQuest(Taken(3));
    OpenView(ViewIndex::quests);
    EXPECT_TRUE(log.activeContentLayer->activeSelf());
    EXPECT_EQ(log.questNameLabel->text, "Haupt");
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(QuestViewsTest, TheCreditsScrollByThemselvesUntilTheFirstDrag) {
    BootWithTaken({});
    menu().GetComponent<LoadingManager>()->LoadScene(SceneIndex::credits, false);
    FinishLoading();
    auto* credits = engine::GameObject::Find("Credits")->GetComponent<CreditManager>();
    engine::ui::RectTransform& content = *credits->scrollRect->content;
    const float start = content.anchoredPosition.y;
    StepSeconds(2);
    const float scrolled = content.anchoredPosition.y;
    EXPECT_GT(scrolled, start);

    testing_support::Drag(credits->scrollRect->gameObject(), engine::Vec2{640, 200});
    // Measuring right after the drag would catch the content still gliding, and the comparison
    // below is exact.
    StepSeconds(3);  // the throw dies down
    const float dropped = content.anchoredPosition.y;
    // The same stretch of time again, longer than the two seconds in which the credits visibly
    // moved by themselves before.
    StepSeconds(3);
    EXPECT_TRUE(credits->playerClicked);
    EXPECT_EQ(content.anchoredPosition.y, dropped);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
