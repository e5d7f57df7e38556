#include "world/way_finder.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

#include "world/map_fixture.h"

namespace emberlore {
namespace {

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

class WayFinderTest : public testing_support::MapTest, public testing::WithParamInterface<WayCase> {};

TEST_P(WayFinderTest, FindsTheShortestWayInLinkOrder) {
    std::vector<std::string> rows = kTwoWays;
    for (auto [from, to] : GetParam().changes) {
        for (std::string& row : rows) std::ranges::replace(row, from, to);
    }
    BootOn(rows);
    HexagonGame& start = *Hero();
    // Found where the unchanged plan has it.
    const auto row = std::ranges::find_if(
        kTwoWays, [](const std::string& text) { return text.find(GetParam().target) != std::string::npos; });
    const int r = static_cast<int>(row - kTwoWays.begin());
    const int column = static_cast<int>(row->find(GetParam().target)) - (r % 2);
    HexagonGame* target = &CellAt(r, column);

    EXPECT_EQ(Names(WayFinder::FindWay({{&start}}, {}, target)), GetParam().way);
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

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

class TaskTilesTest : public testing_support::MapTest {
protected:
    // A line of five cells, A at the top, in an area without a hull, every habit lock closed.
    void SetUp() override {
        MakePlan({"A", "_", "B", "_", "@", "_", "D", "_", "E"}, true, static_cast<int>(MapLevel::coast));
        WritePlan();
        Boot();
    }
    std::vector<HexagonGame*> Cells(const std::string& names) {
        std::vector<HexagonGame*> cells;
        for (const char name : names) cells.push_back(&Cell(name));
        return cells;
    }
};

TEST_F(TaskTilesTest, LocksOpenRingByRingUntilTheCountIsSpent) {
    Cell('@').hexagonSave().taskFinished = true;
    EXPECT_EQ(Names(WayFinder::FindConnectedTaskTiles(Cells("@"), {}, 3)), "BDA");
    EXPECT_EQ(Names(WayFinder::FindConnectedTaskTiles(Cells("@"), {}, 9)), "BDAE");
    Cell('B').hexagonSave().taskFinished = true;
    EXPECT_EQ(Names(WayFinder::FindConnectedTaskTiles(Cells("@"), {}, 2)), "DE")
        << "an open lock is passed by";
}

TEST_F(TaskTilesTest, ACellNextToTwoOfTheFringeIsTakenForEach) {
    Cell('A').hexagonSave().taskFinished = true;
    Cell('E').hexagonSave().taskFinished = true;
    EXPECT_EQ(Names(WayFinder::FindConnectedTaskTiles(Cells("BD"), {}, 5)), "@@BDB");
}

}  // namespace
}  // namespace emberlore
