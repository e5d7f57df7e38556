#include "art/item_pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/drawing.h"
#include "art/figures/arms.h"
#include "art/figures/figure_art.h"
#include "art/figures/folk.h"
#include "art/figures/skin_replacer.h"
#include "art/inventory_pictures.h"
#include "art/palette.h"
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

// Sketched only when first painted, like the portraits, so that nobody waits for every weapon at start-up.
engine::Picture WeaponPicture(const WeaponRow& row) {
    return Square([&row](Painter& p) {
        Pen pen;
        const Palette palette = WeaponPalette(row.glow);
        pen.At({}, {1, 1}, row.tilt, [&] { row.piece(pen, palette); });
        const Rect extent = pen.Extent(true);
        InSquare(p, extent.center(), std::max(extent.width, extent.height) * 1.1f, [&] { pen.PaintOn(p); });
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

// The portrait of a skin's own figure.
engine::Picture Portrait(CombatSkin skin) {
    const CombatSkin look = LookOf(skin);
    return Portrait(look, [look] { return SketchOf(look); });
}

// The text colours of the displayed rarities, which the item names on the tiles are written in.
constexpr std::array kRarityColors{Color::Bytes(195, 195, 195),   Color::Bytes(240, 240, 240),
                                   Color{0.3f, 1.0f, 0.3f, 1.0f}, Color::Bytes(0, 175, 255),
                                   Color::Bytes(210, 70, 255),    Color::Bytes(255, 225, 0)};

constexpr Rect kGemBounds{-48, -48, 96, 96};

// A cut stone seen from above: the rarer, the more facets, and the two rarest sparkle.
void Gem(Painter& p, int rarity) {
    const Color color = kRarityColors[static_cast<size_t>(rarity - 1)];
    const int corners = 3 + rarity;
    Glow(p, {}, {46, 46}, color.WithAlpha(0.35f));
    std::vector<Vec2> outer;
    std::vector<Vec2> inner;
    for (int i = 0; i < corners; ++i) {
        const float angle = -90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(corners);
        outer.push_back(Polar(angle, 36));
        inner.push_back(Polar(angle, 18));
    }
    Form(p, Path::Polygon(outer), Shaded(color, 0.2f), 4);
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        if (i % 2 == 0)
            p.Fill(Path::Polygon({outer[i], outer[next], inner[next], inner[i]}), Lit(color, 0.25f));
    }
    Form(p, Path::Polygon(inner), Lit(color, 0.35f), 2.5f);
    p.Stroke(Path().MoveTo(Polar(-150, 24)).QuadTo(Polar(-120, 30), Polar(-95, 28)),
             Color::White().WithAlpha(0.8f), 5);
    if (rarity >= 5) {
        for (const Vec2 at : {Vec2{30, -30}, Vec2{-32, 26}}) p.Fill(Star(at, 13, 3.5f, 4), Color::White());
    }
}

// A dark well for light text; a chosen tile is framed and lit in its rarity's colour.
void TileBackground(Painter& p, std::optional<Color> frame) {
    const Path well = Path::Rectangle(Inside(p, 3), 14);
    Inked(p, well, Vertical(0, p.size().y, Lit(palette::kDarkWood, 0.08f), Shaded(palette::kDarkWood, 0.3f)),
          3);
    InnerShade(p, well, palette::kNight.WithAlpha(0.55f), 16);
    if (!frame) {
        p.Stroke(Path::Rectangle(Inside(p, 7), 11), palette::kWood.WithAlpha(0.7f), 2.5f);
        return;
    }
    InnerShade(p, well, frame->WithAlpha(0.45f), 24);
    p.Stroke(Path::Rectangle(Inside(p, 6), 12), *frame, 5);
    p.Stroke(Path::Rectangle(Inside(p, 6), 12), Color::White().WithAlpha(0.35f), 1.5f);
}

void Arrow(Painter& p) {
    Form(p, Path::Polygon({{-30, 0}, {6, -30}, {6, -13}, {30, -13}, {30, 13}, {6, 13}, {6, 30}}),
         Color::White(), 4);
}

void Dot(Painter& p) {
    Form(p, Path::Circle({}, 16), Color::White(), 3.5f);
}

// The trader stands behind his counter under a striped awning.
engine::Picture MerchantPicture() {
    engine::Picture portrait = Portrait(CombatSkin::craftsman);
    return Square([drawPortrait = std::move(portrait.draw)](Painter& p) {
        constexpr float side = item_pictures::kSide;
        p.Fill(Path::Rectangle({0, 0, side, side}, 18),
               Vertical(0, side, palette::kParchment, palette::kOldParchment));
        drawPortrait(p);
        for (int stripe = 0; stripe < 6; ++stripe) {
            const float x = stripe * side / 6;
            const Path scallop = Path()
                                     .MoveTo({x, 0})
                                     .LineTo({x + side / 6, 0})
                                     .LineTo({x + side / 6, 34})
                                     .QuadTo({x + side / 12, 58}, {x, 34})
                                     .Close();
            Form(p, scallop, stripe % 2 == 0 ? palette::kRed : palette::kCream, 3);
        }
        Form(p, Path::Rectangle({-6, side - 52, side + 12, 60}, 6), palette::kWood, 4);
        p.Stroke(Path::Line({0, side - 40}, {side, side - 40}), Lit(palette::kWood, 0.3f), 3);
        for (const float x : {46.0f, 150.0f, 200.0f})
            Form(p, Path::Circle({x, side - 60}, 14), palette::kGold, 3);
    });
}

void RegisterInventoryPictures() {
    engine::PictureLibrary& pictures = engine::Pictures();
    for (size_t i = 0; i < inventory_pictures::kRarities.size(); ++i) {
        const int rarity = static_cast<int>(i) + 1;
        pictures.Register(inventory_pictures::kRarities[i],
                          Framed(kGemBounds, [rarity](Painter& p) { Gem(p, rarity); }));
        pictures.Register(
            inventory_pictures::kHighlightedBackgrounds[i],
            SlicedSquare(96, 28, [color = kRarityColors[i]](Painter& p) { TileBackground(p, color); }));
    }
    pictures.Register(inventory_pictures::kNormalBackground,
                      SlicedSquare(96, 28, [](Painter& p) { TileBackground(p, std::nullopt); }));
    pictures.Register(inventory_pictures::kGlow, Square([](Painter& p) {
                          const float half = item_pictures::kSide / 2.0f;
                          Glow(p, {half, half}, {half, half}, Color::White());
                      }));
    pictures.Register(inventory_pictures::kEquippedArrow, Framed({-36, -36, 72, 72}, Arrow));
    pictures.Register(inventory_pictures::kEquippedDot, Framed({-20, -20, 40, 40}, Dot));
    pictures.Register(inventory_pictures::kMerchant, MerchantPicture());
    // The hero in his own clothes, for a chest slot with nothing in it.
    pictures.Register(inventory_pictures::kUnarmoredHero, Portrait(CombatSkin::banditPlayer));
}

}  // namespace

void RegisterItemPictures() {
    RegisterInventoryPictures();
    for (const WeaponRow& row : kWeapons)
        engine::Pictures().Register(std::string(item_pictures::kWeaponFolder) + std::string(row.name),
                                    WeaponPicture(row));
    for (const CombatSkin skin : AllCombatSkins()) {
        if (skin == CombatSkin::noVariant) continue;
        engine::Pictures().Register(fmt::format("{}{}", item_pictures::kEnemyFolder, CombatSkinName(skin)),
                                    Portrait(skin));
    }
    engine::Pictures().Register(item_pictures::kElderPortrait, Portrait(CombatSkin::noVariant, [] {
                                    Sketch sketch{.shape = FigureShape::Human};
                                    DrawFolk(sketch, Elder());
                                    return sketch;
                                }));
}

}  // namespace emberlore::art
