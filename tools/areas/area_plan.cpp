/*
 * Lays out ten areas by hand as plain data, one function per area, and hands out the plan asked
 * for. PlanOf uses the number of a MapLevel as an index into a table of these functions and calls
 * the one it finds, so a plan is built afresh on each call and the plans share no state. Spots
 * count from 0 at the upper left, so places stay below width and height, while centres and bends
 * may lie outside to leave only part of a shape on the map. After the vale, each plan begins at
 * the enemy level where the one before it ends.
 */
#include "areas/area_plan.h"

#include <array>

namespace emberlore::areas {
namespace {

using enum TileKind;

// A sheltered valley with one road. The first signpost leads to the vale itself: it is where a new game
// starts, in a nook whose only way out is barred by a rat.
AreaPlan Vale() {
    // The start {2, 13} lies in an even column, so its upper left neighbour is {1, 12} and the
    // cell above it {2, 12}. The short ground line opens the first for the tutorial, and enemy 1
    // is posted on the second, where the area check wants a level 1 enemy that is no elite. A move
    // of the signpost has to take these along. By the road's bends the village is six steps away:
    // one to {2, 12}, one to {3, 11} and four to {7, 10}, within the ten allowed.
    return {
        .area = MapLevel::vale,
        .width = 27,
        .height = 16,
        .minLevel = 1,
        .maxLevel = 3,
        .enemyCount = 30,
        .wilds = mountain,
        .regions = {{obstacle, {12, 8}, 15, 9},
                    {ground, {7, 10}, 3, 2, {1, 2}},          // the village
                    {secondGround, {6, 4}, 4, 2, {1, 3, 5}},  // its fields
                    {ground, {16, 7}, 4, 3, {2, 3, 4, 5}},    // the common
                    {water, {12, 14}, 3, 2},
                    {ground, {20, 13}, 3, 2, {6, 7}},  // the old battlefield
                    {mountain, {25, 9}, 3, 2},
                    {ground, {23, 4}, 3, 2, {4, 6, 8}}},  // below the pass
        .lines = {{water, {{10, -3}, {13, 2}, {11, 6}, {11, 9}, {13, 13}}},
                  {road, {{2, 13}, {2, 12}, {3, 11}, {7, 10}, {13, 8}, {18, 7}, {23, 4}, {26, 1}}},
                  {ground, {{2, 13}, {1, 12}, {1, 13}}},
                  {road, {{7, 10}, {6, 5}}},
                  {ground, {{4, 4}, {0, 2}}},
                  {ground, {{17, 9}, {19, 12}}},
                  {ground, {{22, 13}, {26, 14}}},
                  {ground, {{16, 5}, {17, 1}}}},
        .landmarks = {{8, 11}, {20, 14}, {16, 0}},
        .cities = {{7, 10}},
        .signposts = {{{2, 13}, MapLevel::vale}, {{26, 1}, MapLevel::meadows}},
        .posts = {{{2, 12}, 1}, {{0, 2}, 9}, {{26, 14}, 10}},
    };
}

// Open farmland, cut in two by a river with a bridge in the north and one in the south.
AreaPlan Meadows() {
    // The signpost at {0, 13} lies inside the first mountain, whose centre is two columns beyond
    // the left edge, so it is the road, laid later, that opens the way in. The two roads part at
    // {5, 11} and meet again at {28, 10}, one over each bridge. The blockade at {8, 17} cuts off
    // the end of the trail down column 8, beside the landmark. No city or signpost may stand
    // behind it, since the area check wants those reachable without passing a blockade.
    return {
        .area = MapLevel::meadows,
        .width = 32,
        .height = 19,
        .minLevel = 3,
        .maxLevel = 6,
        .enemyCount = 50,
        .wilds = obstacle,
        .regions = {{mountain, {-2, 13}, 4, 8},
                    {mountain, {26, -1}, 9, 4},
                    {ground, {7, 11}, 5, 4, {1, 3, 5}},
                    {secondGround, {9, 4}, 5, 3, {1, 5, 6}},
                    {secondGround, {6, 14}, 2, 1},
                    {ground, {21, 5}, 4, 3, {2, 4, 8}},
                    {ground, {21, 14}, 5, 3, {2, 6, 7}},
                    {secondGround, {23, 16}, 2, 1},
                    {ground, {28, 9}, 3, 3, {4, 8, 9}},
                    {water, {14, 18}, 3, 2}},
        .lines = {{water, {{13, -3}, {16, 2}, {16, 6}, {14, 8}, {15, 13}, {14, 18}, {11, 21}}},
                  {road, {{0, 13}, {5, 11}, {10, 11}, {18, 13}, {22, 13}, {28, 10}, {31, 7}}},
                  {road, {{5, 11}, {8, 5}, {13, 4}, {20, 5}, {24, 6}, {28, 10}}},
                  {ground, {{5, 3}, {1, 1}}},
                  {ground, {{23, 3}, {26, 1}, {29, 2}}},
                  {ground, {{25, 15}, {30, 17}}},
                  {ground, {{8, 14}, {8, 18}}}},
        .landmarks = {{10, 2}, {20, 15}, {30, 2}, {7, 18}},
        .cities = {{5, 11}, {22, 13}},
        .signposts = {{{0, 13}, MapLevel::vale}, {{31, 7}, MapLevel::forrest}},
        .posts = {{{29, 2}, 10}, {{30, 17}, 11}, {{1, 1}, 10}},
        .blockades = {{8, 17}},
    };
}

// Glades around a lake, joined by narrow paths.
AreaPlan Forest() {
    // The lake has to come after the glade around it: their centres are one column apart, and the
    // glade's radii of 6 and 4 would cover the lake's 3 and 2 if it were laid last. One river ends
    // in the lake at {14, 10}, the other leaves it at {18, 12}. Enemies 10 to 12 are in no dweller
    // list; they are posted at the far ends of the last four trails, so a trail and its post have
    // to move together.
    return {
        .area = MapLevel::forrest,
        .width = 34,
        .height = 22,
        .minLevel = 6,
        .maxLevel = 9,
        .enemyCount = 62,
        .wilds = obstacle,
        .regions = {{mountain, {31, 22}, 8, 4},
                    {ground, {5, 5}, 4, 3, {1, 4, 6}},
                    {secondGround, {5, 14}, 4, 3, {1, 2, 4}},
                    {ground, {16, 3}, 4, 2, {2, 4, 6}},
                    {secondGround, {14, 19}, 4, 2, {3, 6, 7}},  // the spiders' hollow
                    {ground, {17, 11}, 6, 4, {1, 5, 6}},
                    {water, {16, 11}, 3, 2},
                    {secondGround, {27, 4}, 4, 3, {2, 5, 7}},
                    {ground, {28, 14}, 4, 4, {3, 8, 9}}},
        .lines = {{water, {{10, -3}, {11, 4}, {14, 10}}},
                  {water, {{18, 12}, {22, 17}, {21, 24}}},
                  {road, {{0, 2}, {5, 5}, {8, 5}, {15, 3}, {19, 6}, {21, 9}, {27, 12}, {33, 11}}},
                  {ground, {{5, 7}, {4, 12}}},
                  {ground, {{8, 14}, {12, 13}}},
                  {ground, {{7, 16}, {11, 19}}},
                  {ground, {{17, 19}, {24, 19}, {27, 17}}},
                  {ground, {{19, 3}, {24, 3}}},
                  {ground, {{28, 6}, {28, 11}}},
                  {ground, {{3, 16}, {0, 20}}},
                  {ground, {{12, 20}, {7, 21}}},
                  {ground, {{30, 3}, {33, 0}}},
                  {ground, {{29, 17}, {32, 21}}}},
        .landmarks = {{16, 11}, {27, 4}, {4, 15}},
        .cities = {{5, 5}, {21, 9}},
        .signposts = {{{0, 2}, MapLevel::meadows}, {{33, 11}, MapLevel::city}},
        .posts = {{{0, 20}, 10}, {{7, 21}, 11}, {{33, 0}, 10}, {{32, 21}, 12}},
    };
}

// A walled town of streets and squares on both banks of a canal.
AreaPlan Capital() {
    // The order of the lines makes the gate: the town wall runs up column 6 first, and the road
    // from {0, 11} to {26, 11} is laid over it later. The canal also precedes the streets, which
    // therefore bridge it. The wall's bends at row -1 keep its northern side off the map. The city
    // at {3, 11} stands outside the wall, three steps from the first signpost. The blockade at {2,
    // 4} closes just the trail up column 2, which ends next to the landmark at {2, 1}.
    return {
        .area = MapLevel::city,
        .width = 37,
        .height = 23,
        .minLevel = 9,
        .maxLevel = 12,
        .enemyCount = 70,
        .wilds = obstacle,
        .regions = {{ground, {2, 11}, 3, 5, {1, 2, 4}},         // before the gate
                    {secondGround, {12, 11}, 4, 3, {2, 3, 4}},  // the market
                    {ground, {12, 3}, 4, 2, {1, 7}},            // the graveyard
                    {ground, {12, 19}, 4, 2, {1, 3, 8}},        // the slums
                    {secondGround, {26, 4}, 5, 3, {4, 5, 6}},   // the palace
                    {ground, {26, 11}, 4, 2, {2, 5, 6, 7}},     // the gardens
                    {secondGround, {28, 18}, 6, 2, {3, 8, 9}},  // the harbour
                    {water, {28, 24}, 12, 3}},
        .lines = {{mountain, {{6, 23}, {6, -1}, {34, -1}, {34, 15}, {38, 15}}},
                  {water, {{19, -3}, {19, 15}, {20, 22}}},
                  {road, {{0, 11}, {26, 11}}},
                  {road, {{12, 3}, {12, 19}}},
                  {road, {{26, 3}, {26, 18}, {36, 19}}},
                  {road, {{12, 6}, {17, 6}, {23, 4}}},
                  {road, {{12, 19}, {17, 17}, {26, 18}}},
                  {road, {{12, 7}, {8, 7}, {8, 15}, {12, 16}}},
                  {road, {{30, 5}, {32, 7}, {32, 14}, {30, 17}}},
                  {road, {{10, 2}, {8, 0}}},
                  {road, {{10, 20}, {8, 22}}},
                  {road, {{29, 2}, {32, 0}}},
                  {ground, {{24, 19}, {24, 22}}},
                  {ground, {{2, 7}, {2, 2}}}},
        .landmarks = {{14, 12}, {26, 2}, {2, 1}},
        .cities = {{3, 11}, {12, 11}, {26, 18}},
        .signposts = {{{0, 11}, MapLevel::forrest}, {{36, 19}, MapLevel::coast}},
        .posts = {{{8, 0}, 11}, {{8, 22}, 10}, {{32, 0}, 10}, {{24, 22}, 12}},
        .blockades = {{2, 4}},
    };
}

// One bay after another between the cliffs and the sea, with the ferry at the end of a pier.
AreaPlan Coast() {
    // The cliffs are one flat ellipse around {26, 0}, the middle of the upper edge. Its radius of
    // 36 is wider than half the map, so it reaches down nine rows in the middle and still about
    // six at the sides, and the wilds below it remain sea. Two mountain lines part the bays, and
    // the road, laid after them, makes the passes. The regions around {29, 16} and {9, 16} touch
    // no other region: without the ground lines down to them they would be cut off.
    return {
        .area = MapLevel::coast,
        .width = 52,
        .height = 19,
        .minLevel = 12,
        .maxLevel = 15,
        .enemyCount = 80,
        .wilds = water,
        .regions = {{obstacle, {26, 0}, 36, 9},
                    {mountain, {18, -1}, 12, 3},
                    {mountain, {44, -1}, 10, 4},
                    {ground, {6, 7}, 5, 4, {1, 2, 4}},
                    {secondGround, {17, 3}, 4, 2, {5, 8, 9}},
                    {ground, {18, 10}, 6, 3, {1, 4, 6, 7}},
                    {ground, {31, 7}, 5, 4, {2, 3, 6, 8}},
                    {ground, {29, 16}, 4, 2, {6, 7}},  // the sandbank
                    {secondGround, {42, 3}, 4, 2, {5, 9}},
                    {ground, {44, 10}, 6, 3, {3, 7, 8}},  // the pirates' cove
                    {ground, {9, 16}, 3, 1, {1, 6}}},
        .lines = {{mountain, {{11, -1}, {12, 6}, {11, 11}}},
                  {mountain, {{37, 0}, {37, 7}, {38, 12}}},
                  {water, {{27, -3}, {24, 2}, {24, 6}, {25, 11}}},
                  {road, {{0, 3}, {5, 6}, {15, 9}, {21, 9}, {30, 6}, {35, 8}, {46, 10}, {50, 15}}},
                  {ground, {{17, 8}, {17, 4}}},
                  {ground, {{20, 3}, {28, 4}}},
                  {ground, {{14, 2}, {13, 0}}},
                  {ground, {{7, 10}, {8, 15}}},
                  {ground, {{10, 16}, {14, 17}}},
                  {ground, {{31, 10}, {30, 15}}},
                  {ground, {{32, 16}, {37, 17}}},
                  {ground, {{43, 8}, {42, 4}}},
                  {ground, {{45, 3}, {50, 1}}}},
        .landmarks = {{20, 12}, {51, 1}},
        .cities = {{5, 6}, {30, 6}, {46, 10}},
        .signposts = {{{0, 3}, MapLevel::city}, {{50, 15}, MapLevel::island}},
        .posts = {{{13, 0}, 11}, {{14, 17}, 10}, {{37, 17}, 12}, {{50, 1}, 11}},
    };
}

// A ring of beaches and jungle around the volcano, whose crater opens to the north.
AreaPlan Island() {
    // Three shapes share the centre {18, 14} and shrink from 15 by 12 over 7 by 6 to 4 by 3:
    // jungle, volcano and crater. In the reverse order the largest would bury the others. The
    // mountain spans rows 8 to 20 and the crater rows 11 to 17, so the secondGround line from {17,
    // 5} to {17, 12} has to cut through the rim in between. It is the one way in to enemy 12 on
    // {18, 16} and to the landmark.
    return {
        .area = MapLevel::island,
        .width = 36,
        .height = 28,
        .minLevel = 15,
        .maxLevel = 18,
        .enemyCount = 86,
        .wilds = water,
        .regions = {{obstacle, {18, 14}, 15, 12},
                    {ground, {7, 20}, 5, 3, {1, 3, 6}},
                    {ground, {6, 10}, 4, 4, {1, 2, 4}},
                    {ground, {18, 24}, 5, 3, {3, 4, 6}},
                    {ground, {29, 19}, 4, 4, {2, 5, 7}},  // the temple
                    {ground, {16, 4}, 6, 2, {2, 5, 8}},
                    {ground, {29, 8}, 4, 4, {5, 7, 8, 9}},
                    {mountain, {18, 14}, 7, 6},
                    {secondGround, {18, 14}, 4, 3, {5, 8, 9}}},
        .lines = {{water, {{13, 18}, {12, 23}, {11, 28}}},
                  {water, {{25, 14}, {29, 13}, {36, 14}}},
                  {road,
                   {{1, 24},
                    {6, 20},
                    {9, 21},
                    {17, 24},
                    {23, 23},
                    {28, 19},
                    {30, 16},
                    {30, 12},
                    {29, 9},
                    {34, 3}}},
                  {road, {{6, 20}, {4, 16}, {7, 11}, {11, 5}, {17, 4}, {24, 5}, {29, 9}}},
                  {secondGround, {{17, 5}, {19, 8}, {17, 12}}},
                  {ground, {{4, 8}, {1, 3}}},
                  {ground, {{31, 21}, {34, 25}}},
                  {ground, {{21, 25}, {26, 27}}}},
        .landmarks = {{18, 14}, {31, 18}, {4, 11}},
        .cities = {{6, 20}, {17, 4}, {28, 19}},
        .signposts = {{{1, 24}, MapLevel::coast}, {{34, 3}, MapLevel::swamp}},
        .posts = {{{18, 16}, 12}, {{31, 19}, 10}, {{1, 3}, 11}, {{34, 25}, 11}, {{26, 27}, 10}},
    };
}

// Hummocks in black water, tied together by boardwalks.
AreaPlan Swamp() {
    // The two large stretches of water come first, so that the hummocks rise out of them and the
    // lines can cross them. The road does not take the short way: from {0, 24} it climbs to the
    // city at {17, 12}, goes on east to the one at {32, 12} and turns back west to leave at {24,
    // 0}. Enemy levels follow the way from the first signpost, so a new line that shortens this
    // loop also shifts the levels beyond it.
    return {
        .area = MapLevel::swamp,
        .width = 40,
        .height = 26,
        .minLevel = 18,
        .maxLevel = 22,
        .enemyCount = 92,
        .wilds = obstacle,
        .regions = {{water, {12, 19}, 14, 9},
                    {water, {28, 13}, 12, 9},
                    {mountain, {14, -2}, 14, 3},
                    {ground, {6, 21}, 5, 3, {1, 2, 4}},
                    {secondGround, {5, 12}, 4, 3, {1, 3, 4}},
                    {ground, {18, 21}, 4, 3, {2, 3, 9}},
                    {ground, {17, 12}, 5, 3, {1, 5, 7}},
                    {secondGround, {9, 4}, 5, 2, {2, 6, 8}},  // the drowned army
                    {secondGround, {32, 21}, 5, 3, {3, 4, 9}},
                    {ground, {33, 12}, 4, 3, {5, 7, 9}},
                    {ground, {25, 4}, 6, 3, {5, 6, 7, 8}}},
        .lines = {{road,
                   {{0, 24},
                    {5, 21},
                    {17, 21},
                    {19, 16},
                    {17, 12},
                    {25, 11},
                    {32, 12},
                    {28, 6},
                    {24, 4},
                    {24, 0}}},
                  {ground, {{5, 19}, {5, 14}}},
                  {ground, {{8, 12}, {13, 12}}},
                  {ground, {{5, 10}, {7, 5}}},
                  {ground, {{13, 4}, {20, 4}}},
                  {ground, {{21, 21}, {28, 21}}},
                  {ground, {{33, 19}, {34, 14}}},
                  {ground, {{5, 3}, {0, 1}}},
                  {ground, {{35, 22}, {39, 25}}},
                  {ground, {{24, 21}, {26, 18}, {25, 16}}},
                  {ground, {{30, 3}, {37, 2}}},
                  {ground, {{36, 10}, {39, 7}}}},
        .landmarks = {{10, 4}, {15, 11}, {32, 22}, {38, 2}},
        .cities = {{5, 21}, {17, 12}, {32, 12}},
        .signposts = {{{0, 24}, MapLevel::island}, {{24, 0}, MapLevel::north}},
        .posts = {{{0, 1}, 11}, {{39, 25}, 10}, {{25, 16}, 12}, {{37, 2}, 11}, {{39, 7}, 10}},
    };
}

// Three valleys, one above the other: the road winds through their passes and over a frozen lake.
AreaPlan North() {
    // The lake in the middle joins the roads, which do not meet each other there: one ends on its
    // western side at {16, 12}, one on its eastern side at {28, 13}, and the third starts in the
    // north at {20, 10}. All three spots lie just inside the ground of radius 7 by 4 around {22,
    // 13}, so a smaller radius would break the way to the upper valley. The ice, and then the hole
    // in it, are laid over that ground and must stay behind it in the list.
    return {
        .area = MapLevel::north,
        .width = 40,
        .height = 27,
        .minLevel = 22,
        .maxLevel = 26,
        .enemyCount = 100,
        .wilds = mountain,
        .regions = {{obstacle, {18, 25}, 21, 6},
                    {obstacle, {20, 13}, 17, 4},
                    {water, {-1, 12}, 5, 6},
                    {ground, {21, 23}, 6, 3, {1, 3, 4}},
                    {ground, {9, 22}, 5, 3, {1, 2, 4}},
                    {ground, {33, 21}, 4, 3, {2, 4, 6}},
                    {ground, {8, 13}, 5, 3, {3, 4, 5}},  // the fjord
                    {ground, {22, 13}, 7, 4, {1, 2, 7, 8}},
                    {secondGround, {22, 13}, 5, 3},
                    {water, {23, 14}, 1, 1},
                    {ground, {35, 12}, 3, 3, {6, 8}},  // the mines
                    {ground, {11, 4}, 6, 3, {3, 5, 7, 9}},
                    {ground, {27, 4}, 6, 2, {2, 8, 9}}},
        .lines = {{water, {{17, 16}, {15, 21}, {14, 29}}},
                  {road, {{22, 26}, {21, 22}, {9, 21}, {10, 17}, {8, 13}, {16, 12}}},
                  {road, {{21, 22}, {32, 21}, {35, 12}, {28, 13}}},
                  {road, {{20, 10}, {15, 5}, {19, 3}, {28, 4}, {34, 3}, {39, 1}}},
                  {ground, {{5, 23}, {0, 25}}},
                  {ground, {{37, 10}, {39, 6}}},
                  {ground, {{35, 23}, {39, 26}}},
                  {secondGround, {{6, 4}, {1, 1}}},
                  {ground, {{5, 11}, {3, 8}}},
                  {ground, {{26, 3}, {25, 0}}}},
        .landmarks = {{6, 14}, {11, 3}, {37, 13}, {24, 0}},
        .cities = {{21, 22}, {8, 13}, {35, 12}, {28, 4}},
        .signposts = {{{22, 26}, MapLevel::swamp}, {{39, 1}, MapLevel::desert}},
        .posts = {{{0, 25}, 10}, {{3, 8}, 10}, {{39, 6}, 11}, {{39, 26}, 11}, {{1, 1}, 12}},
    };
}

// Wide sands from oasis to oasis, then through a canyon into the orcs' stronghold. Hell has no signpost:
// the merchants here offer the way.
AreaPlan Desert() {
    // The mountain around {35, 15} covers most of the east, and the last three regions are hollows
    // in it. The ground around {33, 14} ends at row 17 and the stronghold begins at row 19, so the
    // road's leg from {33, 14} to {34, 22} is what breaks through the rock between them. Two roads
    // part at {6, 5} and join again at {33, 14}. The single signpost fits the area check, which
    // expects the desert to lead back to the north and nowhere else.
    return {
        .area = MapLevel::desert,
        .width = 41,
        .height = 27,
        .minLevel = 26,
        .maxLevel = 30,
        .enemyCount = 112,
        .wilds = obstacle,
        .regions = {{mountain, {35, 15}, 11, 17},
                    {ground, {7, 5}, 6, 4, {1, 3, 5}},
                    {ground, {20, 5}, 6, 4, {3, 4, 5, 8}},
                    {ground, {15, 14}, 8, 4, {1, 4, 5, 9}},
                    {secondGround, {14, 14}, 3, 2},
                    {water, {13, 14}, 1, 1},
                    {water, {5, 7}, 1, 1},
                    {secondGround, {6, 22}, 5, 3, {6, 7}},  // the tombs
                    {ground, {20, 23}, 6, 3, {4, 6, 9}},
                    {ground, {34, 5}, 4, 3, {2, 8, 9}},
                    {ground, {33, 14}, 4, 3, {1, 2, 3}},
                    {secondGround, {34, 22}, 5, 3, {1, 2}}},  // the stronghold
        .lines = {{road, {{0, 2}, {6, 5}, {11, 8}, {15, 13}, {23, 14}, {27, 12}, {33, 14}, {34, 22}}},
                  {road, {{6, 5}, {13, 3}, {20, 6}, {28, 4}, {33, 5}, {35, 9}, {33, 14}}},
                  {ground, {{10, 16}, {7, 20}}},
                  {ground, {{10, 22}, {16, 23}}},
                  {ground, {{19, 17}, {20, 21}}},
                  {ground, {{3, 23}, {0, 26}}},
                  {ground, {{8, 14}, {1, 13}}},
                  {ground, {{24, 24}, {27, 26}}},
                  {ground, {{36, 3}, {40, 0}}},
                  {road, {{34, 22}, {40, 26}}}},
        .landmarks = {{6, 22}, {21, 3}, {20, 24}, {36, 21}},
        .cities = {{6, 5}, {15, 13}, {33, 14}},
        .signposts = {{{0, 2}, MapLevel::north}},
        .posts = {{{1, 13}, 10}, {{0, 26}, 11}, {{27, 26}, 10}, {{40, 0}, 11}, {{40, 26}, 12}},
    };
}

// Seven caverns spiral inwards over the lava, each a section of its own with a master in a side cave.
AreaPlan Hell() {
    // The seven sections repeat the centres of the last seven regions in the order in which the
    // road visits them, so a cavern that is moved or reordered needs its seat changed too. The
    // nearest seat decides: {12, 9} is 7 steps from {7, 4} but 8 from {20, 13}, so the enemy
    // posted there belongs to the first cavern. Both signposts lead to the desert, the second from
    // the end of the road, and the area check compares the set of targets, where the two count as
    // one.
    return {
        .area = MapLevel::hell,
        .width = 40,
        .height = 27,
        .minLevel = 30,
        .maxLevel = 60,
        .enemyCount = 105,
        .wilds = mountain,
        .regions = {{water, {20, 14}, 16, 10},
                    {obstacle, {4, 4}, 7, 6},
                    {obstacle, {36, 23}, 7, 6},
                    {ground, {7, 4}, 6, 3, {1, 3, 6}},
                    {ground, {22, 3}, 6, 3, {1, 2, 3}},
                    {secondGround, {34, 10}, 4, 5, {2, 4, 6}},
                    {ground, {31, 22}, 6, 3, {4, 5, 7}},
                    {secondGround, {16, 23}, 6, 3, {2, 5, 9}},
                    {ground, {5, 16}, 4, 5, {5, 7, 8}},
                    {secondGround, {20, 13}, 6, 4, {7, 8, 9}}},
        .lines = {{road,
                   {{1, 1},
                    {6, 4},
                    {22, 3},
                    {28, 4},
                    {34, 9},
                    {33, 13},
                    {35, 17},
                    {31, 22},
                    {16, 23},
                    {10, 22},
                    {5, 17},
                    {8, 14},
                    {19, 13}}},
                  {ground, {{9, 6}, {12, 9}}},
                  {ground, {{26, 2}, {33, 0}}},
                  {ground, {{36, 7}, {39, 3}}},
                  {ground, {{35, 23}, {39, 26}}},
                  {ground, {{12, 24}, {5, 26}}},
                  {ground, {{3, 19}, {0, 23}}},
                  {road, {{19, 13}, {28, 14}}}},
        .landmarks = {{21, 11}, {22, 1}, {36, 11}, {16, 25}, {3, 15}},
        .cities = {{6, 4}, {34, 9}, {16, 23}, {8, 14}},
        .signposts = {{{1, 1}, MapLevel::desert}, {{28, 14}, MapLevel::desert}},
        .posts = {{{12, 9}, 10},
                  {{33, 0}, 11},
                  {{39, 3}, 10},
                  {{39, 26}, 12},
                  {{5, 26}, 11},
                  {{0, 23}, 12},
                  {{21, 12}, 13}},
        .sections = {{7, 4}, {22, 3}, {34, 10}, {31, 22}, {16, 23}, {5, 16}, {20, 13}},
    };
}

}  // namespace

// Returns the plan by value, so a caller may change its copy without touching what the next call
// gets.
AreaPlan PlanOf(MapLevel area) {
    // The position in this list is the number of the area, so the order has to match MapLevel:
    // Vale at 0, Desert at 8, Hell at 9. The compiler rejects more functions than kAreaCount, but
    // fewer would leave null pointers at the end.
    static constexpr std::array<AreaPlan (*)(), kAreaCount> kPlans = {Vale,   Meadows, Forest, Capital, Coast,
                                                                      Island, Swamp,   North,  Desert,  Hell};
    // A number outside the table makes at() throw std::out_of_range; a negative one turns into a
    // huge size_t and ends the same way.
    return kPlans.at(static_cast<size_t>(area))();
}

}  // namespace emberlore::areas
