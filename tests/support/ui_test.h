#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace testing_support {

// A canvas on a screen of the reference size, so that a unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() {
        engine().input().SetScreenSize(engine::ui::Canvas::kReferenceResolution);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::ui::Canvas>();
    }

    // An image at a rectangle counted from the bottom left of its parent.
    engine::GameObject& Box(engine::Rect rect, engine::GameObject* parent = nullptr,
                            std::string name = "Box") {
        auto* object = engine::GameObject::Create(std::move(name), parent ? parent : canvas_);
        object->AddComponent<engine::ui::Image>()->rectTransform().Place({}, {rect.x, rect.y}, rect.size());
        return *object;
    }
    static engine::ui::RectTransform& RectOf(engine::GameObject& object) {
        return engine::ui::RectTransform::Of(object);
    }
    static engine::Rect OnScreen(engine::GameObject& object) { return RectOf(object).WorldRect(); }

    engine::GameObject* canvas_;
};

}  // namespace testing_support
