/*
 * Boots the game for three areas at three zoom levels, lights every cell and renders a frame of
 * each map. Each frame must survive being drawn again as a sprite, must differ from the other
 * frames and must leave no logged error. Preferences are written before Boot, and Restart ends
 * each round so that the next one boots afresh.
 */
#include <gtest/gtest.h>

#include <set>

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/render/screenshot.h"
#include "engine/render/software_renderer.h"
#include "frame/preference_keys.h"
#include "shared/map_level.h"
#include "support/drawing.h"
#include "support/running_game_test.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"

namespace emberlore {
namespace {

class MapScreensTest : public testing_support::RunningGameTest {};

// A picture drawn again at its own size, over a screen of that size.
engine::Bitmap DrawnAtItsOwnSize(const engine::Bitmap& picture) {
    const engine::Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const auto sprite = testing_support::SpriteOf(picture.width, picture.pixels);
    engine::DrawList list;
    list.Reset(size, engine::Color::White());
    // The sprite spans the whole list from the origin and is tinted white, so one picture pixel
    // falls on one screen pixel and the result can be compared exactly.
    list.AddSprite({}, engine::Rect::Between({}, size), *sprite, engine::Color::White());
    engine::Bitmap drawn;
    engine::Rasterize(list, drawn);
    return drawn;
}

// The map of three areas at each zoom, with every cell lit. With EMBERLORE_SHOTS set, the pictures are
// written there, to be looked at by eye.
TEST_F(MapScreensTest, TheValeTheCityAndHellAtEachZoom) {
    const std::string shotsFolder = engine::EnvironmentVariable("EMBERLORE_SHOTS");
    std::set<std::vector<uint32_t>> pictures;
    for (const MapLevel area : {MapLevel::vale, MapLevel::city, MapLevel::hell}) {
        for (const int zoom : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "area " << static_cast<int>(area) << ", zoom " << zoom);
            prefs::kIsGameStarted.Set(1);
            prefs::kPlayerLife.Set(1.0f);
            prefs::kPlayerLevel.Set(1);
            prefs::kActualLevel.Set(static_cast<int>(area));
            prefs::kPositionFree.Set(0);
            prefs::kSavepoint.Set(-1);
            // Hell is booted with the desert as its checkpoint, the two other areas with 0.
            prefs::kCheckpoint.Set(area == MapLevel::hell ? static_cast<int>(MapLevel::desert) : 0);
            prefs::kZoomLevel.Set(zoom);
            Boot();
            LevelGenerator& generator = *LevelGenerator::Instance();
            // Two passes, so that every cell is already accessible when the first text is set.
            for (HexagonGame* cell : generator.HexTiles()) cell->hexagonSave().accessible = true;
            for (HexagonGame* cell : generator.HexTiles()) cell->SetHexagonText();
            Step(30);

            const engine::Bitmap picture = engine::RenderFrame();
            pictures.insert(picture.pixels);
            EXPECT_TRUE(DrawnAtItsOwnSize(picture).pixels == picture.pixels)
                << "drawn again, the map changes";
            if (!shotsFolder.empty()) {
                EXPECT_TRUE(engine::SavePng(picture, fmt::format("{}/map_{:02}_zoom{}.png", shotsFolder,
                                                                 static_cast<int>(area), zoom)));
            }
            EXPECT_EQ(LoggedErrors(), "");
            Restart();
        }
    }
    // Three areas times three zooms make 9 pictures; the set merges equal ones, so a smaller count
    // means that two rounds drew the same pixels.
    EXPECT_EQ(pictures.size(), 9u) << "two maps look the same";
}

}  // namespace
}  // namespace emberlore
