// Targets, at 1280x720 in the release build:
//   1,500 sprites and 200 interface elements in the software renderer: at most 8 ms a frame;
//   the largest map on the null backend: at most 0.15 ms a frame, and the smallest within a tenth of it.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/paint/painter.h"
#include "engine/paint/picture_library.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/null_backend.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "frame/ui/kit.h"

namespace engine {
namespace {

class Drawing : public benchmark::Fixture {
protected:
    static constexpr int kLargestMap = 1700;
    static constexpr int kSmallestMap = 650;

    void SetUp(benchmark::State&) override {
        engine_ = std::make_unique<Engine>();
        engine_->SetBackend(std::make_unique<NullBackend>());
        emberlore::InstallGame(*engine_);
        Pictures().Register("Tile", {.width = 320, .height = 240, .draw = [](Painter& painter) {
                                         painter.FillAll(Color::Hex(0x6B9080, 0.9f));
                                     }});
    }
    void TearDown(benchmark::State&) override { engine_.reset(); }

    static Vec2 GridPoint(int index, int columns, Vec2 step) {
        return {static_cast<float>(index % columns) * step.x, static_cast<float>(index / columns) * step.y};
    }

    static GameObject* AddSprite(GameObject* parent, Vec2 position, float scale, float degrees) {
        auto* object = GameObject::Create("Sprite", parent);
        object->transform().SetLocalPosition(Vec3(position));
        object->transform().SetLocalScale({scale, scale});
        object->transform().SetLocalRotation(degrees);
        object->AddComponent<SpriteRenderer>()->sprite = Pictures().Get("Tile");
        return object;
    }

    // On every fourteenth cell a figure of four limbs with five jointed parts each: 120 of them on the
    // largest map of 1,700 cells, and 47 on one of 650, about the smallest area's. The camera looks at the
    // first rows, which every map has, so that both draw the same and differ only in what is out of sight.
    static void BuildMap(int cells) {
        auto* camera = GameObject::Create("Camera");
        camera->transform().SetLocalPosition({0, -25});
        camera->AddComponent<Camera>()->orthographicSize = 10;
        auto* map = GameObject::Create("Map");
        map->transform().SetLocalPosition({-60, -40});
        for (int i = 0; i < cells; ++i) {
            auto* cell = AddSprite(map, GridPoint(i, 50, {2.4f, 2.4f}), 1, 0);
            cell->AddComponent<PolygonCollider>()->points = {{-1.6f, 0}, {-0.8f, 1.2f}, {0.8f, 1.2f},
                                                             {1.6f, 0},  {0.8f, -1.2f}, {-0.8f, -1.2f}};
            if (i % 14 != 0) continue;
            auto* figure = GameObject::Create("Figure", cell);
            figure->transform().SetLocalScale({0.2f, 0.2f});
            for (int limb = 0; limb < 4; ++limb) {
                GameObject* joint = figure;
                for (int part = 0; part < 5; ++part) joint = AddSprite(joint, {0, 1}, 1, 15);
            }
        }
    }

    std::unique_ptr<Engine> engine_;
};

// All on screen: sprites of 46 by 35 pixels, every third one turned, under buttons that each have a label.
BENCHMARK_DEFINE_F(Drawing, SoftwareFrame)(benchmark::State& state) {
    for (int i = 0; i < 1500; ++i) {
        AddSprite(nullptr, GridPoint(i, 50, {0.35f, 0.33f}) - Vec2{8.6f, 4.8f}, 0.2f, i % 3 == 0 ? 30 : 0);
    }
    const auto grid = emberlore::Box(*GameObject::Create("View")).Canvas().Grid("Buttons", {180, 50});
    grid->spacing = {12, 4};
    for (int i = 0; i < 200; ++i) grid.TextButton("Button", "Continue");
    DrawList list;
    Bitmap screen;
    SoftwareRenderer renderer;
    for (auto _ : state) {
        engine_->Step();
        BuildFrame(list);
        renderer.Draw(list, screen);
    }
}
BENCHMARK_REGISTER_F(Drawing, SoftwareFrame)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_F(Drawing, LargestMapOnTheNullBackend)(benchmark::State& state) {
    BuildMap(kLargestMap);
    for (auto _ : state) engine_->RunFrame();
}

// What is out of sight should cost little: this stays close to the largest map.
BENCHMARK_F(Drawing, SmallestMapOnTheNullBackend)(benchmark::State& state) {
    BuildMap(kSmallestMap);
    for (auto _ : state) engine_->RunFrame();
}

BENCHMARK_F(Drawing, OverlapPointOnTheLargestMap)(benchmark::State& state) {
    BuildMap(kLargestMap);
    for (auto _ : state) benchmark::DoNotOptimize(OverlapPoint({1, 1}));
}

}  // namespace
}  // namespace engine
