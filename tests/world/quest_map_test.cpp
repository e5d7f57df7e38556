/*
 * Checks how quests show up on the map and react to the hero's walking. A test draws a plan with
 * MakePlan, writes the offered and the taken quests as data files, writes the plan and then boots,
 * so the game loads them as it would a real save. The order matters: cell letters can be turned
 * into indexes only once the plan is made, and files written after Boot would come too late for
 * loading. Afterwards the cells, their markers, the open view and the controller's list are
 * compared.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/json/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "frame/files/controller.h"
#include "frame/preference_keys.h"
#include "support/named_case.h"
#include "world/hexagon_markers.h"
#include "world/level_generator.h"
#include "world/map_fixture.h"
#include "world/quest_controller.h"
#include "world/quest_fixture.h"

namespace emberlore {
namespace {

using testing::ElementsAre;
using testing_support::QuestFrom;

// Ids of quests in map_quests.json. kAfterwards can be taken only once kOffered is finished.
constexpr int kOffered = 10, kAfterwards = 11, kTaken = 12;

class QuestMapTest : public testing_support::MapTest {
protected:
    // The fixture's quests offered on the cells named, the first one's location step pointing at `target`.
    void Offer(const std::map<int, char>& cells, char target) {
        // A quest left out of `cells` keeps the starting place from the fixture. The first quest
        // in the file must have a location step as its second step, since its tiles are replaced
        // here.
        std::vector<QuestPtr> quests = testing_support::QuestFixture("map_quests.json");
        for (const QuestPtr& quest : quests) {
            if (cells.contains(quest->id)) quest->startingplace = IndexOf(cells.at(quest->id));
        }
        quests[0]->process[1]->CastActivity<LocationActivity>()->tiles = {IndexOf(target)};
        WriteDataFile("JSON/Quests/quests_00.json", engine::json::Write(quests));
    }
    void WriteTaken(const std::vector<QuestPtr>& quests) {
        WriteDataFile("JSON/Quests/quests_00_save.json", engine::json::Write(quests));
    }
    QuestController& quests() { return *QuestController::Get(); }
    // Null while the quest has not been taken; an offered quest waits on its cell and is not in
    // questList.
    QuestPtr Taken(int id) {
        for (const QuestPtr& quest : quests().questList) {
            if (quest->id == id) return quest;
        }
        return nullptr;
    }

    testing_support::QuestNews news;
};

TEST_F(QuestMapTest, OfferedQuestsWaitUnderTheirNamedMarkersWhileTheyMayBeTaken) {
    MakePlan({"@Q.R", " .T.S"});
    Offer({{kOffered, 'Q'}, {kAfterwards, 'R'}, {kTaken, 'S'}}, 'T');
    // The id alone keeps quest 12 from being offered again; this copy has no steps at all.
    WriteTaken({QuestFrom(R"({"id":12,"name":"Nebenweg"})")});
    WritePlan();
    Boot();

    HexagonGame& offering = Cell('Q');
    ASSERT_EQ(offering.quests.size(), 1u);
    // The marker's label is taken from the quest the cell displays, so both are checked against
    // the same one.
    EXPECT_EQ(offering.DisplayedQuest(), offering.quests[0]);
    const HexagonQuest* marker = offering.questMarker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->questTextLabel->text, offering.quests[0]->Name());
    EXPECT_EQ(marker->questMarker->sprite, marker->goldenQuestMarker);
    // Its prerequisite is not met yet; and a quest taken already is not offered again.
    EXPECT_EQ(Cell('R').quests.size(), 1u);
    EXPECT_FALSE(Cell('R').questMarker());
    EXPECT_TRUE(Cell('S').quests.empty());
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(QuestMapTest, AQuestTakenOnArrivalLeadsByItsMarkedCellToItsRewardAndFreesTheNextQuest) {
    MakePlan({"@Q.R", " .T.S"});
    // A quest takes its level from the cell it is found on, so this 3 comes back as QuestLevel
    // below.
    for (Hexagon& cell : level_.hexagons) cell.enemyLevelBasis = 3;
    Offer({{kOffered, 'Q'}, {kAfterwards, 'R'}, {kTaken, 'S'}}, 'T');
    WritePlan();
    prefs::kPlayerGold.Set(0);
    Boot();

    TapAndWalk(Cell('Q'));
    const QuestPtr quest = Taken(kOffered);
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->QuestLevel, 3);
    // Taking the quest moves it from the cell to the controller's list, and the marker goes with
    // it.
    EXPECT_TRUE(Cell('Q').quests.empty());
    EXPECT_FALSE(Cell('Q').questMarker());
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::dialog);

    // The dialog is told; back on the map the location step marks its cell.
    quests().UpdateQuest(*quest);
    OpenView(ViewIndex::level);
    HexagonGame& target = Cell('T');
    EXPECT_THAT(target.targetQuests, ElementsAre(quest));
    ASSERT_TRUE(target.questMarker());
    EXPECT_EQ(target.questMarker()->questTextLabel->text, quest->Name());

    // Arriving completes the location step, and the money reward after it is paid in the same
    // walk, which finishes the quest.
    TapAndWalk(target);
    EXPECT_TRUE(quest->finished);
    EXPECT_FALSE(quest->canceled);
    EXPECT_EQ(prefs::kPlayerGold.Get(), RewardActivity("", "money", 40).AdjustedAmount(5));
    EXPECT_TRUE(target.targetQuests.empty());
    EXPECT_FALSE(target.questMarker());
    EXPECT_TRUE(Cell('R').questMarker()) << "the next quest may be taken now";
    Controller::FlushSaves();
    const auto saved = Controller::LoadJson("JSON/Quests/quests_00_save", std::vector<QuestPtr>());
    // Just the one quest was taken on the way; the quests on 'R' and 'S' are still only offered
    // and are not part of the save.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0]->finished);
}

// `taken` is the single quest in the save, `view` is what must be open right after booting, and
// `fight` tells whether the goblin's attack got through.
struct DueCase : testing_support::NamedCase {
    const char* taken;
    ViewIndex view;
    bool fight;
};

class QuestRefreshTest : public QuestMapTest, public testing::WithParamInterface<DueCase> {};

TEST_P(QuestRefreshTest, ADueQuestViewEndsTheRefreshBeforeArrival) {
    MakePlan({"@.", " ..", "g."});  // the goblin attacks up
    WriteTaken({QuestFrom(GetParam().taken)});
    WritePlan();
    Boot();
    EXPECT_EQ(menu().GetOpenScene(), GetParam().view);
    // The first refresh runs during Boot, without a step by the hero. A due dialog or gold request
    // takes the screen and no fight is set up; a location step on tile 99 opens nothing, so the
    // goblin attacks.
    EXPECT_EQ(menu().combatHexagon.get() != nullptr, GetParam().fight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestRefreshTest,
    testing::Values(DueCase{"ADialog", R"({"id":1,"process":[{"type":"text","dialog":[{"message":"a"}]}]})",
                            ViewIndex::dialog, false},
                    DueCase{"AGoldRequest", R"({"id":1,"process":[{"type":"money"}]})", ViewIndex::money,
                            false},
                    DueCase{"NothingDue", R"({"id":1,"process":[{"type":"location","tiles":[99]}]})",
                            ViewIndex::level, true}),
    testing_support::CaseName);

TEST_F(QuestMapTest, LocationStepsPutTheirEnemyOnTheirCellsOrClearThem) {
    MakePlan({"@.r", " .B."});
    const int rat = plan_.IndexAt(0, 2);
    // Marks the rat as beaten and every other cell as not, so an enemy found on the rat's cell can
    // come only from the quest.
    for (HexagonSave& status : progress_.hexagonStatuses) status.enemyFinished = status.index == rat;
    // The first quest brings its own enemy to the cell. The second has overwriteEnemy but no
    // enemy, which empties its cell.
    WriteTaken({QuestFrom(R"({"id":1,"process":[{"type":"location","tiles":[)" + std::to_string(rat) +
                          R"(],"enemy":{"id":-1,"name":"Geist","image":"Ghost"}}]})"),
                QuestFrom(R"({"id":2,"process":[{"type":"location","overwriteEnemy":true,"tiles":[)" +
                          std::to_string(IndexOf('B')) + "]}]}")});
    WritePlan();
    Boot();

    const HexagonGame& haunted = CellAt(0, 2);
    ASSERT_TRUE(haunted.HasEnemy());
    EXPECT_EQ(haunted.GetEnemy()->name, "Geist");
    EXPECT_TRUE(haunted.enemyFigure());
    EXPECT_TRUE(haunted.targetQuests.empty()) << "it is fought, not visited";

    HexagonGame& blocked = Cell('B');
    EXPECT_FALSE(blocked.HasBlockade());
    // The blockade object may be missing or merely switched off; either way it must not be seen.
    EXPECT_FALSE(blocked.blockade() && blocked.blockade()->activeSelf());
    EXPECT_EQ(blocked.DisplayedQuest(), quests().questList[1]);
    EXPECT_TRUE(blocked.questMarker());
    // Once the step has gone on, the cell no longer shows it.
    quests().questList[1]->process[0]->CastActivity<LocationActivity>()->tiles = {99};
    EXPECT_EQ(blocked.DisplayedQuest(), nullptr);
}

TEST_F(QuestMapTest, OneBeatenQuestEnemyAdvancesEveryQuestWaitingForIt) {
    // The walk onto the cell must settle the fight by itself, as the test plays no combat.
    prefs::kSkipCombats.Set(1);
    MakePlan({"@.X", " ..Y"});
    const std::string ghost = R"("enemy":{"id":-1,"name":"Geist","image":"Ghost"})";
    const std::string x = std::to_string(IndexOf('X')), y = std::to_string(IndexOf('Y'));
    // Both quests want the same ghost on 'X'. The first needs only that cell and then asks for
    // gold; the second needs 'Y' as well.
    WriteTaken({QuestFrom(R"({"id":1,"process":[{"type":"location","tiles":[)" + x + "]," + ghost +
                          R"(},{"type":"money"}]})"),
                QuestFrom(R"({"id":2,"process":[{"type":"location","tiles":[)" + x + "," + y + "]," + ghost +
                          "}]}")});
    WritePlan();
    Boot();
    ASSERT_TRUE(Cell('X').QuestEnemy);

    TapAndWalk(Cell('X'));
    // A few frames for the won fight to be passed on to the quests before they are read.
    Step(3);
    const QuestPtr first = quests().questList[0], second = quests().questList[1];
    // One win serves both: the first quest moves on to its gold request, while the second notes
    // 'X' as visited and stays on its step until 'Y' is done.
    EXPECT_EQ(first->stage, 1);
    EXPECT_THAT(second->CurrentActivity<LocationActivity>()->visitedTiles, ElementsAre(IndexOf('X')));
    EXPECT_FALSE(Cell('X').QuestEnemy);
    // The ghost leaves only the cell where it was beaten, as the second quest still needs the one
    // on 'Y'.
    EXPECT_TRUE(Cell('Y').QuestEnemy);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::money);
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
