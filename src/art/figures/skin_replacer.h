#pragma once

#include <functional>
#include <map>
#include <vector>

#include "art/figures/rig.h"
#include "engine/core/component.h"
#include "shared/combat_skin.h"

namespace engine {
class SpriteRenderer;
}

namespace emberlore {

class Skin;

// Dresses figures in skins.
class SkinReplacer : public engine::Component {
public:
    using CombatSkin = emberlore::CombatSkin;
    using SpriteAction = std::function<void(engine::SpriteRenderer&)>;

    // Gives every active part of the figure the skin's sprite, then sets the drawing orders and the length of
    // the weapon trail that the skin needs. A value without a skin leaves the figure as it is.
    void ReplaceSprites(CombatSkin combatSkin, engine::GameObject& figure,
                        engine::GameObject* xTrailEndPoint = nullptr,
                        const SpriteAction& actionOnSprite = {}) const;

    // Set in the scene: one for each value with a look of its own.
    std::map<CombatSkin, Skin*> skins;

private:
    void Awake() override;

    std::map<CombatSkin, Skin*> skinMapping_;
};

// The parts of a figure dressed in the skin as its renderers draw them, from back to front.
std::vector<BodyPart> PartsBackToFront(CombatSkin skin);

// Adds an object "SkinReplacer" that holds all of the game's skins. Nothing is drawn until a skin is worn.
SkinReplacer* BuildSkinReplacer(engine::GameObject* parent = nullptr);

}  // namespace emberlore
