/*
 * Checks what the player sees of the map through its two cameras: the one that follows the hero
 * and the one of the overview, which the map button opens. The tests draw a plan, boot on it, tap
 * or drag as a finger would, and then read the state from MapController, the cameras and the
 * cells. Preferences and changes to the plan must be in place before the boot, while a quest's
 * enemy is put on a live cell after it. The fast travel tests build on the overview fixture, since
 * the markers are shown while the overview is open. Separate tests cover the camera's size for
 * zoom settings and screen shapes, and its glide behind the walking hero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/map_pictures.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/image.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "support/engine_test.h"
#include "support/named_case.h"
#include "support/touch.h"
#include "world/camera_controller.h"
#include "world/hexagon_fast_travel.h"
#include "world/hexagon_game.h"
#include "world/hexagon_markers.h"
#include "world/level_generator.h"
#include "world/map_controller.h"
#include "world/map_fixture.h"
#include "world/player_controller.h"

namespace emberlore {
namespace {

using engine::GameObject;
using engine::Vec2;
using testing_support::FingerDown;
using testing_support::FingerMove;
using testing_support::FingerUp;
using testing_support::Tap;

using CameraSizeTest = testing_support::EngineTest;

// CameraSize depends on the zoom setting alone, NormalizedCameraSize also on the screen. On a
// screen narrower than 16:9 the size grows until the width shown equals that of a 16:9 screen; a
// wider screen keeps the plain size.
TEST_F(CameraSizeTest, FollowsTheZoomSettingAndShowsNarrowScreensAsMuchToTheSides) {
    struct Case {
        int zoomLevel;
        Vec2 screen;
        float size;
        float normalized;
    };
    // On 1080 x 2340 the size 6.5 becomes 6.5 * 2340 / 1080 * 16 / 9, about 25.04. Half the width
    // shown is then 25.04 * 1080 / 2340, about 11.56, the same as 6.5 * 16 / 9 on a wide screen.
    // Settings outside 0 to 2, here 3 and -1, give the size of setting 0.
    const Case cases[] = {
        {0, {1080, 2340}, 6.5f, 6.5f * 2340 / 1080 * 1.7777778f},
        {0, {1920, 1080}, 6.5f, 6.5f},
        {1, {1280, 720}, 8.0f, 8.0f},
        {2, {2340, 1080}, 10.0f, 10.0f},
        {2, {1080, 1080}, 10.0f, 10.0f * 1.7777778f},
        {3, {1280, 720}, 6.5f, 6.5f},
        {-1, {1280, 720}, 6.5f, 6.5f},
    };
    for (const Case& c : cases) {
        prefs::kZoomLevel.Set(c.zoomLevel);
        engine().input().SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(CameraController::CameraSize(), c.size) << "zoomLevel " << c.zoomLevel;
        EXPECT_NEAR(CameraController::NormalizedCameraSize(), c.normalized, 1e-4)
            << "zoomLevel " << c.zoomLevel << " on " << c.screen.x << "x" << c.screen.y;
    }
}

class MapOverviewTest : public testing_support::MapTest {
protected:
    // Looked up anew on each call and dereferenced unchecked, so it is usable only after a boot
    // has put the object tagged "Level" in place.
    MapController& overview() { return *GameObject::FindWithTag("Level")->GetComponent<MapController>(); }
    GameObject& overviewCamera() { return *overview().cameraMap.get(); }
    GameObject& followingCamera() { return *overview().cameraMain.get(); }
    // Null covers a cell without a marker object and one whose marker is inactive, itself or
    // through a parent. A test can thus take null as "the player sees no marker".
    HexagonFastTravel* Marker(HexagonGame& cell) {
        GameObject* marker = cell.gameObject().FindChild("FastTravel");
        return marker && marker->activeInHierarchy() ? marker->GetComponent<HexagonFastTravel>() : nullptr;
    }
};

TEST_F(MapOverviewTest, TheMapButtonSwitchesOnceForTwoQuickTapsAndHidesTheHerosDisplayMeanwhile) {
    BootOn({
        "..",
        " ..",
        "@.",
    });
    // Kept from before the overview opens, to compare with the size after it closes.
    const float followSize = followingCamera().GetComponent<engine::Camera>()->orthographicSize;
    ASSERT_FLOAT_EQ(followSize, CameraController::NormalizedCameraSize());

    Tap("MapButton");
    // Taken as a tap of its own, this one would close the overview again. Taps this soon after a
    // switch are ignored, which is why the test lets 0.1 s pass before the tap that closes it.
    Tap("MapButton");
    ASSERT_TRUE(MapController::isMapOpen()) << "the second tap came within 0.1 s";
    EXPECT_TRUE(overviewCamera().activeSelf());
    EXPECT_FALSE(followingCamera().activeSelf());
    // Camera::Main() changes with the switch, so code that asks for the main camera gets the
    // overview's while it is open.
    EXPECT_EQ(engine::Camera::Main(), overviewCamera().GetComponent<engine::Camera>());
    EXPECT_TRUE(overview().mapMask->activeInHierarchy());
    EXPECT_FALSE(overview().levelStatus->activeInHierarchy());
    EXPECT_FALSE(overview().potButton->activeInHierarchy());
    EXPECT_EQ(overview().mapButton->sprite, overview().closedMapSprite);
    const engine::Vec3 hero = PlayerController::Instance()->transform().position();
    const engine::Vec3 camera = overviewCamera().transform().position();
    // The overview opens centred on the hero; only x and y are compared, as the camera's depth is
    // its own.
    EXPECT_FLOAT_EQ(camera.x, hero.x);
    EXPECT_FLOAT_EQ(camera.y, hero.y);

    StepSeconds(0.1);
    Tap("MapButton");
    EXPECT_FALSE(MapController::isMapOpen());
    EXPECT_TRUE(followingCamera().activeSelf());
    EXPECT_FALSE(overviewCamera().activeSelf());
    EXPECT_FALSE(overview().mapMask->activeInHierarchy());
    EXPECT_TRUE(overview().levelStatus->activeInHierarchy());
    EXPECT_TRUE(overview().potButton->activeInHierarchy());
    EXPECT_EQ(overview().mapButton->sprite, overview().openMapSprite);
    EXPECT_FLOAT_EQ(followingCamera().GetComponent<engine::Camera>()->orthographicSize, followSize)
        << "the overview's zoom is its own";
}

// Leaving the map view with the overview open must also undo the camera switch, or the player
// would come back to the overview's camera with the overview counted as closed.
TEST_F(MapOverviewTest, AnotherViewAndBackFindsTheOverviewClosed) {
    BootOn({
        "..",
        " ..",
        "@.",
    });
    Tap("MapButton");
    ASSERT_TRUE(MapController::isMapOpen());
    OpenView(ViewIndex::character);
    OpenView(ViewIndex::level);
    EXPECT_FALSE(MapController::isMapOpen());
    EXPECT_TRUE(followingCamera().activeSelf());
    EXPECT_FALSE(overviewCamera().activeSelf());
}

TEST_F(MapOverviewTest, ADragThatWouldLeaveTheMapStopsAtTheLastPlaceOverACell) {
    BootOn({
        "..",
        " ..",
        "..",
        " ..",
        "@.",
    });
    Tap("MapButton");
    const engine::Transform& camera = overviewCamera().transform();
    const float startY = camera.position().y;

    // Down the middle of the screen, clear of the controls; the camera goes the other way, up the map and
    // beyond it.
    constexpr float kX = 640.0f;
    FingerDown(Vec2{kX, 660.0f});
    std::vector<float> heights;
    // Sixty moves of 10 pixels, from 650 down to 60, and one height recorded after each.
    for (float y = 650.0f; y >= 60.0f; y -= 10.0f) {
        FingerMove(Vec2{kX, y});
        const engine::Vec3 at = camera.position();
        heights.push_back(at.y);
        // The rule for the whole drag: after each move some collider lies within 0.2 of the
        // camera's centre. Checking only the end would miss a moment outside the map.
        ASSERT_FALSE(engine::OverlapCircle({at.x, at.y}, 0.2f).empty()) << "left the cells at " << at.y;
    }
    FingerUp(Vec2{kX, 60.0f});

    const float top = heights.back();
    EXPECT_GT(top, startY + 2.0f) << "the drag moved the camera";
    // The last height is in the list itself, so the search always finds something. Its first
    // occurrence must have an index below 60 - 10 = 50, so at least ten more moves followed
    // without taking the camera further.
    const auto stopped = std::ranges::find(heights, top);
    EXPECT_LT(stopped - heights.begin(), static_cast<long>(heights.size()) - 10)
        << "it stopped well before the finger did";
    // The circle spans 0.3 to 0.7 above the camera. Finding nothing there shows that the camera
    // went up to the edge and did not stop early.
    const float ahead = top + 0.5f;
    EXPECT_TRUE(engine::OverlapCircle({camera.position().x, ahead}, 0.2f).empty())
        << "no cell lies further up";

    // A new drag starts from where the last one left off.
    FingerDown(Vec2{kX, 100.0f});
    FingerMove(Vec2{kX, 110.0f});
    FingerMove(Vec2{kX, 200.0f});
    FingerUp(Vec2{kX, 200.0f});
    // The finger went at least 100 pixels further than the camera followed. If that surplus were
    // carried over, moving back up by 100 pixels would only use it up and the camera would hardly
    // move; instead it goes down at once.
    EXPECT_LT(camera.position().y, top - 1.0f);
}

// From the top: a city never revealed, the return city and a signpost (neither visited), a visited city,
// a city behind a blockade, and a city with an enemy. The hero stands at the bottom left.
const std::vector<std::string> kPlaces = {
    "C.", " ..", "..", " ..", "..", " ..", "C2", " C.", "@C", " C.",
};

// Rows and columns of kPlaces, counted without the leading space of odd rows. The constants below
// must be changed together with that drawing.
struct Place {
    int row, column;
};
constexpr Place kUnrevealed{0, 0};
constexpr Place kReturnCity{6, 0};
constexpr Place kSignpost{6, 1};
constexpr Place kVisitedCity{7, 0};
constexpr Place kBlockedCity{8, 1};
constexpr Place kEnemyCity{9, 0};

class FastTravelTest : public MapOverviewTest {
protected:
    // Visits, reveals and the blockade are changed between MakePlan and WritePlan, because the
    // boot reads what WritePlan stores.
    void BootOnPlaces() {
        MakePlan(kPlaces);
        // With two columns the return city is cell 6 * 2 + 0 = 12 and the blocked city 8 * 2 + 1 =
        // 17.
        const auto at = [this](Place place) { return place.row * width_ + place.column; };
        for (HexagonSave& status : progress_.hexagonStatuses) {
            if (status.index == at(kUnrevealed)) status.accessible = false;
            if (status.index == at(kVisitedCity)) status.visited = true;
        }
        for (Hexagon& cell : level_.hexagons) {
            // enemyIndex, which otherwise picks an enemy from the area's list, also carries the
            // mark of a blockade.
            if (cell.index == at(kBlockedCity)) cell.enemyIndex = Hexagon::kBlockade;
        }
        prefs::kSavepoint.Set(at(kReturnCity));
        WritePlan();
        Boot();
        // Set on the live cell, so it has to wait until the boot has made the cells.
        Cell(kEnemyCity).QuestEnemy = Enemy();  // as a quest puts its enemy on a place
    }
    // This overload hides MapTest's Cell(char) in the fixture and its subclasses, so a plan
    // character cannot be used here.
    HexagonGame& Cell(Place place) { return CellAt(place.row, place.column); }
};

TEST_F(FastTravelTest, ARevealedFreeCityOrSignpostShowsItsMarkerWhileTheOverviewIsOpen) {
    BootOnPlaces();
    // These conditions are checked first so that a missing marker below has the intended cause.
    ASSERT_FALSE(Cell(kUnrevealed).hexagonSave().accessible);
    ASSERT_TRUE(Cell(kBlockedCity).HasBlockade());
    ASSERT_TRUE(Cell(kEnemyCity).HasEnemy());
    Tap("MapButton");

    struct Case {
        const char* name;
        Place place;
        bool shown;
        bool interactable;
        std::string text;
        const char* picture;
    };
    // The return city can be used without a visit, whereas the unvisited signpost shows its marker
    // but refuses travel. In the rows that show no marker the last three values are not looked at.
    const Case cases[] = {
        {"return city", kReturnCity, true, true, GameTexts::HexagonFastTravel::GoBack.Value(),
         map_pictures::kReturnMarker},
        {"unvisited signpost", kSignpost, true, false, GameTexts::HexagonFastTravel::VisitToUnlock.Value(),
         map_pictures::kFastTravelMarker},
        {"visited city", kVisitedCity, true, true, GameTexts::HexagonFastTravel::Travel.Value(),
         map_pictures::kFastTravelMarker},
        {"city behind a blockade", kBlockedCity, false, false, "", ""},
        {"city with an enemy", kEnemyCity, false, false, "", ""},
        {"unrevealed city", kUnrevealed, false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HexagonFastTravel* marker = Marker(Cell(c.place));
        // An assertion, as a wrongly missing marker would make the checks below meaningless. Cells
        // that rightly have none end their turn at the next line.
        ASSERT_EQ(marker != nullptr, c.shown);
        if (!marker) continue;
        EXPECT_EQ(marker->isInteractable, c.interactable);
        EXPECT_EQ(marker->travelText->text, c.text);
        EXPECT_EQ(marker->picture->sprite, engine::Pictures().Get(c.picture));
        const engine::Color tint =
            c.interactable ? engine::Color::White() : engine::Color{0.8f, 0.8f, 0.8f, 1};
        EXPECT_EQ(marker->picture->color, tint);
        EXPECT_EQ(marker->travelText->color, tint);
    }
    // Reads the cell anew at each call, so the same check serves while the overview is open and
    // after it has closed.
    const auto merchantShown = [this] {
        const HexagonMerchant* merchant = Cell(kVisitedCity).merchant();
        return merchant && merchant->merchantMarker->enabled();
    };
    EXPECT_FALSE(merchantShown()) << "the markers replace the merchants";

    // A tap within the block time of the last switch would be ignored and leave the overview open.
    StepSeconds(MapController::kBlockSeconds);
    Tap("MapButton");
    for (const Place place : {kReturnCity, kSignpost, kVisitedCity}) EXPECT_EQ(Marker(Cell(place)), nullptr);
    EXPECT_TRUE(merchantShown());
}

struct TravelCase : testing_support::NamedCase {
    Place place;
    bool travels;
};

class TravelTest : public FastTravelTest, public testing::WithParamInterface<TravelCase> {};

TEST_P(TravelTest, AMarkerThatCanBeUsedPutsTheHeroThereWithoutOpeningTheMerchant) {
    BootOnPlaces();
    HexagonGame& start = *Hero();
    Tap("MapButton");
    HexagonGame& there = Cell(GetParam().place);
    // The marker is dereferenced unchecked, so the cases may only name places that show one,
    // usable or not.
    Tap(Marker(there)->gameObject());
    StepSeconds(0.5);

    const bool travels = GetParam().travels;
    EXPECT_EQ(Hero(), travels ? &there : &start);
    EXPECT_EQ(MapController::isMapOpen(), !travels);
    EXPECT_EQ(menu().GetOpenScene(), ViewIndex::level) << "no merchant, no move to another area";
    // The unrevealed city is at row 0. From the return city at row 6, three steps of two rows
    // reach it. From the visited city at row 7 three steps get no further than row 1, so it stays
    // hidden, as it does when no travel takes place.
    EXPECT_EQ(Cell(kUnrevealed).hexagonSave().accessible, &there == &Cell(kReturnCity))
        << "the arrival revealed three steps around the cell";
    if (travels) {
        EXPECT_TRUE(there.hexagonSave().visited);
        const engine::Vec3 camera = followingCamera().transform().position();
        EXPECT_NEAR(camera.x, there.Position().x, 1e-3);
        EXPECT_NEAR(camera.y, there.Position().y, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TravelTest,
                         testing::Values(TravelCase{"VisitedCity", kVisitedCity, true},
                                         TravelCase{"UnvisitedReturnCity", kReturnCity, true},
                                         TravelCase{"UnvisitedSignpost", kSignpost, false}),
                         testing_support::CaseName);

}  // namespace
}  // namespace emberlore

namespace emberlore {
namespace {

class CameraFollowTest : public testing_support::MapTest {};

// The camera jumps onto the hero when he is put somewhere, and glides after him while he walks, never past
// him.
TEST_F(CameraFollowTest, TheCameraJumpsToThePlacedHeroAndGlidesAfterHimWithoutOvershooting) {
    // One column with cells in the even rows only, so the way to T is four steps straight down and
    // the camera's height alone tells how far it has come.
    BootOn({"@", "_", ".", "_", ".", "_", ".", "_", "T"});
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto cameraY = [camera] { return camera->transform().position().y; };
    EXPECT_FLOAT_EQ(cameraY(), Cell('@').Position().y);

    Tap(Cell('T').gameObject());
    // The lowest height so far, not just that of the last frame, is the limit: small rises within
    // the tolerance cannot add up unnoticed.
    float lowest = cameraY();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        EXPECT_LE(cameraY(), lowest + 1e-4f) << "the camera turned back on frame " << frame;
        lowest = std::min(lowest, cameraY());
        // The hero ends at T and walks down to it, so T's height is the furthest the camera may
        // ever go.
        EXPECT_GE(cameraY(), Cell('T').Position().y - 1e-4f) << "past the hero on frame " << frame;
    }
    // The 240 frames have to cover the walk and the rest of the glide; a longer way or a slower
    // hero needs more of them.
    EXPECT_NEAR(cameraY(), Cell('T').Position().y, 0.01f);
}

}  // namespace
}  // namespace emberlore
