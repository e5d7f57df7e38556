/*
 * Builds a look's map from names to sprites on the first lookup and keeps it; of two sprites
 * sharing a name, the first wins.
 */
#include "art/figures/skin.h"

namespace emberlore {

const Skin::Sprites& Skin::SpriteDictionary() {
    if (!sprites_) {
        sprites_.emplace();
        for (const auto& sprite : source_()) sprites_->emplace(sprite->name, sprite);
    }
    return *sprites_;
}

engine::SpritePtr Skin::GetSprite(std::string_view spriteName) {
    const Sprites& sprites = SpriteDictionary();
    const auto found = sprites.find(spriteName);
    return found == sprites.end() ? nullptr : found->second;
}

}  // namespace emberlore
