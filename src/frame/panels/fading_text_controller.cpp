/*
 * Shows a text in the world that rises for one and a half seconds and then goes. Build makes the
 * label as a child object, Initialize or one of its two wrappers sets text and colour, and Update
 * derives height and opacity from the time since Awake.
 */
#include "frame/panels/fading_text_controller.h"

#include <limits>

#include "art/palette.h"
#include "engine/core/time.h"
#include "engine/text/format.h"
#include "engine/text/world_text.h"
#include "frame/localization/game_texts.h"

namespace emberlore {

namespace {
constexpr engine::Color kExpColor{1, 1, 0, 1};
constexpr engine::Color kTaskColor{1, 0, 0, 1};
constexpr float kOpaqueSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;

// In world units.
constexpr float kFontSize = 0.8f;
constexpr float kStartHeight = 1.0f;
constexpr float kRisePerSecond = 1.2f;
}  // namespace

void FadingTextController::Build(engine::GameObject& root) {
    auto* label = engine::GameObject::Create("Text", &root)->AddComponent<engine::WorldText>();
    // Raises the rect and not the transform, whose local y Update overwrites. The rise itself
    // comes to about 1.5 * 1.2 = 1.8 units.
    label->rect.y += kStartHeight;
    label->style.fontSize = kFontSize;
    label->style.bold = true;
    label->style.wrap = false;
    label->style.richText = false;
    label->outline = palette::kInk;
    label->sortingLayer = engine::SortingLayer::Foreground;
    label->sortingOrder = std::numeric_limits<int>::max();
    root.AddComponent<FadingTextController>()->textObject = label;
}

void FadingTextController::Initialize(std::string text, engine::Color color) {
    textObject->text = std::move(text);
    // color_ keeps the unfaded colour, from which Update computes the faded one afresh.
    textObject->color = color_ = color;
}

void FadingTextController::InitializeExpLabel(int exp) {
    Initialize(engine::Format("{0} {1}", exp, GameTexts::FadingTextController::EXP.Value()), kExpColor);
}

void FadingTextController::InitializeTaskLabel(std::string_view taskName) {
    Initialize(std::string("1 x ").append(taskName), kTaskColor);
}

void FadingTextController::Awake() {
    startTime_ = engine::Time::time();
}

void FadingTextController::Update() {
    const auto age = static_cast<float>(engine::Time::time() - startTime_);
    engine::Transform& rising = textObject->transform();
    rising.SetLocalPosition({rising.localPosition().x, age * kRisePerSecond, rising.localPosition().z});
    if (age > kOpaqueSeconds) {
        // At an age of 1.25 seconds this gives 1 - 0.25 / 0.5 = 0.5. The clamp covers the last
        // frame, which may fall after the end of the fade.
        const float a = engine::Clamp01(1.0f - (age - kOpaqueSeconds) / kFadeSeconds);
        textObject->color = {a * color_.r, a * color_.g, a * color_.b, a};
    }
    // Destroys the root, and the label with it as its child.
    if (age > kOpaqueSeconds + kFadeSeconds) engine::GameObject::Destroy(&gameObject());
}

}  // namespace emberlore
