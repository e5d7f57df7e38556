#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "areas/content_check.h"
#include "areas/template_text.h"
#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "support/engine_test.h"

namespace emberlore::areas {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kContent[] = "content";

using AreasTest = testing_support::EngineTest;

TEST_F(AreasTest, TheShippedAreasKeepEveryRule) {
    EXPECT_THAT(CheckWorld(ReadWorld(kContent)), IsEmpty());
}

TEST_F(AreasTest, TheShippedTemplatesAreWhatThePlansMake) {
    for (const AreaContent& content : ReadWorld(kContent)) {
        const std::string file = TemplateFile(kContent, content.area);
        EXPECT_TRUE(engine::Files::Get().ReadAll(file) ==
                    MakeTemplateText(PlanOf(content.area), content.enemies))
            << file << " is out of date: run area_tool generate";
    }
}

TEST_F(AreasTest, EnemyLevelsRunFromTheEntryToTheExit) {
    for (const AreaContent& content : ReadWorld(kContent)) {
        const Level level = content.Build();
        SCOPED_TRACE(level.LevelIndex);
        std::vector<int> atSignposts;
        for (const auto& signpost : content.map.layers[MapJson::kSignpostLayer].objects) {
            atSignposts.push_back(
                std::ranges::find(level.hexagons, signpost.id, &Hexagon::index)->enemyLevelBasis);
        }
        EXPECT_EQ(atSignposts.front(), level.minLevel);
        if (atSignposts.size() > 1) {
            EXPECT_GE(atSignposts.back(), level.maxLevel - 1);
        }
    }
}

TEST_F(AreasTest, APlanThatNamesWhatDoesNotExistIsRefused) {
    const std::vector<Enemy> enemies = ReadEnemies(kContent, MapLevel::vale);
    AreaPlan offTheGrid = PlanOf(MapLevel::vale);
    offTheGrid.cities.push_back({-5, 0});
    EXPECT_THROW(MakeTemplateText(offTheGrid, enemies), std::out_of_range);

    AreaPlan unknownEnemy = PlanOf(MapLevel::vale);
    unknownEnemy.posts.front().enemyId = 77;
    EXPECT_THROW(MakeTemplateText(unknownEnemy, enemies), std::invalid_argument);
}

// A shipped area, to be damaged.
struct Victim : AreaContent {
    std::vector<int>& Tiles() { return map.layers[MapJson::kTileLayer].data; }
    std::vector<int>& Codes() { return map.layers[MapJson::kEnemyLayer].data; }
    auto& Signposts() { return map.layers[MapJson::kSignpostLayer].objects; }
    int Tile(TileKind kind) const { return TileNumber(area, kind); }

    int Beside(int cell, NeighbourPosition direction) const {
        const GridPosition at = GridPosition{cell / map.width, cell % map.width}.Neighbour(direction);
        return at.row * map.width + at.column;
    }
    int BesideEntry(NeighbourPosition direction) { return Beside(Signposts().front().id, direction); }
    void SurroundExit(std::vector<int>& layer, int value) {
        for (auto direction : kNeighbourPositions) layer[Beside(Signposts().back().id, direction)] = value;
    }
    template <class Test>
    void RemoveEnemies(Test test) {
        for (const Enemy& enemy : enemies) {
            if (std::invoke(test, enemy)) std::ranges::replace(Codes(), enemy.id, 0);
        }
    }
    template <class Test>
    int IdOf(Test test) const {
        return std::ranges::find_if(enemies, test)->id;
    }
};

TEST_F(AreasTest, TheCheckerFindsEachKindOfFault) {
    using enum MapLevel;
    using enum NeighbourPosition;
    struct Case {
        const char* fault;
        MapLevel area;
        void (*damage)(Victim&);
    };
    const Case cases[] = {
        {"below 1 or taken", vale, [](Victim& v) { v.enemies[1].id = v.enemies[0].id; }},
        {"below 1 or taken", vale, [](Victim& v) { v.enemies[0].id = 0; }},
        {"no name in uk", vale, [](Victim& v) { v.enemies[0].translations.erase("uk"); }},
        {"unknown variant", vale,
         [](Victim& v) { v.enemies[0] = engine::json::Read<Enemy>(R"({"variant":"rat"})"); }},
        {"unknown enemy", vale, [](Victim& v) { v.enemies.pop_back(); }},
        {"a layer is missing", vale, [](Victim& v) { v.map.layers.pop_back(); }},
        {"does not cover the grid", vale, [](Victim& v) { v.Codes().pop_back(); }},
        {"not of this area", vale, [](Victim& v) { v.Tiles()[1] = TileNumber(meadows, TileKind::water); }},
        {"too few or too many", vale,
         [](Victim& v) { std::fill_n(v.Tiles().begin(), v.Tiles().size() * 2 / 3, 0); }},
        {"edge of the world", coast, [](Victim& v) { v.Tiles()[v.BesideEntry(t)] = 0; }},
        {"is no field", coast, [](Victim& v) { v.Codes()[v.Signposts().front().id] = 1; }},
        {"enemies are too many", desert, [](Victim& v) { std::ranges::replace(v.Codes(), 0, 1); }},
        {"fighting kind", vale,
         [](Victim& v) { v.RemoveEnemies([](auto& e) { return e.Type() == Enemy::EnemyType::snake; }); }},
        {"no elite", vale, [](Victim& v) { v.RemoveEnemies(&Enemy::elite); }},
        {"no aggressive", vale, [](Victim& v) { v.RemoveEnemies(&Enemy::IsAggressive); }},
        {"lead to 3, 6 instead of 3, 5", coast, [](Victim& v) { v.Signposts().back().name = "map_06.json"; }},
        {"lead to -1, 5 instead", coast, [](Victim& v) { v.Signposts().erase(v.Signposts().begin()); }},
        {"lead to 7, 9 instead of 7", desert,
         [](Victim& v) {
             v.Signposts().push_back({"map_09.json", v.BesideEntry(t)});
         }},
        {"too few sections", hell, [](Victim& v) { v.map.properties.maxLevel = v.map.properties.level + 1; }},
        {"cannot be reached", coast, [](Victim& v) { v.SurroundExit(v.Tiles(), v.Tile(TileKind::water)); }},
        {"a blockade closes", coast, [](Victim& v) { v.SurroundExit(v.Codes(), MapJson::kBlockadeCode); }},
        {"no city", desert,
         [](Victim& v) { std::ranges::replace(v.Tiles(), v.Tile(TileKind::city), v.Tile(TileKind::road)); }},
        {"ambushes", coast, [](Victim& v) { v.SurroundExit(v.Codes(), v.IdOf(&Enemy::IsAggressive)); }},
        {"cell 0 is walkable", vale, [](Victim& v) { v.Tiles()[0] = v.Tile(TileKind::ground); }},
        {"no free field", vale, [](Victim& v) { v.Codes()[v.BesideEntry(uL)] = 1; }},
        {"no weak enemy", vale, [](Victim& v) { v.Codes()[v.BesideEntry(t)] = 0; }},
        {"no weak enemy", vale, [](Victim& v) { v.Codes()[v.BesideEntry(t)] = v.IdOf(&Enemy::elite); }},
    };
    const std::vector<AreaContent> world = ReadWorld(kContent);
    for (const Case& c : cases) {
        Victim victim{world[static_cast<size_t>(c.area)]};
        c.damage(victim);
        EXPECT_THAT(CheckArea(victim), Contains(HasSubstr(c.fault)));
    }
}

TEST_F(AreasTest, TheCheckerFindsAJumpInTheLevelsBetweenAreas) {
    std::vector<AreaContent> world = ReadWorld(kContent);
    world[2].map.properties.level += 2;
    EXPECT_THAT(CheckWorld(world),
                ::testing::ElementsAre(HasSubstr("Forrest: the enemy levels do not rise")));
}

}  // namespace
}  // namespace emberlore::areas
