#include "art/item_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "art/figures/arms.h"
#include "art/figures/figure_art.h"
#include "art/figures/folk.h"
#include "art/figures/skin_replacer.h"
#include "art/pictures.h"

namespace emberlore::art {
namespace {

using namespace figure_art;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

struct WeaponRow {
    std::string_view name;
    Piece* piece;
    Color glow = kFlame;
    float tilt = -45.0f;  // anticlockwise from upright
};

// The pieces a hero can wield; tools and the odd ladle included, as the vale's folk fight with what they
// have.
constexpr WeaponRow kWeapons[] = {
    {"Longsword", weapon::Longsword},
    {"Runeblade", weapon::Runeblade, kFrost},
    {"Sword", weapon::Sword},
    {"Sabre", weapon::Sabre},
    {"Rapier", weapon::Rapier},
    {"Dagger", weapon::Dagger},
    {"Cleaver", weapon::Cleaver},
    {"Axe", weapon::Axe},
    {"GreatAxe", weapon::GreatAxe},
    {"Hammer", weapon::Hammer},
    {"Pickaxe", weapon::Pickaxe},
    {"Mace", weapon::Mace},
    {"Club", weapon::Club},
    {"BoneClub", weapon::BoneClub},
    {"Spear", weapon::Spear},
    {"Halberd", weapon::Halberd},
    {"Trident", weapon::Trident},
    {"Scythe", weapon::Scythe},
    {"Bow", weapon::Bow},
    {"Staff", weapon::Staff, kArcane},
    {"SkullStaff", weapon::SkullStaff, kVenom},
    {"Broom", weapon::Broom},
    {"FishingRod", weapon::FishingRod},
    {"Spoon", weapon::Spoon},
    {"Lantern", weapon::Lantern, kFlame, 0},
    {"Carrot", weapon::Carrot},
};

// A weapon on its own wears bright steel with golden fittings.
Palette WeaponPalette(Color glow) {
    return {.cloth = kCrimson, .trim = kGold, .metal = kSteel, .glow = glow};
}

engine::Picture Square(std::function<void(Painter&)> draw) {
    return {.width = item_pictures::kSide, .height = item_pictures::kSide, .draw = std::move(draw)};
}

// Fills the picture with a square of sketch space.
void InSquare(Painter& p, Vec2 centre, float side, const Painter::Drawing& draw) {
    const float scale = static_cast<float>(item_pictures::kSide) / side;
    const Vec2 topLeft{centre.x - side / 2, centre.y + side / 2};
    p.At({-topLeft.x * scale, topLeft.y * scale}, {scale, -scale}, 0, draw);
}

engine::Picture WeaponPicture(const WeaponRow& row) {
    auto pen = std::make_shared<Pen>();
    const Palette palette = WeaponPalette(row.glow);
    pen->At({}, {1, 1}, row.tilt, [&] { row.piece(*pen, palette); });
    const Rect extent = pen->Extent(true);
    const float side = std::max(extent.width, extent.height) * 1.1f;
    return Square([pen, centre = extent.center(), side](Painter& p) {
        InSquare(p, centre, side, [&] { pen->PaintOn(p); });
    });
}

// Head and shoulders: the head a little above the middle, with room for a crown or horns. The figure is
// sketched only when the picture is first painted, so that nobody waits for eighty skins at start-up.
engine::Picture Portrait(CombatSkin skin, std::function<Sketch()> sketchOf) {
    return Square([skin, sketchOf = std::move(sketchOf)](Painter& p) {
        const Sketch sketch = sketchOf();
        Rect head = sketch[BodyPart::Head].Extent(false);
        if (head.IsEmpty()) head = sketch[BodyPart::Torso].Extent(false);
        // Measured from the neck up, so that a long beard does not shrink the face; as wide as the head, so
        // that a beast's long snout fits.
        const float side = std::max(
            {(head.yMax() - sketch.Joint(Bone::Head).y) * 1.45f, head.height * 0.9f, head.width * 1.1f});
        const Vec2 centre{head.center().x, head.yMax() + 0.06f * side - side / 2};
        InSquare(p, centre, side, [&] {
            for (const BodyPart part : PartsBackToFront(skin)) {
                // A weapon held upright would only show as a sliver along the edge.
                if (part != BodyPart::Weapon) sketch[part].PaintOn(p);
            }
        });
    });
}

}  // namespace

void RegisterItemPictures() {
    for (const WeaponRow& row : kWeapons)
        engine::Pictures().Register(std::string(item_pictures::kWeaponFolder) + std::string(row.name),
                                    WeaponPicture(row));
    for (const CombatSkin skin : AllCombatSkins()) {
        if (skin == CombatSkin::noVariant) continue;
        const CombatSkin look = LookOf(skin);
        engine::Pictures().Register(fmt::format("{}{}", item_pictures::kEnemyFolder, CombatSkinName(skin)),
                                    Portrait(look, [look] { return SketchOf(look); }));
    }
    engine::Pictures().Register(item_pictures::kElderPortrait, Portrait(CombatSkin::noVariant, [] {
                                    Sketch sketch{.shape = FigureShape::Human};
                                    DrawFolk(sketch, Elder());
                                    return sketch;
                                }));
}

}  // namespace emberlore::art
