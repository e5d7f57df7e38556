#pragma once

#include "art/drawing.h"

// The things that tiles, markers and landscapes are put together from. Each stands at the origin, is sized
// for a map cell, and takes its main colour (leaves, roof, stone) from the caller.
namespace emberlore::art {

struct Prop {
    void (*draw)(Painter&, Color);
    Color color;
    float scale = 1.0f;
};

// A negative scale mirrors the prop.
inline void Place(Painter& p, const Prop& prop, Vec2 foot, float scale = 1.0f) {
    p.At(foot, Vec2{scale, std::abs(scale)} * prop.scale, 0, [&] { prop.draw(p, prop.color); });
}

// Plants.
void Oak(Painter& p, Color leaves);
void AppleTree(Painter& p, Color leaves);
void ElderTree(Painter& p, Color leaves);
void Poplar(Painter& p, Color leaves);
void Pine(Painter& p, Color needles);
void SnowyPine(Painter& p, Color needles);
void Palm(Painter& p, Color fronds);
void Willow(Painter& p, Color leaves);
void DeadTree(Painter& p, Color bark);
void Cactus(Painter& p, Color skin);
void Bush(Painter& p, Color leaves);
void Fern(Painter& p, Color leaves);
void Reeds(Painter& p, Color stems);
void Haystack(Painter& p, Color hay);
void Mushrooms(Painter& p, Color cap);
void Flowers(Painter& p, Color petals);
void Tuft(Painter& p, Color grass);

// Rock, sand, fire and bone.
void Boulder(Painter& p, Color stone);
void Pebbles(Painter& p, Color stone);
void Peak(Painter& p, Color rock);
void SnowyPeak(Painter& p, Color rock);
void Volcano(Painter& p, Color rock);
void Mesa(Painter& p, Color rock);
void Dune(Painter& p, Color sand);
void Shards(Painter& p, Color crystal);
void Ripple(Painter& p, Color line);
void Floe(Painter& p, Color top);
void Crack(Painter& p, Color line);
void Starfish(Painter& p, Color skin);
void Flame(Painter& p, Color fire);
void Campfire(Painter& p, Color fire);
void Skull(Painter& p, Color bone);
void HornedSkull(Painter& p, Color bone);
void Ribs(Painter& p, Color bone);

// What people built.
void Cottage(Painter& p, Color roof);
void TownHouse(Painter& p, Color roof);
void StiltHut(Painter& p, Color thatch);
void Tent(Painter& p, Color hide);
void Tower(Painter& p, Color roof);
void Rampart(Painter& p, Color stone);
void Palisade(Painter& p, Color wood);
void Castle(Painter& p, Color roof);
void Windmill(Painter& p, Color roof);
void Lighthouse(Painter& p, Color stripes);
void StoneCircle(Painter& p, Color stone);
void Idol(Painter& p, Color stone);
void Ruin(Painter& p, Color stone);
void HellGate(Painter& p, Color stone);
void Pennant(Painter& p, Color cloth);
void Lantern(Painter& p, Color light);

// Emblems, centred on the origin.
void Sword(Painter& p, Color blade);  // point up
void Coin(Painter& p, Color metal);

}  // namespace emberlore::art
