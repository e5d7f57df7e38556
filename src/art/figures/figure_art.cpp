/*
 * Turns a skin into a sketch and the sketch into sprites. SketchOf picks the shape and lets the
 * matching creature or folk entry draw; RegisterParts files the resulting parts in the picture
 * library, and FigureSprites remembers them by skin, so that work is done once for each.
 */
#include "art/figures/figure_art.h"

#include <fmt/format.h>

#include <map>

#include "art/figures/creatures.h"
#include "art/figures/folk.h"
#include "engine/core/service.h"

namespace emberlore {
namespace {

struct SketchedSkins {
    std::map<CombatSkin, std::vector<engine::SpritePtr>> sprites;
};

std::vector<engine::SpritePtr> RegisterParts(CombatSkin skin) {
    const figure_art::Sketch sketch = SketchOf(skin);
    std::vector<engine::SpritePtr> sprites;
    for (size_t i = 0; i < kBodyPartCount; ++i) {
        const auto part = static_cast<BodyPart>(i);
        // Skipped parts leave no gap, so an index into the result is not a BodyPart.
        if (sketch[part].IsBlank()) continue;
        const auto path = fmt::format("Images/Figures/{}/{}", CombatSkinName(skin), BodyPartName(part));
        engine::Pictures().Register(path, sketch[part].ToPicture(sketch.Joint(BoneOf(sketch.shape, part))));
        sprites.push_back(engine::Pictures().Get(path));
    }
    return sprites;
}

}  // namespace

figure_art::Sketch SketchOf(CombatSkin skin) {
    figure_art::Sketch sketch{.shape = FigureShapeOf(skin)};
    if (const auto* creature = figure_art::FindCreature(skin)) creature->draw(sketch, creature->palette);
    if (const auto* folk = figure_art::FindFolk(skin)) DrawFolk(sketch, *folk);
    return sketch;
}

FigureShape FigureShapeOf(CombatSkin skin) {
    const auto* creature = figure_art::FindCreature(LookOf(skin));
    return creature ? creature->shape : FigureShape::Human;
}

std::vector<engine::SpritePtr> FigureSprites(CombatSkin skin) {
    auto& known = engine::Service<SketchedSkins>().sprites;
    // An empty result is stored too, so a skin without parts is not sketched again.
    if (!known.contains(skin)) known[skin] = RegisterParts(skin);
    return known[skin];
}

}  // namespace emberlore
