/*
 * Builds small maps from templates made in memory and checks the level that comes out: its cells
 * and indices, enemies, links, the hull around the map, and its JSON form. Most tests fill the map
 * with MakeGrid, change single values, call Build and compare one member over the cells with Each.
 * The order of cells and links is checked as well as their content. Two tests do without the
 * fixture: one on directions, one on the file form of the player's progress.
 */
#include "world/level_builder.h"

#include <gmock/gmock.h>

#include "engine/json/json.h"
#include "support/engine_test.h"
#include "world/level_progress.h"

namespace emberlore {
namespace {

using enum NeighbourPosition;
using testing::ElementsAre;

constexpr int kWithHull = 0;
constexpr int kWithoutHull = 4;

class LevelBuilderTest : public testing_support::EngineTest {
protected:
    // Fields all over, enemy levels 3 to 7.
    void MakeGrid(int width, int height) {
        const auto cells = static_cast<size_t>(width * height);
        // Layer 0 holds tile numbers, layer 1 codes, layer 2 objects. The whole map is replaced,
        // so damage from an earlier case is gone.
        map = {.width = width,
               .height = height,
               .tileWidth = 480,
               .tileHeight = 240,
               .properties = {.level = 3, .maxLevel = 7},
               .layers = {{std::vector(cells, 1)}, {std::vector(cells, 0)}, {}}};
    }
    // Tile number 1 stands for the first type of the array and 2 for the second, since 0 is a gap.
    // Numbers from 3 on are unknown here.
    Level Build(int area = kWithoutHull) const {
        return BuildLevel(area, map, enemies, std::array{CellType::field, CellType::impassable});
    }
    template <class T>
    static std::vector<T> Each(const Level& level, T Hexagon::*member) {
        std::vector<T> values;
        for (const Hexagon& cell : level.hexagons) values.push_back(cell.*member);
        return values;
    }

    MapJson map;
    std::vector<Enemy> enemies;
};

TEST_F(LevelBuilderTest, CodesBecomeEnemiesCitiesAndBlockadesAndGapsKeepTheIndices) {
    MakeGrid(3, 2);
    enemies.resize(2);
    enemies[0].id = 9;
    enemies[1].id = 4;
    // Cell 1 is a gap: its code 9 is dropped, and the next cell still has index 2. Code 4 becomes
    // enemy index 1, the place of id 4 in the list, while 77 and -5 match no enemy and give -1.
    // The city code wins over the impassable tile of cell 2.
    map.layers[0].data = {1, 0, 2, 1, 1, 1};
    map.layers[1].data = {4, 9, MapJson::kCityCode, MapJson::kBlockadeCode, 77, -5};
    map.layers[2].objects = {{"map_03.json", 5}};

    const Level level = Build();

    using enum CellType;
    EXPECT_THAT(Each(level, &Hexagon::index), ElementsAre(0, 2, 3, 4, 5));
    EXPECT_THAT(Each(level, &Hexagon::type), ElementsAre(field, city, field, field, signpost));
    EXPECT_THAT(Each(level, &Hexagon::enemyIndex), ElementsAre(1, -1, -2, -1, -1));
    EXPECT_THAT(Each(level, &Hexagon::travelTo), ElementsAre(-1, -1, -1, -1, 3));
    // At 100 pixels to a unit a column is 4.8 wide, and odd rows are shifted by half of that. Row
    // 0, column 2 therefore lies at x 2 * 4.8 = 9.6, and row 1, column 0 at x 2.4.
    EXPECT_EQ(level.WorldPosition(level.hexagons[1].Position()), engine::Vec2(9.6f, 1.2f));
    EXPECT_EQ(level.WorldPosition(level.hexagons[2].Position()), engine::Vec2(2.4f, 0.0f));
    EXPECT_EQ(logs_.Count(engine::LogType::Error), 0);
}

TEST_F(LevelBuilderTest, TheFourthLayerSpreadsTheLevelRangeAndWithoutItAllIsHighest) {
    MakeGrid(3, 1);
    EXPECT_THAT(Each(Build(), &Hexagon::enemyLevelBasis), ElementsAre(7, 7, 7));
    // Value 1 stands for the lowest level and 11 for the highest, so 6 is halfway: 3 + (7 - 3) * 5
    // / 10 = 5.
    map.layers.push_back({{1, 6, 11}});
    EXPECT_THAT(Each(Build(), &Hexagon::enemyLevelBasis), ElementsAre(3, 5, 7));
}

// The rule the order of the links is defined by: compare every cell with every other, in list order.
std::vector<int> NeighboursByComparing(const Hexagon& a, const Level& level) {
    std::vector<int> indices;
    for (const Hexagon& other : level.hexagons) {
        const int dr = other.row - a.row;
        const int dc = other.column - a.column;
        // Slanted neighbours of an even row have the same column or the one before, those of an
        // odd row the same or the one after. The test on the lowest bit holds for the hull's
        // negative rows too: -1 & 1 is 1.
        const bool slanted = std::abs(dr) == 1 && (dc == (a.row & 1) || dc == (a.row & 1) - 1);
        if (slanted || (std::abs(dr) == 2 && dc == 0)) indices.push_back(other.index);
    }
    return indices;
}

TEST_F(LevelBuilderTest, LinksComeInListOrderAndSurviveSaving) {
    MakeGrid(4, 9);
    map.layers[0].data[13] = map.layers[0].data[22] = 0;
    for (int area : {kWithHull, kWithoutHull}) {
        const auto level = engine::json::Read<Level>(engine::json::Write(Build(area)));
        for (const Hexagon& cell : level.hexagons) {
            EXPECT_EQ(cell.Neighbours(), NeighboursByComparing(cell, level)) << cell.index;
            for (const auto& [position, index] : cell.neighbourDictionary) {
                const auto other = std::ranges::find(level.hexagons, index, &Hexagon::index);
                EXPECT_EQ(other->Position(), cell.Position().Neighbour(position));
            }
        }
    }
}

TEST(GridPositionTest, TheOppositeDirectionLeadsBack) {
    for (const GridPosition at : {GridPosition{4, 3}, GridPosition{5, 3}, GridPosition{-1, -1}}) {
        for (const NeighbourPosition direction : kNeighbourPositions) {
            EXPECT_EQ(at.Neighbour(direction).Neighbour(GridPosition::Opposite(direction)), at)
                << at.row << "," << at.column << " " << static_cast<int>(direction);
        }
    }
}

TEST_F(LevelBuilderTest, TheHullIsNumberedInOrderOfDiscoveryAndOnlyInItsAreas) {
    MakeGrid(1, 2);
    EXPECT_EQ(Build(kWithoutHull).hexagons.size(), 2u);

    const Level level = Build(kWithHull);
    // The neighbours of cell 0 are looked at first, in the order t, b, uL, lL, uR, lR, and those
    // without a cell get -1 to -5. Cell 1 then adds only three, since its t is already -5 and its
    // lL is -2.
    EXPECT_THAT(Each(level, &Hexagon::index), ElementsAre(0, 1, -1, -2, -3, -4, -5, -6, -7, -8));
    EXPECT_THAT(Each(level, &Hexagon::row), ElementsAre(0, 1, -2, 2, -1, 1, -1, 3, 0, 2));
    EXPECT_EQ(engine::json::Write(level.hexagons[0]),
              R"({"type":0,"imageNumber":0,"row":0,"column":0,"travelTo":-1,"index":0,"enemyIndex":-1,)"
              R"("enemyLevelBasis":7,"neighbourDictionary":{"lR":1,"t":-1,"b":-2,"uL":-3,"lL":-4,"uR":-5}})");
    EXPECT_EQ(level.hexagons[2].type, CellType::impassable);
    EXPECT_EQ(level.hexagons[0].GetPositionByIndex(-4), lL);
    EXPECT_EQ(level.hexagons[0].GetPositionByIndex(-8), t);
}

TEST_F(LevelBuilderTest, FaultsOfATemplateAreLoggedAndLeftOut) {
    const struct {
        std::function<void(MapJson&)> damage;
        std::string message;
        size_t cells;
    } cases[] = {
        {[](MapJson& m) { m.layers[0].data.resize(3); }, "layer 0 has 3 of 4 values", 3},
        {[](MapJson& m) { m.layers[1].data.clear(); }, "layer 1 has 0 of 4 values", 4},
        {[](MapJson& m) { m.layers.push_back({{2}}); }, "layer 3 has 1 of 4 values", 4},
        {[](MapJson& m) { m.layers.resize(2); }, "layer 2 is missing", 4},
        {[](MapJson& m) { m.layers.clear(); }, "layer 0 is missing", 0},
        {[](MapJson& m) { m.layers[0].data[1] = 3; }, "unknown tile number", 4},
        {[](MapJson& m) {
             m.layers[2].objects = {{"map_x.json", 0}};
         },
         "names no area", 4},
        {[](MapJson& m) { m.width = 0; }, "has no size", 0},
    };
    for (const auto& c : cases) {
        MakeGrid(2, 2);
        c.damage(map);
        const Level level = Build();
        EXPECT_EQ(level.hexagons.size(), c.cells) << c.message;
        // The qualified name is needed, as the fixture's own Each hides the matcher. It passes for
        // a level without cells, so the size is checked apart.
        EXPECT_THAT(Each(level, &Hexagon::type), testing::Each(testing::Ne(CellType::signpost)));
        EXPECT_EQ(logs_.Count(engine::LogType::Error, c.message), 1) << c.message;
        logs_.Clear();
    }
}

TEST(LevelProgressTest, TheFileLeavesOutFalseFlags) {
    const std::string text =
        R"({"defeatedEnemies":{"3":2,"1":1},"hexagonStatuses":[{"index":0,"accessible":true,"visited":true},)"
        R"({"index":1},{"index":-1,"taskFinished":true,"enemyFinished":true,"visited":true}]})";
    LevelProgress progress;
    // Enemy 3 is counted twice and stays ahead of 1 in the text, because the dictionary keeps the
    // order in which ids came, not their numeric order.
    for (int enemyId : {3, 1, 3}) progress.UpdateDictionary(enemyId);
    progress.hexagonStatuses = {{.index = 0, .accessible = true, .visited = true},
                                {.index = 1},
                                {.index = -1, .taskFinished = true, .enemyFinished = true, .visited = true}};

    EXPECT_EQ(engine::json::Write(progress), text);
    const auto read = engine::json::Read<LevelProgress>(text);
    EXPECT_EQ(read.hexagonStatuses, progress.hexagonStatuses);
    EXPECT_EQ(read.defeatedEnemies, progress.defeatedEnemies);
}

}  // namespace
}  // namespace emberlore
