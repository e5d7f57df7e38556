#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace emberlore {

// Puts one of two sprites on the image of its object when it starts.
class ConditionalImage : public engine::Component {
public:
    engine::SpritePtr sprite;
    engine::SpritePtr alternateSprite;

protected:
    // Without a sprite the image is switched off, as it would show a flat colour.
    void setImage(engine::SpritePtr shown);

private:
    virtual void UseAlternative() = 0;
    void Start() final { UseAlternative(); }
};

// Shows `sprite` in task mode, else `alternateSprite`.
class ConditionalImageTaskButton final : public ConditionalImage {
public:
    // With the side menu's icons of the tasks and of the leaderboards.
    static ConditionalImageTaskButton& AddTo(engine::GameObject& icon);

private:
    void UseAlternative() override;
};

}  // namespace emberlore
