#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

namespace engine {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace emberlore {

class HexagonGame;

// The marker over a city or signpost cell in the map overview. A tap takes the hero there at once, when he
// has been there before or it is the place he would return to anyway.
class HexagonFastTravel final : public engine::Component, public engine::ui::PressHandler {
public:
    static constexpr char kTemplate[] = "Prefabs/FastTravel";
    static void Build(engine::GameObject& root);

    // Takes its place in the drawing orders of its cell.
    void Initialize(HexagonGame& cell);
    void SetActive(bool value, bool isReturnCell);

    // Set by the template.
    engine::AudioClipPtr travelSound;
    engine::WeakRef<engine::WorldText> travelText;
    engine::WeakRef<engine::SpriteRenderer> picture;
    engine::WeakRef<engine::Animator> anim;
    engine::SpritePtr travelSprite;
    engine::SpritePtr checkpointSprite;

    engine::WeakRef<HexagonGame> parent;  // its cell
    bool isCheckpoint = false;            // its cell is the return cell
    bool isInteractable = false;          // a tap takes the hero there

private:
    void OnPointerClick(const engine::ui::PointerEvent& event) override;
};

}  // namespace emberlore
