/*
 * Drives the quest controller on a small booted map with four rats. Quests are built from JSON and
 * handed to AddQuest; then CheckDialog, CheckActions or UpdateQuest moves them on, and the tests
 * look at the quest list, the open view, the experience told and the saved file. The quest objects
 * are shared with the controller, so a test can set a stage or a flag directly and the next check
 * sees it.
 */
#include "world/quest_controller.h"

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "frame/startup/loading_manager.h"
#include "frame/views/reference_scene.h"
#include "support/named_case.h"
#include "world/level_generator.h"
#include "world/map_fixture.h"
#include "world/quest_fixture.h"
#include "world/reward_controller.h"
#include "world/reward_items.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing_support::QuestFrom;

constexpr int kRatId = 1;  // the map plan's 'r'

class QuestControllerTest : public testing_support::MapTest {
protected:
    void SetUp() override { BootOn({"@..r", " .r.r", "..r."}); }

    // Get() is null once the map has been left for the credits, so this must not be called after
    // that.
    QuestController& quests() { return *QuestController::Get(); }
    LevelGenerator& generator() { return *LevelGenerator::Instance(); }
    // Returns the quest even when AddQuest refused it; whether it was taken shows only in
    // questList, which holds the very same pointer.
    QuestPtr Take(const std::string& json, int level = 4) {
        QuestPtr quest = QuestFrom(json);
        quests().AddQuest(quest, level);
        return quest;
    }
    // Pending saves are flushed first, or the file could lag behind the list. The loaded quests
    // are new objects, so compare their fields and not the pointers.
    std::vector<QuestPtr> SavedQuests() {
        Controller::FlushSaves();
        return Controller::LoadJson("JSON/Quests/quests_00_save", std::vector<QuestPtr>());
    }
    std::vector<RewardController*> RewardPanels() {
        return ReferenceScene::Instance()->menuCanvas->GetComponentsInChildren<RewardController>(true);
    }
    std::vector<HexagonGame*> Rats() { return generator().CellsWithEnemy(kRatId); }

    // Hooks into the quest services while the fixture is constructed, before SetUp boots the map,
    // and unhooks them when the test ends.
    testing_support::QuestNews news;
};

// --- taking ---

TEST_F(QuestControllerTest, AQuestIsTakenOnceWhenItsPrerequisitesHoldAndANewerVersionStartsAfresh) {
    const QuestPtr first = Take(R"({"id":1,"version":1,"process":[{"type":"money"},{"type":"money"}]})", 6);
    ASSERT_THAT(quests().questList, ElementsAre(first));
    EXPECT_EQ(first->QuestLevel, 6);
    first->stage = 1;
    // Same id and same version: refused, and the copy already under way stays in the list.
    Take(R"({"id":1,"version":1})");
    EXPECT_THAT(quests().questList, ElementsAre(first));

    const std::string later = R"({"id":2,"prequests":[{"id":1,"ending":0}]})";
    Take(later);
    EXPECT_EQ(quests().questList.size(), 1u);
    // Quest 2 asks for quest 1 with ending 0, so being taken is not enough; it has to be finished.
    first->finished = true;
    const QuestPtr second = Take(later);
    EXPECT_THAT(quests().questList, ElementsAre(first, second));

    // A higher version replaces the old copy and goes to the end of the list. Quest 2 stays
    // although the renewed quest 1 is unfinished again.
    const QuestPtr renewed = Take(R"({"id":1,"version":2,"process":[{"type":"money"}]})", 8);
    EXPECT_THAT(quests().questList, ElementsAre(second, renewed));
    EXPECT_EQ(renewed->stage, 0);
    EXPECT_FALSE(renewed->finished);
    const std::vector<QuestPtr> saved = SavedQuests();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1]->version, 2);
    EXPECT_EQ(saved[1]->QuestLevel, 8);
}

// --- what is due ---

TEST_F(QuestControllerTest, TheDialogCheckEndsEndingStepsPassesWaitingStepsAndOpensTheFirstDueView) {
    // The list order matters: the text step of quest 6 stands before the decision of quest 7, so
    // the dialog opens first and the decision has to wait for the next check.
    const QuestPtr empty = Take(R"({"id":1})");
    const QuestPtr ending = Take(R"({"id":2,"process":[{"type":"money","deactivated":true},{"type":"ending"}],
                                     "stage":1})");
    const QuestPtr failed = Take(R"({"id":3,"process":[{"type":"fail"}]})");
    const QuestPtr walking = Take(R"({"id":4,"process":[{"type":"location","tiles":[99]}]})");
    const QuestPtr killing = Take(R"({"id":5,"process":[{"type":"action","enemyId":1,"count":900}]})");
    const QuestPtr passing =
        Take(R"({"id":6,"process":[null,{"type":"text","dialog":[{"message":"Hallo"}]}]})");
    const QuestPtr deciding = Take(R"({"id":7,"process":[{"type":"decision"}]})");
    // Drops whatever taking the quests may have told, so that only the check itself is measured.
    news.experience.clear();

    EXPECT_TRUE(quests().CheckDialog());
    Step();
    EXPECT_TRUE(empty->finished && empty->canceled);
    // A quest without steps and one standing on an ending step are closed the same way: finished,
    // marked canceled, and without experience.
    EXPECT_TRUE(ending->finished && ending->canceled);
    EXPECT_THAT(news.experience, testing::IsEmpty());
    for (const QuestPtr& waiting : {failed, walking, killing, deciding}) EXPECT_FALSE(waiting->finished);
    // The null step at 0 is passed over, which leaves the quest on its text step at 1.
    EXPECT_EQ(passing->stage, 1);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::dialog);
    EXPECT_TRUE(SavedQuests()[0]->canceled);

    passing->finished = true;
    EXPECT_TRUE(quests().CheckDialog());
    Step();
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::decision);
}

TEST_F(QuestControllerTest, RewardStepsInARowOpenAPanelEachAndTheLastFinishesTheQuestFirst) {
    prefs::kPlayerGold.Set(0);
    std::vector<bool> finishedWhenMade;
    QuestPtr quest;
    // Called while the weapon panel is being made, so it records whether the quest was finished by
    // then. It captures quest by reference because the quest is assigned only afterwards.
    RewardItemServices().createItem = [&](int rarity, int, ItemType) -> std::optional<RewardItemView> {
        finishedWhenMade.push_back(quest->finished);
        EXPECT_EQ(rarity, 1);
        return std::nullopt;
    };
    quest = Take(R"({"id":1,"process":[{"type":"money"},{"type":"reward","kind":"money","amount":10},
                                       {"type":"reward","kind":"weapon","rarity":"selten"}]})",
                 3);
    // Skips the gold request at 0, which would open its own view instead of a reward.
    quest->stage = 1;

    EXPECT_TRUE(quests().CheckDialog());
    EXPECT_EQ(RewardPanels().size(), 2u);
    EXPECT_EQ(prefs::kPlayerGold.Get(), RewardActivity("", "money", 10).AdjustedAmount(5));
    // One entry, since the money reward creates no item, and it is true: the quest was finished
    // before its last reward was made.
    EXPECT_THAT(finishedWhenMade, ElementsAre(true));
    EXPECT_EQ(quest->stage, 2);
    EXPECT_THAT(news.experience, ElementsAre(quest->CountExp()));
    EXPECT_TRUE(SavedQuests()[0]->finished);
}

// --- defeats ---

TEST_F(QuestControllerTest, EarlierKillsCountAndAChainedDefeatStepIsTakenInTheSameCheck) {
    generator().levelProgress.defeatedEnemies["1"] = 7;
    const QuestPtr quest =
        Take(R"({"id":1,"process":[{"type":"money"},{"type":"action","enemyId":1,"count":5},
        {"type":"action","enemyId":1,"count":7},{"type":"action","enemyId":1,"count":8},
        {"type":"action","enemyId":2,"count":1}]})");
    quest->stage = 1;
    // With 7 rats beaten, the steps asking for 5 and 7 are both passed in one call; the step
    // asking for 8 holds the quest at stage 3 with progression 7.
    generator().CheckActions(nullptr);
    EXPECT_EQ(quest->stage, 3);
    EXPECT_EQ(quest->CurrentActivity<ActionActivity>()->progression, 7);
    EXPECT_EQ(SavedQuests()[0]->stage, 3);
}

// The step asks for 5 defeats, so 5 - progression are still to go. One target returns when fewer
// than that are alive, and only one per check: with 3 done and 1 alive, 2 are needed and 1 comes
// back.
struct BringBackCase : testing_support::NamedCase {
    int progression;
    int alive;
    int broughtBack;
};

class BringBackTest : public QuestControllerTest, public testing::WithParamInterface<BringBackCase> {};

TEST_P(BringBackTest, ADefeatStepThatCouldRunShortGetsOneTargetBack) {
    const BringBackCase& test = GetParam();
    const std::vector<HexagonGame*> rats = Rats();
    ASSERT_EQ(rats.size(), 4u);
    // The first `alive` rats keep standing and the others count as beaten.
    for (size_t i = 0; i < rats.size(); ++i)
        rats[i]->hexagonSave().enemyFinished = static_cast<int>(i) >= test.alive;
    Take(R"({"id":1,"process":[{"type":"action","enemyId":1,"count":5}]})")
        ->process[0]
        ->CastActivity<ActionActivity>()
        ->progression = test.progression;
    // The step's own count and the map's count are set alike, so the check sees no new defeat and
    // only the shortage decides.
    generator().levelProgress.defeatedEnemies["1"] = test.progression;

    generator().CheckActions(nullptr);
    const auto alive = std::ranges::count_if(rats, [](const HexagonGame* rat) { return rat->HasEnemy(); });
    EXPECT_EQ(alive, test.alive + test.broughtBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, BringBackTest,
                         testing::Values(BringBackCase{"OneAliveTwoToGo", 3, 1, 1},
                                         BringBackCase{"TwoAlive", 3, 2, 0},
                                         BringBackCase{"NoneAliveOneToGo", 4, 0, 1},
                                         BringBackCase{"OneAliveOneToGo", 4, 1, 0}),
                         testing_support::CaseName);

TEST_F(QuestControllerTest, ATargetComesBackAwayFromTheFightAndTheHeroUnlessThereIsNoOtherCell) {
    std::vector<HexagonGame*> rats = Rats();
    for (HexagonGame* rat : rats) rat->hexagonSave().enemyFinished = true;
    HexagonGame* hero = Hero();
    ASSERT_TRUE(hero);
    const std::vector<HexagonGame*> targets = {rats[0], hero, rats[1]};
    // Only rats[1] is allowed, as rats[0] is the cell of the fight and the hero stands on the
    // other. A blind pick among three cells would pass ten rounds about once in 59049 runs.
    for (int round = 0; round < 10; ++round) {
        rats[1]->hexagonSave().enemyFinished = true;
        QuestController::BringBackActionTargets(targets, rats[0]);
        EXPECT_TRUE(rats[1]->HasEnemy());
        EXPECT_FALSE(rats[0]->HasEnemy());
    }
    // As the only target, the cell of the fight is used after all.
    QuestController::BringBackActionTargets({rats[2]}, rats[2]);
    EXPECT_TRUE(rats[2]->HasEnemy());
    // An empty list must simply be survived; there is nothing to pick from.
    QuestController::BringBackActionTargets({}, nullptr);
}

// --- the end of the story ---

TEST_F(QuestControllerTest, TheLastQuestIsSavedFinishedBeforeTheCreditsCome) {
    const QuestPtr last = Take(R"({"id":321,"process":[{"type":"text","dialog":[{"message":"Ende"}]}]})");
    // Completes the only text step, which finishes the quest and starts loading the credits.
    quests().UpdateQuest(*last);
    FinishLoading();
    EXPECT_EQ(QuestController::Get(), nullptr);
    EXPECT_NE(engine::GameObject::Find("Credits"), nullptr);
    // The controller is already gone here, so the finished state can come only from what was saved
    // before the change of scene.
    const std::vector<QuestPtr> saved = SavedQuests();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0]->finished);
    EXPECT_FALSE(saved[0]->canceled);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
