#pragma once

#include "engine/core/affine.h"
#include "engine/core/component.h"

namespace engine {

// Looks at the world from its object's position, upright whatever the object's rotation and scale.
class Camera : public Component {
public:
    static constexpr float kDefaultSize = 5.0f;
    static constexpr Color kDefaultBackground = Color::Hex(0x18141E);

    float orthographicSize = kDefaultSize;  // half the height of the view, in world units
    Color backgroundColor = kDefaultBackground;

    // The camera the world is drawn through: of those active, the one enabled last. Null when there is none.
    static Camera* Main();
    // World to screen through the main camera; without one, through a default camera at the origin.
    static Affine MainView();

    Affine View() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return View().Apply(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return View().Inverse().Apply(screen); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
