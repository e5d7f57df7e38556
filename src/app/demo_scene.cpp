#include "app/demo_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/shape_renderer.h"

namespace emberlore {

namespace {

class Orbit : public engine::Component {
public:
    float radius = 2.0f;
    float speed = 1.0f;
    float phase = 0.0f;

protected:
    void Update() override {
        float t = static_cast<float>(engine::Time::time()) * speed + phase;
        transform().localPosition = {std::cos(t) * radius, std::sin(t) * radius, 0.0f};
    }
};

// Drops a square where the screen is tapped; it fades after two seconds.
class TapMarks : public engine::Component {
protected:
    void Update() override {
        for (const auto& touch : engine().input().touches()) {
            if (touch.phase != engine::TouchPhase::Began) continue;
            auto* mark = engine::GameObject::Create("TapMark", &gameObject());
            float worldHeight = 10.0f;
            auto size = engine().input().screenSize();
            float scale = size.y / worldHeight;
            mark->transform().localPosition = {(touch.position.x - size.x * 0.5f) / scale,
                                               (touch.position.y - size.y * 0.5f) / scale, 0};
            auto* shape = mark->AddComponent<engine::ShapeRenderer>();
            shape->color = engine::Color::Hex(0xF2C14E);
            shape->size = {0.4f, 0.4f};
            shape->sortingOrder = 10;
            mark->AddComponent<Fade>();
        }
    }

    class Fade : public engine::Component {
    protected:
        void Start() override {
            Invoke("Remove", 2.0, [this] { engine::GameObject::Destroy(&gameObject()); });
        }
    };
};

}  // namespace

void RegisterDemoScene(engine::Engine& engine, int index) {
    engine::SceneDefinition def;
    def.name = "Demo";
    def.steps.push_back([] {
        auto* root = engine::GameObject::Create("Demo");
        root->AddComponent<TapMarks>();
        const uint32_t colours[] = {0xC8553D, 0x588B8B, 0x93B7BE, 0xF28F3B, 0x8E6C88, 0x6B9080};
        for (int i = 0; i < 6; ++i) {
            auto* o = engine::GameObject::Create("Orbiter" + std::to_string(i), root);
            auto* orbit = o->AddComponent<Orbit>();
            orbit->radius = 1.2f + 0.5f * static_cast<float>(i);
            orbit->speed = 0.6f + 0.15f * static_cast<float>(i);
            orbit->phase = static_cast<float>(i);
            auto* shape = o->AddComponent<engine::ShapeRenderer>();
            shape->color = engine::Color::Hex(colours[i]);
            shape->size = {0.6f, 0.6f};
            shape->sortingOrder = i;
        }
    });
    engine.scenes().Register(index, std::move(def));
}

}  // namespace emberlore
