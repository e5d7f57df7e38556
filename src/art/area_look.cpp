/*
 * Gives every area its fixed set of colours and props: LookOf takes a MapLevel and returns a
 * reference to one of ten constant looks. The looks are built at compile time and never change
 * afterwards, so there is no setup to run first. What ties an area to its look is only the
 * position in LookOf's table, which therefore has to follow the numeric values of MapLevel. The
 * initialisers must keep the field order of AreaLook, and a field left out takes its default from
 * there.
 */
#include "art/area_look.h"

namespace emberlore::art {
namespace {

// Has to be constexpr, because the looks below are constant expressions and take their colours
// through it.
constexpr Color Hex(uint32_t rgb) {
    return Color::Hex(rgb);
}

// Names the bool at the end of a Cluster; a cluster written without it keeps large at false.
constexpr bool kLarge = true;

// afloat and openSea are left out, so the optional stays empty and the horizon has no sea. The
// three opening braces of decorations belong to the std::array, the plain array inside it and the
// first Prop.
constexpr AreaLook kVale{
    .ground = Hex(0x8DBF58),
    .earth = Hex(0x8A5E3C),
    .road = Hex(0xD9BC84),
    .water = Hex(0x58A9D6),
    .deck = Hex(0xB3824E),
    .secondGround = Hex(0xA87C4E),
    .secondFloor = Floor::furrows,
    .speck = {Tuft, Hex(0x6FA545)},
    .decorations = {{{Flowers, Hex(0xFFFFFF)}, {Flowers, Hex(0xFFD95A)}}},
    .obstacle = {{Oak, Hex(0x58A043)}, {AppleTree, Hex(0x74B043)}},
    .obstacleVariant = {{Boulder, Hex(0xA5A399)}, {Bush, Hex(0x4F9444)}},
    .mountain = {SnowyPeak, Hex(0x9A9CA3)},
    .landmark = {StoneCircle, Hex(0xA9ABA8)},
    .dwelling = {Cottage, Hex(0xC9583A)},
    .sky = {Hex(0x5FA9E4), Hex(0xDDF1F2), Hex(0xFFF6CF), Hex(0xFFFFFF)},
};

// Both decorations are Flowers and differ in colour alone, as in kVale, so the two slots need not
// hold different kinds of prop.
constexpr AreaLook kMeadows{
    .ground = Hex(0xB2CB5C),
    .earth = Hex(0x94683E),
    .road = Hex(0xE0C590),
    .water = Hex(0x62B4DA),
    .deck = Hex(0xB98A54),
    .secondGround = Hex(0xE6C25C),
    .secondFloor = Floor::furrows,
    .speck = {Tuft, Hex(0x92B043)},
    .decorations = {{{Flowers, Hex(0xE8503C)}, {Flowers, Hex(0x8C9CF2)}}},
    .obstacle = {{Poplar, Hex(0x6FA83F)}, {Oak, Hex(0x8DB843)}},
    .obstacleVariant = {{Haystack, Hex(0xE8BE52)}, {Bush, Hex(0x6BA040)}},
    .mountain = {Peak, Hex(0xB0A688)},
    .landmark = {Windmill, Hex(0xB5523A)},
    .dwelling = {Cottage, Hex(0xD9A945)},
    .sky = {Hex(0x6DB6E8), Hex(0xFBF0C8), Hex(0xFFF1B0), Hex(0xFFFDF2)},
};

// Where both props of a cluster are the same kind, like the pines and the oaks here, colour is all
// that tells them apart. A Prop's third value may be left out: Fern sets 0.5, the others here keep
// the default.
constexpr AreaLook kForest{
    .ground = Hex(0x5C9650),
    .earth = Hex(0x5F4430),
    .road = Hex(0xB0946A),
    .water = Hex(0x3F8FA6),
    .deck = Hex(0x93683F),
    .secondGround = Hex(0x7C7444),
    .secondFloor = Floor::litter,
    .speck = {Tuft, Hex(0x467C42)},
    .decorations = {{{Mushrooms, Hex(0xD8452F)}, {Fern, Hex(0x6FB257), 0.5f}}},
    .obstacle = {{Pine, Hex(0x2F7550)}, {Pine, Hex(0x3E8748)}},
    .obstacleVariant = {{Oak, Hex(0x3B8245)}, {Oak, Hex(0xC98A35)}},
    .mountain = {Peak, Hex(0x7F8C84)},
    .landmark = {ElderTree, Hex(0x3F9460)},
    .dwelling = {Cottage, Hex(0x6A7F3C)},
    .sky = {Hex(0x3F8C96), Hex(0xCFE6B4), Hex(0xFAF7C4), Hex(0xE4F2DA)},
};

// The only look in which both clusters are large. kLarge follows the two props in the cluster's
// own braces; one brace further in, it would be taken as part of a prop.
constexpr AreaLook kCity{
    .ground = Hex(0x9DB96C),
    .earth = Hex(0x7C7168),
    .road = Hex(0xCFC3AC),
    .water = Hex(0x559FCB),
    .deck = Hex(0xB5AC9E),
    .secondGround = Hex(0xBBB2A6),
    .secondFloor = Floor::paving,
    .speck = {Tuft, Hex(0x809F54)},
    .decorations = {{{Flowers, Hex(0xF28AB2)}, {Bush, Hex(0x5A9A4A), 0.45f}}},
    .obstacle = {{TownHouse, Hex(0xBF4F38)}, {TownHouse, Hex(0x4F72A6)}, kLarge},
    .obstacleVariant = {{Cottage, Hex(0x9A5A44)}, {Tower, Hex(0x4F72A6)}, kLarge},
    .mountain = {Rampart, Hex(0xABA59B)},
    .landmark = {Castle, Hex(0x3F66A8)},
    .dwelling = {TownHouse, Hex(0xD98A36)},
    .sky = {Hex(0x6C9CD8), Hex(0xFBE2C0), Hex(0xFFF0C8), Hex(0xFFF6EA)},
};

// openSea is set for this look and kIsland alone. It is the last field of AreaLook, so it has to
// stay the last initialiser.
constexpr AreaLook kCoast{
    .ground = Hex(0xE9D6A0),
    .earth = Hex(0xB08C5A),
    .road = Hex(0xC9A870),
    .water = Hex(0x3FA9CC),
    .deck = Hex(0xA98258),
    .secondGround = Hex(0xA9C274),
    .secondFloor = Floor::litter,
    .speck = {Ripple, Hex(0xD4BC80)},
    .decorations = {{{Starfish, Hex(0xEE7F52)}, {Pebbles, Hex(0xFFF4E4)}}},
    .obstacle = {{Boulder, Hex(0x959CA2)}, {Boulder, Hex(0xB0ADA2), 0.8f}},
    .obstacleVariant = {{Palm, Hex(0x5FA84E), 0.92f}, {Reeds, Hex(0x9DB560), 0.8f}},
    .mountain = {Mesa, Hex(0xC9C2B0)},
    .landmark = {Lighthouse, Hex(0xD2402F)},
    .dwelling = {Cottage, Hex(0x3F86B0)},
    .sky = {Hex(0x4FA8E6), Hex(0xE2F5F6), Hex(0xFFFBE0), Hex(0xFFFFFF)},
    .openSea = true,
};

// One kind of prop can fill two roles: Fern has 0.5 as a decoration and 1.05 in the obstacle
// variant. Each is a Prop of its own, so changing one leaves the other as it is.
constexpr AreaLook kIsland{
    .ground = Hex(0x6DBB62),
    .earth = Hex(0x54443F),
    .road = Hex(0xE2CB92),
    .water = Hex(0x2DB8BE),
    .deck = Hex(0xB98F55),
    .secondGround = Hex(0x776C6A),
    .secondFloor = Floor::cracked,
    .speck = {Tuft, Hex(0x4FA052)},
    .decorations = {{{Flowers, Hex(0xFF6F91)}, {Fern, Hex(0x3FA465), 0.5f}}},
    .obstacle = {{Palm, Hex(0x2F9C55), 0.92f}, {Palm, Hex(0x58B248), 0.92f}},
    .obstacleVariant = {{Fern, Hex(0x24905C), 1.05f}, {Boulder, Hex(0x5C5558)}},
    .mountain = {Volcano, Hex(0x66585A)},
    .landmark = {Idol, Hex(0x8D9484)},
    .dwelling = {StiltHut, Hex(0xDDB75C)},
    .sky = {Hex(0x3A9CCB), Hex(0xFCEBCC), Hex(0xFFF0C0), Hex(0xFFF0E0)},
    .openSea = true,
};

// afloat spells out Prop because a std::optional<Prop> can't be built from a bare braced list of
// the prop's parts.
constexpr AreaLook kSwamp{
    .ground = Hex(0x74854C),
    .earth = Hex(0x463B2C),
    .road = Hex(0x9A8A60),
    .water = Hex(0x43685A),
    .afloat = Prop{Floe, Hex(0x76A04A), 0.6f},
    .deck = Hex(0x7C6644),
    .secondGround = Hex(0x655B3E),
    .secondFloor = Floor::sheen,
    .speck = {Tuft, Hex(0x5A6C3C)},
    .decorations = {{{Mushrooms, Hex(0x9C62C4)}, {Reeds, Hex(0x879A4A), 0.42f}}},
    .obstacle = {{Willow, Hex(0x5C7F43)}, {DeadTree, Hex(0x5E4E3E)}},
    .obstacleVariant = {{Reeds, Hex(0x8A9E48)}, {Reeds, Hex(0x64873F)}},
    .mountain = {Peak, Hex(0x66705F)},
    .landmark = {Ruin, Hex(0x808A78)},
    .dwelling = {StiltHut, Hex(0x8A8348)},
    .sky = {Hex(0x3D5558), Hex(0xB5C08C), Hex(0xE8F0BC), Hex(0x8FA08A)},
};

// Shards fill three roles here, with 0.3 as a decoration, 0.9 in the obstacle variant and 2 as the
// landmark, each in its own colour.
constexpr AreaLook kNorth{
    .ground = Hex(0xE6EFF5),
    .earth = Hex(0x7F90A6),
    .road = Hex(0xC9BFB4),
    .water = Hex(0x3F7FB0),
    .afloat = Prop{Floe, Hex(0xE6F2FA)},
    .deck = Hex(0x94765A),
    .secondGround = Hex(0xB0DAEC),
    .secondFloor = Floor::sheen,
    .speck = {Ripple, Hex(0xC6D8E8)},
    .decorations = {{{Shards, Hex(0xA5DCF2), 0.3f}, {Pebbles, Hex(0x9AA6B4)}}},
    .obstacle = {{SnowyPine, Hex(0x35706A)}, {SnowyPine, Hex(0x437F6C)}},
    .obstacleVariant = {{Shards, Hex(0x9AD4F0), 0.9f}, {Boulder, Hex(0xA5B2C2)}},
    .mountain = {SnowyPeak, Hex(0x8496B2)},
    .landmark = {Shards, Hex(0x6FC6F5), 2},
    .dwelling = {Cottage, Hex(0xEAF3FA)},
    .sky = {Hex(0x4F74B4), Hex(0xE4E6F6), Hex(0xFFFFFF), Hex(0xF4F6FF)},
};

// Only the dunes are large; obstacleVariant keeps the default of false. The 1.1 belongs to the
// first dune, not to the cluster.
constexpr AreaLook kDesert{
    .ground = Hex(0xE5B96E),
    .earth = Hex(0xA8683C),
    .road = Hex(0xF2DAA4),
    .water = Hex(0x3FB0B4),
    .deck = Hex(0xA5774A),
    .secondGround = Hex(0xCC9460),
    .secondFloor = Floor::cracked,
    .speck = {Ripple, Hex(0xD0A058)},
    .decorations = {{{Ribs, Hex(0xF4EBD4)}, {Cactus, Hex(0x74A050), 0.36f}}},
    .obstacle = {{Dune, Hex(0xE0A552), 1.1f}, {Dune, Hex(0xEBB862)}, kLarge},
    .obstacleVariant = {{Cactus, Hex(0x5F9A4C)}, {Palisade, Hex(0x8E5E38)}},
    .mountain = {Mesa, Hex(0xC06E44)},
    .landmark = {HornedSkull, Hex(0xEFE3C6), 2},
    .dwelling = {Tent, Hex(0xA8432F)},
    .sky = {Hex(0xE08E54), Hex(0xFCE6AC), Hex(0xFFFBE0), Hex(0xFBD9A8)},
};

// Lava uses the same fields as water elsewhere: water holds its colour and afloat the crust on it.
// The two Flame props share a colour but are separate literals, so they stay alike only if both
// are changed.
constexpr AreaLook kHell{
    .ground = Hex(0x66454A),
    .earth = Hex(0x33222A),
    .road = Hex(0x94706A),
    .water = Hex(0xF2641E),
    .afloat = Prop{Floe, Hex(0x7A2C22), 1.2f},
    .deck = Hex(0x5F585F),
    .secondGround = Hex(0x6B6169),
    .secondFloor = Floor::cracked,
    .speck = {Crack, Hex(0xA8483A)},
    .decorations = {{{Skull, Hex(0xDCCDB4), 0.4f}, {Flame, Hex(0xEE7A2B), 0.42f}}},
    .obstacle = {{Shards, Hex(0x463A56)}, {Shards, Hex(0x8A2F3C)}},
    .obstacleVariant = {{DeadTree, Hex(0x382A30)}, {Flame, Hex(0xEE7A2B)}},
    .mountain = {Volcano, Hex(0x483840)},
    .landmark = {HellGate, Hex(0x54454F)},
    .dwelling = {Tent, Hex(0x54406A)},
    .sky = {Hex(0x240F1E), Hex(0xC8452A), Hex(0xFFB060), Hex(0x4A2028)},
};

}  // namespace

// The reference points into static storage and stays valid until the program ends, so callers
// needn't copy the look. The area's numeric value is the index: value 3 gives kCity, value 9 gives
// kHell.
const AreaLook& LookOf(MapLevel area) {
    // Swapping two entries still compiles and quietly gives two areas each other's look. Without
    // static, the returned reference would dangle.
    static constexpr std::array<AreaLook, kAreaCount> kLooks = {kVale,   kMeadows, kForest, kCity,   kCoast,
                                                                kIsland, kSwamp,   kNorth,  kDesert, kHell};
    // at() throws std::out_of_range for a value of kAreaCount or more instead of reading past the
    // table. A negative value becomes a huge size_t in the cast and is caught the same way.
    return kLooks.at(static_cast<size_t>(area));
}

}  // namespace emberlore::art
