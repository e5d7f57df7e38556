/*
 * Checks the shipped areas, the templates made from their plans, and the checker itself. The table
 * tests read the shipped content, damage one copy per row through a small function and look for
 * the row's text among the faults that CheckArea or CheckWorld returns. Copies of an area share
 * their quests through pointers, so the tests that change quests first give the copy quests of its
 * own. Cell numbers, quest ids and choice ids in the tables belong to the shipped content, so a
 * change to that content may need a change here.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "areas/content_check.h"
#include "areas/template_text.h"
#include "engine/json/json.h"
#include "engine/store/file_system.h"
#include "support/engine_test.h"
#include "world/quests/quest.h"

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
        // The comparison sits inside EXPECT_TRUE so that a failure prints the short message below;
        // EXPECT_EQ would print both whole texts.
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
            // A signpost's id is the index of the cell it stands on. It must be found among the
            // built hexagons, since the result of the search is dereferenced directly.
            atSignposts.push_back(
                std::ranges::find(level.hexagons, signpost.id, &Hexagon::index)->enemyLevelBasis);
        }
        // The signposts keep the order of their layer: the first is the entry, the last the exit.
        // The entry has to match the lowest level exactly.
        EXPECT_EQ(atSignposts.front(), level.minLevel);
        // With a single signpost, front and back are the same cell and there is no exit to
        // compare. Otherwise the exit may lie one level under the top: for a maxLevel of 12, 11
        // passes and 10 fails.
        if (atSignposts.size() > 1) {
            EXPECT_GE(atSignposts.back(), level.maxLevel - 1);
        }
    }
}

// The exception type tells the two mistakes apart: a position outside the grid gives out_of_range,
// an enemy id that the area's list lacks gives invalid_argument. Each plan is taken anew from
// PlanOf, so the second is not also off the grid.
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
    // This and the next two return references, so that a damage function writes straight into the
    // map of this copy.
    std::vector<int>& Tiles() { return map.layers[MapJson::kTileLayer].data; }
    std::vector<int>& Codes() { return map.layers[MapJson::kEnemyLayer].data; }
    auto& Signposts() { return map.layers[MapJson::kSignpostLayer].objects; }
    // Tile numbers depend on the area: the same kind has another number elsewhere, which is how a
    // case below puts a foreign tile into the vale.
    int Tile(TileKind kind) const { return TileNumber(area, kind); }

    // Cells are numbered row by row. In a map 16 wide, cell 37 is row 2, column 5, and the way
    // back is 2 * 16 + 5. The neighbour is not compared with the grid's bounds, so the direction
    // must not lead off the map.
    int Beside(int cell, NeighbourPosition direction) const {
        const GridPosition at = GridPosition{cell / map.width, cell % map.width}.Neighbour(direction);
        return at.row * map.width + at.column;
    }
    int BesideEntry(NeighbourPosition direction) { return Beside(Signposts().front().id, direction); }
    // Writes one value around the last signpost, the exit. What this means depends on the layer:
    // water among the tiles makes the exit unreachable, while blockade codes or aggressive enemies
    // among the codes leave the ground as it is and close or guard the way.
    void SurroundExit(std::vector<int>& layer, int value) {
        for (auto direction : kNeighbourPositions) layer[Beside(Signposts().back().id, direction)] = value;
    }
    // Takes the matching enemies off the map by setting their codes to 0. The enemy list stays
    // whole, so the checker must judge by what stands on the map. std::invoke lets the test be a
    // lambda, a method such as &Enemy::IsAggressive or a data member such as &Enemy::elite.
    template <class Test>
    void RemoveEnemies(Test test) {
        for (const Enemy& enemy : enemies) {
            if (std::invoke(test, enemy)) std::ranges::replace(Codes(), enemy.id, 0);
        }
    }
    // Gives the first match in the order of the enemy list. At least one enemy has to match, as
    // the result is dereferenced directly.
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
        // A plain function pointer, to which a lambda converts only while it captures nothing. A
        // case can therefore work on nothing but the victim it is handed.
        void (*damage)(Victim&);
    };
    // Each text is a piece of the expected message, long enough to tell the rule. Where two rows
    // share a text, they break the same rule in different ways: an id is a fault both when it is
    // taken and when it is 0, and the field beside the entry lacks a weak enemy both when it is
    // empty and when an elite stands there.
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
             // A second way out beside the entry: the desert's signposts then lead to 7 and 9.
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
        // The area serves as an index, so ReadWorld has to return the areas in the order of
        // MapLevel. The victim is a copy and its map and enemies can be damaged freely, but its
        // quests are still shared with the world, so no case in this table may change one.
        Victim victim{world[static_cast<size_t>(c.area)]};
        c.damage(victim);
        // One damage can break several rules at once, for example when a whole layer is gone, so
        // further faults beside the expected one are accepted.
        EXPECT_THAT(CheckArea(victim), Contains(HasSubstr(c.fault)));
    }
}

TEST_F(AreasTest, TheCheckerFindsAJumpInTheLevelsBetweenAreas) {
    std::vector<AreaContent> world = ReadWorld(kContent);
    // Moves one area's levels up by 2 and leaves its neighbours alone. ElementsAre asks for
    // exactly one fault, so the jump must not be reported a second time from the other side.
    world[2].map.properties.level += 2;
    EXPECT_THAT(CheckWorld(world),
                ::testing::ElementsAre(HasSubstr("Forrest: the enemy levels do not rise")));
}

// The vale with quests of its own to damage: the shipped ones are shared with the other cases.
struct QuestVictim : Victim {
    explicit QuestVictim(const AreaContent& shipped) : Victim{shipped} {
        // The base has copied just the pointers. Writing the list to JSON and reading it back
        // makes new quest objects, so a damage ends with this victim.
        quests = engine::json::Read<std::vector<QuestPtr>>(engine::json::Write(shipped.quests));
    }

    // The id has to be in the list. Null entries are passed over, since one of the cases adds such
    // an entry.
    Quest& Get(int id) {
        return **std::ranges::find_if(quests, [id](const QuestPtr& q) { return q && q->id == id; });
    }
    template <class Step>
    Step& StepOf(int id, size_t stage) {
        // Step must be the type that the stage really holds, as the cast result is dereferenced at
        // once. A stage past the end throws from at().
        return *Get(id).process.at(stage)->CastActivity<Step>();
    }
    DialogPart& Line(int id, size_t stage, size_t line) {
        return StepOf<TextActivity>(id, stage).dialog.at(line);
    }
};

// Quests of the vale's list, by what they hold.
constexpr int kSword = 408;    // a dialog, then a weapon
constexpr int kRats = 409;     // a defeat step at 1
constexpr int kOgre = 410;     // a decision at 1 whose first branch asks for gold
constexpr int kGrave = 411;    // a quest enemy at 1
constexpr int kHens = 401;     // two cells to visit at 1
constexpr int kHenCell = 413;  // one of them

TEST_F(AreasTest, TheQuestCheckerFindsEachKindOfFault) {
    struct Case {
        const char* fault;
        void (*damage)(QuestVictim&);
    };
    // Steps and lines count from 0 in the faults, as in StepOf and Line: quest 408 has its dialog
    // at step 0 and its reward at step 1, so a step pushed onto it is reported as step 2. The
    // quest number in a text matters, because another quest may break the same rule as a result of
    // the damage.
    const Case cases[] = {
        {"entry 14 of the quest list is no quest", [](QuestVictim& v) { v.quests.push_back(nullptr); }},
        {"quest id 408 is taken twice", [](QuestVictim& v) { v.Get(kRats).id = kSword; }},
        {"quest 409: its prerequisite names quest 77, which is not of this area",
         [](QuestVictim& v) { v.Get(kRats).prequests.front().id = 77; }},
        {"quest 408: it starts on cell 0, which is no free cell",
         [](QuestVictim& v) { v.Get(kSword).startingplace = 0; }},
        {"quest 408: it starts on cell 9999,", [](QuestVictim& v) { v.Get(kSword).startingplace = 9999; }},
        {"quest 408: it starts on cell 513,",  // the rat above the start
         [](QuestVictim& v) { v.Get(kSword).startingplace = 513; }},
        {"quest 408: it starts on cell 529,",
         [](QuestVictim& v) { v.Codes()[v.Get(kSword).startingplace] = MapJson::kBlockadeCode; }},
        {"quest 408 is not offered on the start's upper left neighbour",
         [](QuestVictim& v) { v.Get(kSword).startingplace = 530; }},
        {"quest 408 does not end in a weapon of rarity 1",
         [](QuestVictim& v) { v.StepOf<RewardActivity>(kSword, 1).rarity = "2"; }},
        {"quest 408 does not end in a weapon of rarity 1",
         [](QuestVictim& v) { v.StepOf<RewardActivity>(kSword, 1).kind = "armor"; }},
        {"quest 408: it has no steps", [](QuestVictim& v) { v.Get(kSword).process.clear(); }},
        {"quest 408, step 2: it reads as no step",
         [](QuestVictim& v) { v.Get(kSword).process.push_back(std::make_shared<TextActivity>()); }},
        {"quest 408, step 2: its type fail is no kind of step",
         [](QuestVictim& v) { v.Get(kSword).process.push_back(std::make_shared<EndingActivity>("fail")); }},
        {"quest 401, step 1: cell 413 is named twice",
         [](QuestVictim& v) {
             // Both cells become the same one, so the step still lists two and the repeat is what
             // is wrong with it.
             v.StepOf<LocationActivity>(kHens, 1).tiles = {kHenCell, kHenCell};
         }},
        {"quest 401, step 1: cell 0 is no walkable cell",
         [](QuestVictim& v) { v.StepOf<LocationActivity>(kHens, 1).tiles.push_back(0); }},
        {"quest 401, step 1: it has no cell",
         [](QuestVictim& v) { v.StepOf<LocationActivity>(kHens, 1).tiles = {}; }},
        {"quest 401, step 1: cell 413 holds a blockade",
         [](QuestVictim& v) { v.Codes()[kHenCell] = MapJson::kBlockadeCode; }},
        {"quest 411, step 1: its enemy has the id 7",
         [](QuestVictim& v) { v.StepOf<LocationActivity>(kGrave, 1).enemy.id = 7; }},
        {"quest 411, step 1: its enemy has no image",
         [](QuestVictim& v) { v.StepOf<LocationActivity>(kGrave, 1).enemy.image = "-"; }},
        {"quest 411, step 1: its enemy has no text in pt",
         [](QuestVictim& v) { v.StepOf<LocationActivity>(kGrave, 1).enemy.translations.erase("pt"); }},
        {"quest 409, step 1: enemy 77 stands on no cell",
         [](QuestVictim& v) { v.StepOf<ActionActivity>(kRats, 1).enemyId = 77; }},
        {"quest 409, step 1: it asks for 0 defeats",
         [](QuestVictim& v) { v.StepOf<ActionActivity>(kRats, 1).count = 0; }},
        {"quest 410, step 1: the choice id 3 is 0 to 3 or taken",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices[0].id = 3; }},
        {"quest 410, step 1: the choice id 4101 is 0 to 3 or taken",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices[1].id = 4101; }},
        {"quest 410, step 1: the decision has no choices",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices.clear(); }},
        {"quest 410, step 1: the jump 7 is no stage",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices[2].jump = "7"; }},
        {"quest 410, step 1: the jump -1 is no stage",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices[2].jump = "-1"; }},
        {"quest 410, step 1: the joint 5a is no stage",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).joint = "5a"; }},
        {"quest 408, step 1: the rarity 5 is not 1 to 4",
         [](QuestVictim& v) { v.StepOf<RewardActivity>(kSword, 1).rarity = "5"; }},
        {"quest 408, step 1: the rarity  is not 1 to 4",
         [](QuestVictim& v) { v.StepOf<RewardActivity>(kSword, 1).rarity = ""; }},
        {"quest 408, step 1: the kind shield is no reward",
         [](QuestVictim& v) { v.StepOf<RewardActivity>(kSword, 1).kind = "shield"; }},
        {"quest 410, step 0: line 0 in fr does not write its gold as NN$",
         [](QuestVictim& v) {
             // The space before the sign is the damage: 30 $ is refused where 30$ would have the
             // right form.
             v.Line(kOgre, 0, 0).translations["fr"] = "Des navets, 30 $ chez le fermier.";
         }},
        {"quest 410, step 0: line 0 in en does not write its gold",
         [](QuestVictim& v) {
             // Here the sign is missing altogether. The Russian row after this one has the form
             // right but writes 40$, and must be a fault too: the amount counts as well as the
             // form.
             v.Line(kOgre, 0, 0).translations["en"] = "Turnips, 30 gold at the farmer’s.";
         }},
        {"quest 410, step 0: line 0 in ru does not write its gold",
         [](QuestVictim& v) { v.Line(kOgre, 0, 0).translations["ru"] = "Репа, 40$ у фермера."; }},
        {"quest 408, step 0: line 1 in de does not write its gold",
         [](QuestVictim& v) { v.Line(kSword, 0, 1).message = "Ein Schwert für $!"; }},
        {"quest 408: the name has no text in uk",
         [](QuestVictim& v) { v.Get(kSword).translations.erase("uk"); }},
        {"quest 408: the name has no text in de", [](QuestVictim& v) { v.Get(kSword).name.clear(); }},
        {"quest 408, step 0: the partner has no text in id",
         [](QuestVictim& v) { v.StepOf<TextActivity>(kSword, 0).translations["id"] = ""; }},
        {"quest 408, step 0: line 2 has no text in tr",
         [](QuestVictim& v) { v.Line(kSword, 0, 2).translations.erase("tr"); }},
        {"quest 410, step 1: choice 4102 has no text in it",
         [](QuestVictim& v) { v.StepOf<DecisionActivity>(kOgre, 1).choices[1].translations.erase("it"); }},
        {"quest 408, step 0: the partner image Images/Enemies/unicorn has no portrait",
         [](QuestVictim& v) { v.StepOf<TextActivity>(kSword, 0).partnerImage = "Images/Enemies/unicorn"; }},
        {"quest 408, step 0: the partner image noVariant has no portrait",
         [](QuestVictim& v) { v.StepOf<TextActivity>(kSword, 0).partnerImage = "noVariant"; }},
        {"quest 410: the main quests before it do not meet its prerequisites",
         [](QuestVictim& v) { v.Get(kOgre).prequests.front().id = 412; }},
        {"quest 410: the main quests before it",  // a main quest waits for one that runs
         [](QuestVictim& v) { v.Get(kOgre).prequests.front().ending = Prequest::kRunning; }},
        {"quest 411: the main quests before it",  // the story goes on after the ending choice too
         [](QuestVictim& v) { v.Get(kGrave).prequests.front().ending = 4103; }},
        {"more than the",
         [](QuestVictim& v) {
             // make_shared copies the defeat step, and the copy goes in at index 1, which moves
             // the shipped step to index 2. Each of the two is valid alone; the fault lies in what
             // they ask for together.
             auto defeat = std::make_shared<ActionActivity>(v.StepOf<ActionActivity>(kRats, 1));
             v.Get(kRats).process.insert(v.Get(kRats).process.begin() + 1, defeat);
         }},
    };
    // The first area is the vale, to which the quest ids and cells above belong.
    const AreaContent shipped = ReadWorld(kContent).front();
    for (const Case& c : cases) {
        QuestVictim victim(shipped);
        c.damage(victim);
        // The fault is printed on failure, since the matcher alone does not say which row of the
        // table was running.
        EXPECT_THAT(CheckArea(victim), Contains(HasSubstr(c.fault))) << c.fault;
    }
}

// The counterpart of the fault table: changes that come close to a fault and must give none.
// IsEmpty is strict, so a change may not break any other rule along the way either.
TEST_F(AreasTest, TheQuestCheckerAcceptsWhatTheGameTakes) {
    struct Case {
        const char* what;
        void (*change)(QuestVictim&);
    };
    // The last row pairs with the case of quest 411 above. Waiting for choice 4103 is a fault
    // because that choice ends the quest before, and the story has to go on then too; 4101 does
    // not end it, so it may be asked for.
    const Case cases[] = {
        {"a portrait named with its folder and extension",
         [](QuestVictim& v) {
             // Folder and extension are both allowed here. The unicorn in the fault table fails
             // for want of a portrait, not because of its folder.
             v.StepOf<TextActivity>(kSword, 0).partnerImage = "Images/Enemies/Alter_Mann.png";
         }},
        {"the hero's own portrait",
         [](QuestVictim& v) { v.StepOf<TextActivity>(kSword, 0).partnerImage = "bettler"; }},
        {"a blockade that the step removes",
         [](QuestVictim& v) {
             // The same blockade on cell 413 is a fault in the table above. What makes it
             // acceptable is overwriteEnemy on the step that visits the cell, so the two lines
             // belong together.
             v.Codes()[kHenCell] = MapJson::kBlockadeCode;
             v.StepOf<LocationActivity>(kHens, 1).overwriteEnemy = true;
         }},
        {"a main quest that needs a choice that does not end the one before",
         [](QuestVictim& v) { v.Get(kGrave).prequests.front().ending = 4101; }},
    };
    const AreaContent shipped = ReadWorld(kContent).front();
    for (const Case& c : cases) {
        QuestVictim victim(shipped);
        c.change(victim);
        EXPECT_THAT(CheckArea(victim), IsEmpty()) << c.what;
    }
}

TEST_F(AreasTest, AQuestListThatDoesNotParseIsOneFault) {
    AreaContent content = ReadWorld(kContent).front();
    // The text is well-formed JSON, but dialog holds a number where a list of lines belongs, so it
    // fails when it is read as quests.
    WriteDataFile("JSON/Quests/quests_00.json",
                  R"([{"id": 408, "process": [{"type": "text", "dialog": 5}]}])");
    // Reads from the test's data folder into an area that is otherwise as shipped, so map and
    // enemies give no faults of their own.
    ReadQuests(DataPath(""), content);
    const std::vector<std::string> faults = CheckArea(content);
    // Exactly one: a list that could not be read must not also be blamed for the quests it lacks.
    // The assertion stops the test here if there is no fault, as front() needs one.
    ASSERT_THAT(faults, ::testing::SizeIs(1));
    EXPECT_THAT(faults.front(), HasSubstr("Vale: the quest list does not parse"));

    // An area whose story is not written yet has nothing to check.
    std::filesystem::remove(DataPath("JSON/Quests/quests_00.json"));
    // The same object is read into again, so this also shows that the failure of the first read
    // does not stick.
    ReadQuests(DataPath(""), content);
    EXPECT_FALSE(content.hasQuestList);
    EXPECT_THAT(CheckArea(content), IsEmpty());
}

// A desert list of one main quest that hands out a little gold.
std::vector<QuestPtr> DesertList(int id) {
    // Doubled braces are fmt's way to write a literal one; the single pair takes the id.
    // DesertList(320) thus starts with [{"id": 320, and holds one quest with one reward step.
    return engine::json::Read<std::vector<QuestPtr>>(fmt::format(
        R"([{{"id": {}, "isMainQuest": true, "name": "Ende", "startingplace": 0, "process": [{{"type": "reward",
             "rarity": "1", "kind": "money", "amount": 5}}]}}])",
        id));
}

TEST_F(AreasTest, TheStoryIsCheckedAcrossTheAreas) {
    using enum MapLevel;
    struct Case {
        const char* fault;
        void (*damage)(std::vector<AreaContent>&);
    };
    // Static, so that the lambdas in the table can use it without a capture; with one they would
    // no longer convert to the function pointer in Case.
    static const auto area = [](std::vector<AreaContent>& world, MapLevel level) -> AreaContent& {
        AreaContent& content = world[static_cast<size_t>(level)];
        // Without the flag an area counts as one whose story is not written yet, and the quests a
        // case puts there could go unchecked.
        content.hasQuestList = true;
        return content;
    };
    const Case cases[] = {
        {"Vale: quest 408 is not in the vale",
         [](std::vector<AreaContent>& w) {
             std::erase_if(w[0].quests, [](const QuestPtr& q) { return q->id == 408; });
         }},
        {"Meadow: quest id 401 is taken in Vale already",
         [](std::vector<AreaContent>& w) { area(w, meadows).quests.push_back(w[0].quests.front()); }},
        {"the choice id 4101 is taken in Vale already",
         [](std::vector<AreaContent>& w) {
             // QuestVictim serves to find the quest by its id and is gone at the end of the
             // statement; the quest leaves it as a copy through JSON. With the new id 9410 the
             // quest itself is no repeat, but its choices, 4101 among them, still are.
             QuestPtr copy = engine::json::Read<QuestPtr>(engine::json::Write(QuestVictim(w[0]).Get(kOgre)));
             copy->id = 9410;
             area(w, meadows).quests.push_back(copy);
         }},
        {"quest 321 is not in the desert",
         [](std::vector<AreaContent>& w) { area(w, desert).quests = DesertList(320); }},
        {"quest 321 is not the desert's last main quest",
         [](std::vector<AreaContent>& w) {
             area(w, desert).quests = DesertList(321);
             // 321 is in the list now, but 322 follows it as a main quest, so 321 is no longer the
             // last.
             area(w, desert).quests.push_back(DesertList(322).front());
         }},
        {"quest 321 cannot be reached from quest 408: Meadow has no main quest",
         [](std::vector<AreaContent>& w) {
             // Quest 321 has to exist first, or the fault would be that it is missing. Then the
             // meadows lose their main quests, and the chain from 408 to 321 breaks between its
             // two ends.
             area(w, desert).quests = DesertList(321);
             std::erase_if(area(w, meadows).quests, [](const QuestPtr& q) { return q->isMainQuest; });
         }},
        {"quest 321 cannot be reached: quest 408 is no main quest",
         [](std::vector<AreaContent>& w) {
             // Again the end of the story is in place; this time its beginning fails, as 408
             // becomes a side quest.
             area(w, desert).quests = DesertList(321);
             std::ranges::find_if(w[0].quests, [](const QuestPtr& q) { return q->id == kSword; })
                 ->get()
                 ->isMainQuest = false;
         }},
    };
    const std::vector<AreaContent> shipped = ReadWorld(kContent);
    for (const Case& c : cases) {
        std::vector<AreaContent> world = shipped;
        for (AreaContent& content : world) {
            // Copying the world copies the areas but not the quests behind the pointers. Without
            // new ones, a case that clears isMainQuest on quest 408 would change the shipped list
            // for the cases after it.
            content.quests = engine::json::Read<std::vector<QuestPtr>>(engine::json::Write(content.quests));
        }
        c.damage(world);
        EXPECT_THAT(CheckWorld(world), Contains(HasSubstr(c.fault))) << c.fault;
    }
}

}  // namespace
}  // namespace emberlore::areas
