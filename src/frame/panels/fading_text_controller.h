#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class WorldText;
}

namespace emberlore {

// A label in the world that drifts upward from its object, above the whole map, fades and destroys itself:
//
//     engine::Instantiate<FadingTextController>(FadingTextController::kTemplate,
//     &cell).InitializeExpLabel(40);
class FadingTextController final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/FadingText";
    static void Build(engine::GameObject& root);

    // Tags in the text are not interpreted.
    void Initialize(std::string text, engine::Color color);
    void InitializeExpLabel(int exp);
    void InitializeTaskLabel(std::string_view taskName);

    engine::WorldText* textObject = nullptr;

private:
    void Awake() override;
    void Update() override;

    double startTime_ = 0.0;
    engine::Color color_ = engine::Color::White();
};

}  // namespace emberlore
