#pragma once

// What the combat view shows besides the figures: the fighters' bars, the signs over their heads and beside
// their bars, the fight header and the too-fast warning.
namespace emberlore::combat_pictures {

// Sliced frames: a long bar with the fill inside its border.
inline constexpr char kLifeBarFrame[] = "Images/Combat/LifeBarFrame";
inline constexpr char kPowerBarFrame[] = "Images/Combat/PowerBarFrame";
inline constexpr char kBarFill[] = "Images/Combat/BarFill";
// The fill of a power bar that is full.
inline constexpr char kPowerBarHighlight[] = "Images/Combat/PowerBarHighlight";
// The frame around a fighter's portrait, open in the middle.
inline constexpr char kPortraitFrame[] = "Images/Combat/PortraitFrame";

// Over a fighter's head, centred on the origin.
inline constexpr char kBloodSign[] = "Images/Combat/Signs/Blood";
inline constexpr char kCritSign[] = "Images/Combat/Signs/Crit";
inline constexpr char kScratchSign[] = "Images/Combat/Signs/Scratch";
inline constexpr char kBlockSign[] = "Images/Combat/Signs/Block";
inline constexpr char kStunSign[] = "Images/Combat/Signs/Stun";
inline constexpr char kMissSign[] = "Images/Combat/Signs/Miss";
// A hit's stun, stagger or bleeding that an enemy shrugged off: its mark, struck through.
inline constexpr char kStunImmuneSign[] = "Images/Combat/Signs/StunImmune";
inline constexpr char kStaggeringImmuneSign[] = "Images/Combat/Signs/StaggeringImmune";
inline constexpr char kBleedingImmuneSign[] = "Images/Combat/Signs/BleedingImmune";

// The glow behind an enemy that prepares an attack no block stops; white at its heart, so that a tint
// colours it.
inline constexpr char kHighlightGlow[] = "Images/Combat/HighlightGlow";

// The lights beside a bar that show a running effect; drawn white, tinted black while off.
inline constexpr char kParrySign[] = "Images/Combat/Effects/Parry";
inline constexpr char kRageSign[] = "Images/Combat/Effects/Rage";
inline constexpr char kBleedingSign[] = "Images/Combat/Effects/Bleeding";
inline constexpr char kPoisonSign[] = "Images/Combat/Effects/Poison";

// The potions: the bottles (centred on the origin), the ring under the one the finger is on, the opened
// holder beside the hero and the well each potion of the bar sits in.
inline constexpr char kRedBottle[] = "Images/Combat/Potions/Red";
inline constexpr char kYellowBottle[] = "Images/Combat/Potions/Yellow";
inline constexpr char kPinkBottle[] = "Images/Combat/Potions/Pink";
inline constexpr char kPotionIndicator[] = "Images/Combat/Potions/Indicator";
inline constexpr char kPotionHolder[] = "Images/Combat/Potions/Holder";
inline constexpr char kPotionBar[] = "Images/Combat/Potions/Bar";
inline constexpr char kPotionSlot[] = "Images/Combat/Potions/Slot";

// The banner that opens a fight, and the plate of the too-fast warning.
inline constexpr char kFightHeader[] = "Images/Combat/FightHeader";
inline constexpr char kTooFastWarning[] = "Images/Combat/TooFast";

}  // namespace emberlore::combat_pictures
