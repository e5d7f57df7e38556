#include "world/way_finder.h"

#include <gtest/gtest.h>

#include <set>

#include "support/named_case.h"

#include "world/map_fixture.h"

namespace emberlore {
namespace {

using testing_support::MapPlan;

// As the hero may enter cells, short of what only the scene knows (a fight under way, a habit lock).
bool MayEnter(const Hexagon& cell) {
    return cell.type != CellType::impassable && cell.enemyIndex == Hexagon::kNoEnemy;
}

// Two ways of two steps lead from the hero to T: through D, his lower right neighbour, which is linked
// before E, his bottom one.
const std::vector<std::string> kTwoWays = {
    "..", " ..", "@.", " D.", "E.", " T.", "..",
};

struct WayCase : testing_support::NamedCase {
    std::vector<std::pair<char, char>> changes;  // plan cells made something else
    char target;
    std::string way;
};

class WayFinderTest : public testing::TestWithParam<WayCase> {};

TEST_P(WayFinderTest, FindsTheShortestWayInLinkOrder) {
    std::vector<std::string> rows = kTwoWays;
    for (auto [from, to] : GetParam().changes) {
        for (std::string& row : rows) std::ranges::replace(row, from, to);
    }
    const MapPlan plan(rows);
    // Found where the unchanged plan has it.
    const MapPlan unchanged(kTwoWays);
    const int target = unchanged.IndexOf(GetParam().target);

    EXPECT_EQ(plan.Names(WayFinder::FindWay(plan.level, {{unchanged.IndexOf('@')}}, {}, target, MayEnter)),
              GetParam().way);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WayFinderTest,
    testing::Values(
        WayCase{"ATieGoesToTheCellLinkedFirst", {}, 'T', "@DT"},
        WayCase{"AnEnemyIsWalkedAround", {{'D', 'r'}}, 'T', "@ET"},
        WayCase{"AWayMayEndOnAnEnemy", {{'E', 'r'}}, 'E', "@r"},
        WayCase{"AWayMayEndOnAnImpassableCell", {{'E', '#'}}, 'E', "@#"},
        // Both short ways are barred: the long way round goes up and to the right.
        WayCase{"TheWayRoundIsTakenWhenTheShortOnesAreBarred", {{'D', '#'}, {'E', 'r'}}, 'T', "@...T"},
        WayCase{"AWalledOffCellHasNoWay", {{'D', '#'}, {'E', '#'}, {'.', '#'}}, 'T', ""},
        WayCase{"TheStartIsAWayOfItsOwn", {}, '@', "@"}),
    testing_support::CaseName);

TEST(WayFinderLinksTest, ALinkToACellThatIsNotThereLeadsNowhere) {
    MapPlan plan(kTwoWays);
    Level& level = plan.level;
    const auto cell = [&](char name) {
        return std::ranges::find(level.hexagons, plan.IndexOf(name), &Hexagon::index);
    };
    // D is dropped as a scene cell would be, and the hero's cell gains a link to a cell of no map.
    cell('D')->type = CellType::none;
    cell('@')->SetNeighbour(4242, NeighbourPosition::t);
    const WayFinder::CellWay way =
        WayFinder::FindWay(level, {{plan.IndexOf('@')}}, {}, plan.IndexOf('T'), MayEnter);
    EXPECT_EQ(plan.Names(way), "@ET");
    EXPECT_TRUE(WayFinder::FindWay(level, {{plan.IndexOf('@')}}, {}, 4242, MayEnter).empty());
}

TEST(WayFinderLinksTest, TheHullAndAFarNumberedCellAreFound) {
    // A saved map may number its cells far apart; the search must find them all the same.
    MapPlan plan({"@", "_", "A"});
    Level& level = plan.level;
    ASSERT_GT(level.hexagons.size(), 2u) << "the vale's map has a hull";
    const int far = 1'000'000;
    const int a = plan.IndexOf('A');
    for (Hexagon& cell : level.hexagons) {
        if (cell.index == a) cell.index = far;
        for (const auto& link : cell.neighbourDictionary) {
            if (link.index == a) cell.SetNeighbour(far, link.position);
        }
    }
    const auto always = [](const Hexagon&) { return true; };
    EXPECT_EQ(plan.Names(WayFinder::FindWay(level, {{plan.IndexOf('@')}}, {}, -1, always)), "@~");
    const WayFinder::CellWay way = WayFinder::FindWay(level, {{plan.IndexOf('@')}}, {}, far, always);
    EXPECT_EQ(way, (WayFinder::CellWay{plan.IndexOf('@'), far}));
}

// A line of five cells, A at the top, in an area without a hull.
class TaskTilesTest : public testing::Test {
protected:
    std::vector<int> Open(const std::string& fringe, int tasksToFree) {
        std::vector<int> cells;
        for (const char name : fringe) cells.push_back(plan.IndexOf(name));
        const auto isLocked = [this](const Hexagon& cell) { return !open.contains(cell.index); };
        return WayFinder::FindConnectedTaskTiles(plan.level, cells, {}, tasksToFree, isLocked);
    }
    void Unlock(char name) { open.insert(plan.IndexOf(name)); }

    MapPlan plan{{"A", "_", "B", "_", "@", "_", "D", "_", "E"}, static_cast<int>(MapLevel::coast)};
    std::set<int> open;
};

TEST_F(TaskTilesTest, LocksOpenRingByRingUntilTheCountIsSpent) {
    Unlock('@');
    EXPECT_EQ(plan.Names(Open("@", 3)), "BDA");
    EXPECT_EQ(plan.Names(Open("@", 9)), "BDAE");
    Unlock('B');
    EXPECT_EQ(plan.Names(Open("@", 2)), "DE") << "an open lock is passed by";
}

TEST_F(TaskTilesTest, ACellNextToTwoOfTheFringeIsTakenForEach) {
    Unlock('A');
    Unlock('E');
    EXPECT_EQ(plan.Names(Open("BD", 5)), "@@BDB");
}

}  // namespace
}  // namespace emberlore
