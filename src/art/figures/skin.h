#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace emberlore {

// One look: a sprite for each body part it has.
class Skin : public engine::Component {
public:
    using Sprites = std::map<std::string, engine::SpritePtr, std::less<>>;
    // Gives sprites named after their parts. It is asked on first use, as a scene wears few of its skins.
    using Source = std::function<std::vector<engine::SpritePtr>()>;

    explicit Skin(Source source) : source_(std::move(source)) {}

    const Sprites& SpriteDictionary();
    // Null for a part the skin lacks.
    engine::SpritePtr GetSprite(std::string_view spriteName);

private:
    Source source_;
    std::optional<Sprites> sprites_;
};

}  // namespace emberlore
