/*
 * Composes a picture for each talent key from a few small shapes and registers it, with a separate
 * seal for the unlocked mark. Most shape functions take a place and many a scale, so the entries
 * of kEmblems can combine them; what an entry paints later lies on top. RegisterTalentPictures
 * walks the table and puts the same medallion under each emblem, so a new talent needs just one
 * more row.
 */
#include "art/talent_pictures.h"

#include <utility>

#include "art/pictures.h"
#include "art/props.h"

// A talent's emblem is drawn around the origin in light tones: the view tints it learned or locked.
namespace emberlore::art {
namespace {

// The medallion's radius of 72 plus half its outline comes to about 74, so it fits in these 80
// units each way. Emblems should stay within the disc.
constexpr Rect kBounds{-80, -80, 160, 160};
constexpr float kBold = 4.5f;
constexpr Color kLight = palette::kBone;

Color Pale() {
    return Lit(palette::kSteel, 0.35f);
}

void Medallion(Painter& p) {
    Form(p, Path::Circle({}, 72), Pale(), kBold);
    Inked(p, Path::Circle({}, 60), Shaded(Pale(), 0.12f), 2.5f);
}

// The place is the middle of the whole weapon, and at 0 degrees the point is up. With length 100
// the tip is at -50, the guard at 17.5 and the end of the grip at 50; the widths do not change
// with the length.
void Blade(Painter& p, Vec2 at, float degrees, float length = 100) {
    p.At(at, {1, 1}, degrees, [&] {
        const float half = length / 2;
        Form(p, Path::Polygon({{-7, half * 0.35f}, {0, -half}, {7, half * 0.35f}}), kLight, 3.5f);
        Rod(p, Path::Line({-18, half * 0.35f}, {18, half * 0.35f}), palette::kGold, 7, 3);
        Rod(p, Path::Line({0, half * 0.35f}, {0, half}), palette::kWood, 8, 3);
    });
}

void Slashes(Painter& p, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row for odd and even counts alike: three strokes sit at -24, 0 and 24, four
        // at -36, -12, 12 and 36.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 24;
        Rod(p, Path().MoveTo({x - 14, 34}).QuadTo({x - 4, 0}, {x + 14, -36}), kLight, 9, 3);
    }
}

void ArrowUp(Painter& p, Vec2 at) {
    p.At(at, [&] {
        Form(p, Path::Polygon({{-26, 0}, {0, -30}, {26, 0}, {10, 0}, {10, 28}, {-10, 28}, {-10, 0}}), kLight,
             3.5f);
    });
}

void Flame(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p, Tongue({0, 40}, 62, 92, 8), kLight, kBold);
        // The inner tongue shares the foot of the outer one and bends the other way; it has to
        // come second or the outer one would hide it.
        Form(p, Tongue({0, 40}, 28, 46, -4), Shaded(kLight, 0.2f), 3);
    });
}

void Chevrons(Painter& p) {
    for (const float x : {-24.0f, 6.0f})
        Rod(p, Path::Polyline({{x, -32}, {x + 26, 0}, {x, 32}}), kLight, 13, 3.5f);
}

void Bolt(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p, Path::Polygon({{8, -50}, {-26, 6}, {-2, 6}, {-10, 50}, {26, -8}, {2, -8}}), kLight, 3.5f);
    });
}

void Bottle(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p, Path::Circle({0, 14}, 30), kLight, kBold);
        Form(p, Path::Rectangle({-10, -36, 20, 28}, 3), kLight, 3.5f);
        Form(p, Path::Rectangle({-13, -46, 26, 11}, 3), palette::kWood, 3);
        // The drink follows the body's own circle from 8 to 172 degrees by way of its lowest
        // point, so it ends flush with the glass. It is painted after the body, which would
        // otherwise cover it.
        Inked(p, Path().MoveTo({-26, 18}).QuadTo({0, 8}, {26, 18}).Arc({0, 14}, {30, 30}, 8, 172).Close(),
              Shaded(kLight, 0.25f), 2);
    });
}

void Drop(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p,
             Path()
                 .MoveTo({0, -44})
                 .CubicTo({22, -8}, {30, 8}, {30, 18})
                 .Arc({0, 18}, {30, 30}, 0, 180)
                 .Close(),
             kLight, kBold);
    });
}

void Swirl(Painter& p) {
    Rod(p,
        Path().MoveTo({-40, 10}).CubicTo({-40, -46}, {40, -46}, {40, 0}).CubicTo({40, 30}, {0, 34}, {-6, 8}),
        kLight, 11, 3.5f);
    // The head of the whirl, laid over the end of the line at {-6, 8}.
    Form(p, Path::Polygon({{-22, 16}, {-2, -6}, {6, 22}}), kLight, 3);
}

void CritStar(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] { Form(p, Star({}, 50, 20, 5), kLight, kBold); });
}

void Shield(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p,
             Path()
                 .MoveTo({-40, -40})
                 .LineTo({40, -40})
                 .CubicTo({40, 10}, {20, 34}, {0, 48})
                 .CubicTo({-20, 34}, {-40, 10}, {-40, -40})
                 .Close(),
             kLight, kBold);
        // The middle rib is a darker tone of the same colour, so it still shows once the picture
        // is tinted.
        Rod(p, Path::Line({0, -32}, {0, 36}), Shaded(kLight, 0.2f), 8, 2.5f);
    });
}

void Pommel(Painter& p) {
    Rod(p, Path::Line({-30, 30}, {14, -14}), palette::kWood, 14, 3.5f);
    Rod(p, Path::Line({6, -34}, {34, -6}), palette::kGold, 9, 3);
    // Painted last, so the knob covers the lower end of the grip at {-30, 30}.
    Form(p, Path::Circle({-34, 34}, 17), kLight, kBold);
}

void Heart(Painter& p, Vec2 at, float scale = 1) {
    p.At(at, scale, [&] {
        Form(p,
             Path()
                 .MoveTo({0, 40})
                 .CubicTo({-60, 0}, {-36, -50}, {0, -20})
                 .CubicTo({36, -50}, {60, 0}, {0, 40})
                 .Close(),
             kLight, kBold);
    });
}

void Book(Painter& p) {
    Form(p, Path::Polygon({{-46, -30}, {0, -22}, {46, -30}, {46, 34}, {0, 42}, {-46, 34}}), kLight, kBold);
    Rod(p, Path::Line({0, -22}, {0, 42}), Shaded(kLight, 0.25f), 5, 2);
    for (const float y : {-8.0f, 8.0f, 24.0f}) {
        // The lines drop by 4 towards the spine, close to the slope of the page edges, which fall
        // 8 over 46.
        p.Stroke(Path::Line({-36, y - 12}, {-10, y - 8}), palette::kFadedInk, 3);
        p.Stroke(Path::Line({10, y - 8}, {36, y - 12}), palette::kFadedInk, 3);
    }
}

void Wall(Painter& p) {
    for (int row = 0; row < 3; ++row) {
        const float y = -34 + static_cast<float>(row) * 24;
        // Odd rows move by 17, half the pitch of 34, so the joints do not line up. Both kinds of
        // row get three bricks: from -50 to 50, and from -33 to 67, whose far corner is about 68
        // from the centre and so still inside the medallion.
        const float shift = row % 2 == 0 ? 0.0f : 17.0f;
        for (float x = -50 + shift; x < 40; x += 34) Form(p, Path::Rectangle({x, y, 32, 22}, 3), kLight, 3);
    }
}

void Crossed(Painter& p) {
    // Both blades turn about the origin by opposite angles, so they cross on the middle line.
    Blade(p, {}, -40, 96);
    Blade(p, {}, 40, 96);
}

using Emblem = void (*)(Painter&);

// Keys in the order of the trees: attack, power, precision, defence, life.
constexpr std::pair<const char*, Emblem> kEmblems[] = {
    {"fastAttack", [](Painter& p) { Blade(p, {}, 35, 110); }},
    {"improvedThirdStrike", [](Painter& p) { Slashes(p, 3); }},
    {"jumpStrike",
     [](Painter& p) {
         Blade(p, {14, 10}, 0, 90);
         ArrowUp(p, {-24, -4});
     }},
    {"damageBuff",
     [](Painter& p) {
         Flame(p, {0, -4});
     }},
    {"charge", Chevrons},
    {"rage",
     [](Painter& p) {
         Flame(p, {-18, 2}, 0.75f);
         Flame(p, {20, -6}, 0.85f);
     }},
    {"powerRecovery", [](Painter& p) { Bolt(p, {}); }},
    {"stabAttack", [](Painter& p) { Blade(p, {}, 90, 116); }},
    {"powerPotion",
     [](Painter& p) {
         // The bolt comes second and at half size, so it lies over the bottle's right shoulder and
         // leaves the body readable.
         Bottle(p, {-4, 2});
         Bolt(p, {26, -22}, 0.5f);
     }},
    {"powerConservation",
     [](Painter& p) {
         Shield(p, {}, 0.9f);
         Bolt(p, {0, 0}, 0.55f);
     }},
    {"stabAttack2",
     [](Painter& p) {
         // At 90 degrees the blades lie flat; 34 units between them keep the two guards, each 36
         // long, nearly end to end.
         Blade(p, {0, -16}, 90, 100);
         Blade(p, {0, 18}, 90, 100);
     }},
    {"powerOverflow",
     [](Painter& p) {
         Bolt(p, {-16, 4}, 0.8f);
         Bolt(p, {20, -4}, 0.8f);
     }},
    {"improvedCriticalHits", [](Painter& p) { CritStar(p, {}); }},
    {"improvedBleeding1",
     [](Painter& p) {
         Drop(p, {0, -4});
     }},
    {"whirlAttack", Swirl},
    {"relentlessStrikes", [](Painter& p) { Slashes(p, 4); }},
    {"improvedBleeding2",
     [](Painter& p) {
         Drop(p, {-20, 4}, 0.75f);
         Drop(p, {22, -6}, 0.75f);
     }},
    {"improvedPowerAttack",
     [](Painter& p) {
         CritStar(p, {0, 0}, 0.9f);
         Bolt(p, {0, 2}, 0.5f);
     }},
    {"synchronizedBlock", [](Painter& p) { Shield(p, {}); }},
    {"pommelStrike", Pommel},
    {"counterAttacks", Crossed},
    {"synchronizedBlock2",
     [](Painter& p) {
         // At 0.4 the star's points reach 20 units from its centre, so it fits well inside the
         // shield it is painted on.
         Shield(p, {});
         CritStar(p, {0, -6}, 0.4f);
     }},
    {"sailtoStrike",
     [](Painter& p) {
         Shield(p, {-12, 6}, 0.75f);
         ArrowUp(p, {26, -16});
     }},
    {"barricade", Wall},
    {"drinkPot", [](Painter& p) { Bottle(p, {}); }},
    {"healingStrikes",
     [](Painter& p) {
         Heart(p, {-8, 8}, 0.8f);
         Blade(p, {16, -4}, 35, 90);
     }},
    {"fastLearning", Book},
    {"attackDefence",
     [](Painter& p) {
         Shield(p, {}, 0.85f);
         Blade(p, {}, 0, 100);
     }},
    {"berserkPotion",
     [](Painter& p) {
         Bottle(p, {-4, 2});
         Flame(p, {28, -26}, 0.4f);
     }},
    {"masterOfPotions",
     [](Painter& p) {
         Bottle(p, {-20, 6}, 0.75f);
         Bottle(p, {22, -4}, 0.75f);
     }},
};

// Stands alone without the medallion, and is gold where the talents' discs are pale.
void Seal(Painter& p) {
    Form(p, Path::Circle({}, 66), palette::kGold, kBold);
    Inked(p, Path::Circle({}, 50), Shaded(palette::kGold, 0.15f), 3);
    Rod(p, Path::Polyline({{-28, 2}, {-8, 24}, {30, -22}}), palette::kCream, 14, 4);
}

}  // namespace

void RegisterTalentPictures() {
    for (const auto& [key, emblem] : kEmblems) {
        // The key becomes the path through TalentPath, so it has to match the key that a view asks
        // with. The painter copies the function pointer and does not depend on the loop variable;
        // the medallion goes first because it would cover the emblem.
        engine::Pictures().Register(talent_pictures::TalentPath(key), Framed(kBounds, [emblem](Painter& p) {
                                        Medallion(p);
                                        emblem(p);
                                    }));
    }
    engine::Pictures().Register(talent_pictures::kUnlocked, Framed(kBounds, Seal));
}

}  // namespace emberlore::art
