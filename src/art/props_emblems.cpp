/*
 * Paints a sword and a coin around the origin in a colour the caller picks, working from back to
 * front so that later shapes cover earlier ones.
 */
#include "art/props.h"

namespace emberlore::art {

void Sword(Painter& p, Color blade) {
    Inked(p, Path::Polygon({{-8, 30}, {-9, -52}, {0, -68}, {9, -52}, {8, 30}}), Lit(blade, 0.5f), 3);
    // This is the right half of the blade, split from the left at x = 0.
    p.Fill(Path::Polygon({{0, 30}, {0, -68}, {9, -52}, {8, 30}}), Shaded(blade, 0.12f));
    Rod(p, Path::Line({0, 34}, {0, 56}), palette::kWood, 8, 3);
    Rod(p, Path().MoveTo({-21, 28}).QuadTo({0, 37}, {21, 28}), palette::kGold, 8, 3);
    Form(p, Path::Circle({0, 60}, 7), palette::kGold, 3);
}

void Coin(Painter& p, Color metal) {
    Form(p, Path::Circle({}, 40), metal, 4);
    p.Shape(Path::Circle({}, 30), Color::Mix(metal, palette::kEmber, 0.45f), Shaded(metal, 0.35f), 2.5f);
    p.Fill(Tongue({0, 20}, 30, 42, 4), Lit(metal, 0.55f));
}

}  // namespace emberlore::art
