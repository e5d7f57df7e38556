/*
 * Dresses one shared skeleton as many different characters and draws whichever is asked for. Each
 * constant row joins a palette to function pointers for the head, torso, back, shoulder, weapon
 * and shield pieces, along with limb covers and a build. FindFolk turns a skin into its row, while
 * two figures kept outside the table have accessors of their own. DrawFolk takes any such row,
 * places its pieces on the pens of their body parts, passes the limbs to DrawArms and DrawLegs,
 * and sets the opacity last. The rows are never modified, so all state that changes lives in the
 * Sketch.
 */
#include "art/figures/folk.h"

#include "art/figures/arms.h"
#include "art/figures/heads.h"

namespace emberlore::figure_art {
namespace {

using enum CombatSkin;

// These are pointers to Palette members, not colours. A limb set therefore names a slot, and
// Side::Tone looks the colour up in the figure's own palette when the limb is drawn, which lets
// one set serve many rows. DrawArms and DrawLegs also compare these pointers with each other: two
// different slots count as different covers even if a palette gives both the same colour.
constexpr Limbs::Cover kSkin = &Palette::skin, kHair = &Palette::hair, kCloth = &Palette::cloth,
                       kLegs = &Palette::legs, kMetal = &Palette::metal, kHide = &Palette::leather;

// The six covers are positional and share one type, so swapping two of them still compiles and
// merely dresses the wrong part. Sets that stop after the covers take the defaults of Limbs for
// the kind of feet and the girth.
constexpr Limbs kAdventuring{kCloth, kHide, kSkin, kLegs, kLegs, kHide};
constexpr Limbs kArmored{kLegs, kMetal, kMetal, kMetal, kLegs, kMetal};
// Differs from kSleeves in the hand alone, which takes the leather slot here and the skin slot
// there.
constexpr Limbs kGloved{kCloth, kCloth, kHide, kLegs, kLegs, kHide};
constexpr Limbs kSleeves{kCloth, kCloth, kSkin, kLegs, kLegs, kHide};
constexpr Limbs kShortSleeves{kCloth, kSkin, kSkin, kLegs, kLegs, kHide};
constexpr Limbs kBareArms{kSkin, kSkin, kSkin, kLegs, kLegs, kHide};
// The same as kBareArms but for the leather forearm. Because its cover then differs from the upper
// arm's, DrawArms passes false instead of true as the forearm's last argument.
constexpr Limbs kBracers{kSkin, kHide, kSkin, kLegs, kLegs, kHide};
constexpr Limbs kWild{kSkin, kHide, kSkin, kSkin, kSkin, kHide};
// The last two values are the kind of feet and the girth. Girth is multiplied by the build's bulk
// before use: with kSlim it becomes 0.9 * 0.88 = 0.792, so an upper arm tapers from 21 * 0.792,
// about 16.6, to 18 * 0.792, about 14.3.
constexpr Limbs kBarefoot{kCloth, kSkin, kSkin, kLegs, kSkin, kSkin, Extremity::Bare, 0.9f};
// Borrows the hair slot for the plumage, the same slot that torso::Feathers and back::FeatherWings
// fill with, so limbs, body and wings match in any palette. Claws reach the hands as well as the
// feet, since DrawArms passes the kind of feet on to Hand.
constexpr Limbs kTalons{kHair, kLegs, kLegs, kHair, kLegs, kLegs, Extremity::Claws, 0.75f};
constexpr Limbs kNaked = Unclad(Extremity::Bare, 1);
// A separate set from kNaked, though both are bare, because bones call for a much smaller number
// than flesh.
constexpr Limbs kBones = Unclad(Extremity::Bare, 0.5f);
constexpr Limbs kClawed = Unclad(Extremity::Claws, 1);
constexpr Limbs kScrawny = Unclad(Extremity::Claws, 0.7f);
// Extremity::None is the value on which DrawLegs returns before drawing anything. DrawArms has no
// such test, so a floating figure still gets arms and hands.
constexpr Limbs kFloating = Unclad(Extremity::None, 0.9f);

// Fields left out of a build keep the defaults in Folk::Build, here a head of normal size, no drop
// and full opacity.
constexpr Folk::Build kSlim{.bulk = 0.88f};
constexpr Folk::Build kStout{.bulk = 1.15f};
// The head shrinks while the body widens, which makes the figure look larger without moving any
// joint. The drop of 4 puts the head's centre at y 172 - 4 = 168.
constexpr Folk::Build kHulking{.bulk = 1.36f, .headSize = 0.92f, .headDrop = 4};
// Shortness comes from the head alone, as the skeleton is shared and the torso is not scaled in
// height. A drop of 24 moves the head's centre from {-4, 172} to {-4 - 8, 172 - 24} = {-12, 148},
// so it sits low over a torso widened by 1.3.
constexpr Folk::Build kDwarfish{.bulk = 1.3f, .headSize = 1.05f, .headDrop = 24};
constexpr Folk::Build kImpish{.bulk = 0.82f, .headSize = 1.05f, .headDrop = 20};
// With a drop of 18 the head's centre lands at {-10, 154}, lower and further forward than upright.
constexpr Folk::Build kStooped{.bulk = 1.05f, .headDrop = 18};
constexpr Folk::Build kSpectral{.opacity = 0.88f};

// Skin and colours; head; body, weapon, shield and build.
// clang-format off
constexpr Folk kFolk[] = {
    // The hero's own two looks.
    {banditPlayer, {.cloth = kTeal, .trim = kEmber, .legs = kUmber},
     {face::Hero, hair::Tousled},
     {torso::Adventurer, kAdventuring, shoulder::Pad, back::ShortCape}, weapon::Sword, shield::Buckler},
    {armorPlayer, {.cloth = kEmber, .trim = kGold, .legs = kNavy},
     {hat::Crest, face::Hero, hat::OpenHelm},
     {torso::Plate, kArmored, shoulder::Pauldron, back::Cape}, weapon::Longsword, shield::Emblazoned},

    // Knights and soldiers.
    {armor, {.cloth = kAzure, .trim = kIron},
     {hat::GreatHelm},
     {torso::Tabard, kArmored, shoulder::Pauldron}, weapon::Longsword, shield::Heater},
    {armorGold, {.cloth = kCrimson, .trim = kSnow, .metal = kGold, .glow = kFrost},
     {hat::Crest, hat::Visor},
     {torso::Plate, kArmored, shoulder::Pauldron, back::Cape}, weapon::Longsword, shield::Emblazoned},
    {rusted, {.cloth = kMoss, .trim = kIron, .metal = kRust, .glow = kSack},
     {hat::GreatHelm},
     {torso::Plate, kArmored, shoulder::Pauldron}, weapon::Longsword, shield::Planks},
    {darkFancy, {.cloth = kPlum, .trim = kGold, .legs = kRaven, .metal = kBlackIron, .glow = kArcane},
     {hat::Crest, hat::Visor},
     {torso::Plate, kArmored, shoulder::Pauldron, back::Cape}, weapon::Longsword, shield::Heater},
    {darkArmor, {.cloth = kWine, .trim = kIron, .legs = kRaven, .metal = kBlackIron, .glow = kBloodshot},
     {hat::DreadHelm},
     {torso::Plate, kArmored, shoulder::Spiked}, weapon::Mace, shield::Spiked, kStout},
    {vardyn, {.cloth = kTeal, .trim = kSnow, .legs = kNavy, .glow = kFrost},
     {hat::Visor, hat::Wings},
     {torso::Tabard, kArmored, shoulder::Pauldron, back::Cape}, weapon::Longsword, shield::Emblazoned},
    {greatVardyn, {.cloth = kAzure, .trim = kGold, .metal = kSnow, .glow = kFlame},
     {hat::Halo, hat::Visor, hat::Wings},
     {torso::Plate, kArmored, shoulder::Pauldron, back::Cape}, weapon::Runeblade, shield::Emblazoned, kStout},
    {robberKnight, {.hair = kRaven, .cloth = kSoot, .trim = kCrimson, .metal = kIron},
     {face::Stern, hair::Beard, mark::Eyepatch, hat::OpenHelm},
     {torso::Tabard, kArmored, shoulder::Pauldron, back::TornCape}, weapon::Mace, shield::Heater},
    {noble, {.hair = kBlond, .cloth = kPlum, .trim = kGold, .legs = kSnow, .glow = kCrimson},
     {hair::Long, face::Calm, hair::Fringe, hair::Moustache, hat::Crown},
     {torso::Coat, kGloved, shoulder::Pauldron, back::Cape}, weapon::Rapier},
    {guard, {.skin = kDusky, .hair = kRaven, .cloth = kCrimson, .trim = kMustard},
     {face::Calm, hair::Moustache, hat::Kettle},
     {torso::Tabard, kGloved, shoulder::Pauldron}, weapon::Halberd, shield::Heater},
    {nightwatch, {.hair = kAsh, .cloth = kNavy, .trim = kSteel, .legs = kSoot, .metal = kIron},
     {face::Stern, hair::Beard, hat::Kettle},
     {torso::Coat, kGloved, {}, back::Cape}, weapon::Spear, shield::Lantern},
    {mercenary, {.skin = kTan, .hair = kRaven, .cloth = kMustard, .trim = kWine, .legs = kWine},
     {face::Stern, hair::Stubble, mark::Scar, hat::Nasal},
     {torso::Mail, kGloved, shoulder::Pauldron}, weapon::Longsword, shield::Buckler},
    {deathKnight, {.cloth = kNavy, .trim = kBone, .legs = kRaven, .metal = kBlackIron, .glow = kFrost},
     {face::Skull, hat::Hood, hat::Crown},
     {torso::Plate, kArmored, shoulder::Spiked, back::TornCape}, weapon::Runeblade, shield::Spiked},
    {demonKnight, {.cloth = kRaven, .trim = kEmber, .legs = kRaven, .metal = kWine},
     {hat::GreatHorns, hat::DreadHelm},
     {torso::Plate, kArmored, shoulder::Spiked, back::TornCape}, weapon::Runeblade, {}, kStout},

    // Outlaws.
    {bandit, {.skin = kTan, .hair = kRaven, .cloth = kLeather, .trim = kCrimson},
     {face::Sly, hair::Tousled, mark::Kerchief},
     {torso::Jerkin, kShortSleeves}, weapon::Dagger},
    {banditBeard, {.hair = kRaven, .cloth = kMoss, .trim = kUmber},
     {face::Stern, hair::Beard, hat::Cap},
     {torso::Jerkin, kShortSleeves, shoulder::Pad}, weapon::Spear, {}, kStout},
    {banditWoman, {.hair = kGinger, .cloth = kSoot, .trim = kForest},
     {hair::Ponytail, face::Lady, hair::Fringe, hat::Headband},
     {torso::Jerkin, kShortSleeves, shoulder::Pad}, weapon::Sabre, {}, kSlim},
    {assassine, {.cloth = kRaven, .trim = kWine, .legs = kRaven, .leather = kSoot},
     {face::Sly, mark::Kerchief, hat::Hood},
     {torso::Jerkin, kGloved, {}, back::TornCape}, weapon::Dagger, {}, kSlim},
    {highwayman, {.cloth = kForest, .trim = kLinen},
     {face::Sly, hair::Moustache, mark::Domino, hat::Tricorn},
     {torso::Coat, kGloved, {}, back::Cape}, weapon::Rapier},
    {marauder, {.skin = kTan, .hair = kCrimson, .cloth = kSoot, .trim = kSnow, .metal = kIron},
     {face::Sly, mark::WarPaint, hair::Mohawk},
     {torso::Jerkin, kBracers, shoulder::Spiked}, weapon::Axe, shield::Planks},
    {thug, {.skin = kTan, .hair = kRaven, .cloth = kSack, .trim = kUmber, .legs = kSoot},
     {face::Stern, hair::Stubble, mark::Scar},
     {torso::Tunic, kBracers}, weapon::Club, {}, kHulking},
    {scavenger, {.skin = kTan, .cloth = kSack, .trim = kMoss, .metal = kRust},
     {face::Sly, mark::Kerchief, hat::Hood, hat::Goggles},
     {torso::Rags, kGloved, {}, back::Sack}, weapon::Cleaver},
    {pirate, {.skin = kTan, .hair = kRaven, .cloth = kAzure, .trim = kCrimson, .legs = kNavy},
     {face::Sly, hair::Stubble, mark::Eyepatch, hat::Bandana},
     {torso::Stripes, kBareArms}, weapon::Sabre},
    {pirateLeader, {.hair = kRaven, .cloth = kCrimson, .trim = kGold, .legs = kRaven},
     {face::Stern, hair::Beard, mark::Eyepatch, hat::Captain},
     {torso::Coat, kSleeves, shoulder::Pad}, weapon::Sabre, {}, kStout},

    // Villagers and hermits.
    {craftsman, {.skin = kDusky, .hair = kAsh, .cloth = kLinen, .trim = kAzure, .metal = kIron},
     {face::Calm, hair::Moustache, hat::Cap},
     {torso::Apron, kShortSleeves}, weapon::Hammer, {}, kStout},
    {woman, {.hair = kBlond, .cloth = kAzure, .trim = kLinen},
     {hair::Long, face::Lady, hair::Fringe},
     {torso::Dress, kShortSleeves}, weapon::Dagger, {}, kSlim},
    {hunter, {.cloth = kForest, .trim = kCrimson},
     {face::Calm, hair::Stubble, hat::Feathered},
     {torso::Jerkin, kAdventuring, {}, back::Quiver}, weapon::Bow},
    {fisherman, {.hair = kSnow, .cloth = kMustard, .trim = kNavy, .legs = kNavy},
     {face::Calm, hair::Beard, hat::Souwester},
     {torso::Tunic, kSleeves}, weapon::FishingRod},
    {dork, {.hair = kGinger, .cloth = kLime, .trim = kPink, .legs = kSack},
     {face::Goofy, hair::Bowl},
     {torso::Rags, kBarefoot}, weapon::Spoon, shield::PotLid, kSlim},
    {witch, {.skin = kLime, .hair = kAsh, .cloth = kPlum, .trim = kRaven},
     {hair::Long, face::Crone, hat::Pointed},
     {torso::Robe, kSleeves}, weapon::Broom, {}, kSlim},
    {druid, {.hair = kSnow, .cloth = kMoss, .trim = kLinen, .glow = kVenom},
     {face::Calm, hat::Hood, hair::LongBeard, hat::Antlers},
     {torso::Robe, kSleeves}, weapon::Staff},

    // The north and the wilds.
    {viking, {.hair = kBlond, .cloth = kAzure, .trim = kCrimson},
     {face::Stern, hair::Beard, hat::Horns, hat::Nasal},
     {torso::Furs, kBracers}, weapon::Axe, shield::Round},
    {vikingHunter, {.hair = kGinger, .cloth = kMoss, .trim = kSnow},
     {hair::Long, face::Stern, hair::Beard, hat::Nasal},
     {torso::Furs, kGloved, {}, back::Quiver}, weapon::Spear},
    {vikingLeader, {.hair = kSnow, .cloth = kCrimson, .trim = kNavy, .metal = kGold},
     {face::Stern, hair::LongBeard, hat::Nasal, hat::Wings},
     {torso::Mail, kBracers, shoulder::Fur, back::Cape}, weapon::GreatAxe, shield::Round, kStout},
    {vikingBerserk, {.hair = kGinger, .cloth = kUmber, .trim = kAzure},
     {face::Fierce, mark::WarPaint, hat::Pelt},
     {torso::Bare, kBracers, shoulder::Fur}, weapon::GreatAxe, {}, kStout},
    {barbarian, {.skin = kTan, .hair = kRaven, .cloth = kPelt, .trim = kCrimson},
     {hair::Long, face::Fierce, hair::Fringe, hat::Headband},
     {torso::Bare, kWild, shoulder::Fur}, weapon::Longsword, {}, kStout},
    {savage, {.hair = kChestnut, .cloth = kMoss, .trim = kAzure},
     {hair::Mane, face::Fierce, mark::WarPaint, hat::Antlers, hat::SkullCap},
     {torso::Bare, kNaked}, weapon::Spear, shield::Planks},
    {dwarf, {.hair = kGinger, .cloth = kForest, .trim = kLeather, .metal = kIron},
     {face::Stern, hair::LongBeard, hat::Nasal},
     {torso::Mail, kGloved, shoulder::Pauldron}, weapon::Axe, shield::Round, kDwarfish},
    {dwarfLeader, {.hair = kAsh, .cloth = kAzure, .trim = kGold, .glow = kFrost},
     {face::Stern, hair::LongBeard, hat::Nasal, hat::Crown},
     {torso::Plate, kArmored, shoulder::Pauldron, back::Cape}, weapon::Hammer, shield::Heater, kDwarfish},
    {giant, {.skin = kTan, .hair = kAsh, .cloth = kMoss},
     {hair::Mane, face::Stern, hair::Beard},
     {torso::Furs, kNaked}, weapon::Club, {}, kHulking},

    // Orcs and their kin.
    {ogre, {.skin = kSack, .hair = kUmber, .cloth = kUmber},
     {face::Ogre, hair::Wisps},
     {torso::Belly, kNaked}, weapon::Club, {}, kHulking},
    {ogreLeader, {.skin = kRust, .hair = kRaven, .cloth = kWine, .trim = kGold, .metal = kIron},
     {hat::Horns, face::Ogre, hair::Topknot},
     {torso::Belly, kWild, shoulder::Spiked}, weapon::Mace, {}, kHulking},
    {orcWorker, {.skin = kOrcGreen, .cloth = kSack, .trim = kUmber, .metal = kIron},
     {face::Orc, hat::Cap},
     {torso::Apron, kBareArms}, weapon::Pickaxe, {}, kStout},
    {orcWarrior, {.skin = kOrcGreen, .hair = kRaven, .cloth = kWine, .trim = kRust, .metal = kIron},
     {face::Orc, hair::Topknot},
     {torso::Bare, kBracers, shoulder::Pauldron}, weapon::Cleaver, shield::Planks, kStout},
    {orcLeader, {.skin = kForest, .hair = kRaven, .cloth = kCrimson, .trim = kBone, .metal = kBlackIron},
     {face::Orc, mark::WarPaint, hat::Horns, hat::Nasal},
     {torso::Plate, kBracers, shoulder::Spiked, back::TornCape}, weapon::GreatAxe, {}, kStout},
    {goblin, {.skin = kLime, .cloth = kLeather, .trim = kSack},
     {face::Goblin, hair::Wisps},
     {torso::Rags, kScrawny}, weapon::Dagger, {}, kImpish},

    // The dead.
    {undead, {.skin = kBone, .cloth = kUmber, .metal = kRust, .glow = kFrost},
     {face::Skull},
     {torso::Ribs, kBones}, weapon::Longsword, shield::Planks},
    {skeletonCloth, {.skin = kBone, .cloth = kPlum, .trim = kSoot, .metal = kIron, .glow = kVenom},
     {face::Skull, hat::Hood},
     {torso::Rags, kBones, {}, back::TornCape}, weapon::Scythe},
    {skeletonGiant, {.skin = kBone, .cloth = kWine, .trim = kRust, .metal = kIron, .glow = kBloodshot},
     {hat::Horns, face::Skull},
     {torso::Ribs, kBones, shoulder::Spiked}, weapon::GreatAxe, {}, kHulking},
    {undeadBeast, {.skin = kSoot, .hair = kSoot, .cloth = kRaven, .glow = kVenom},
     {muzzle::WolfSkull},
     {torso::Ribs, kClawed, {}, back::Tail}, {}, {}, kStooped},
    {zombie, {.skin = kRot, .cloth = kNavy, .trim = kSack},
     {face::Zombie, hair::Wisps},
     {torso::Rags, kBarefoot}, weapon::Cleaver},
    {zombieMini, {.skin = kRot, .cloth = kRust, .trim = kMoss},
     {face::Zombie},
     {torso::Rags, kScrawny}, weapon::BoneClub, {}, kImpish},
    {zombieKnight, {.skin = kRot, .cloth = kMoss, .trim = kRust, .metal = kIron, .glow = kVenom},
     {face::Zombie, hat::OpenHelm},
     {torso::Tabard, kArmored, shoulder::Pauldron, back::TornCape}, weapon::Longsword, shield::Heater},
    {zombieMage, {.skin = kRot, .cloth = kWine, .trim = kMustard, .glow = kVenom},
     {face::Zombie, hat::Hood},
     {torso::Robe, kSleeves}, weapon::SkullStaff},
    {abnormity, {.skin = kPink, .cloth = kSoot, .trim = kPlum, .metal = kRust, .glow = kVenom},
     {face::Cyclops},
     {torso::Belly, kClawed, {}, back::Tentacles}, weapon::Cleaver, {}, kHulking},
    {ghoul, {.skin = kAsh, .cloth = kUmber, .glow = kFlame},
     {face::Ghoul, hair::Wisps},
     {torso::Bare, kScrawny}, {}, {}, kStooped},
    {ghost, {.skin = kMist, .glow = kFrost},
     {face::Spirit},
     {torso::Shroud, kFloating}, weapon::Lantern, {}, kSpectral},
    {vampire,
     {.skin = kPallid, .hair = kRaven, .cloth = kRaven, .trim = kCrimson, .legs = kSoot, .glow = kBloodshot, .leather = kRaven},
     {face::Vampire, hair::Slick},
     {torso::Coat, kSleeves, {}, back::Collar}, {}, {}, kSlim},

    // Monsters that walk upright.
    {demon, {.skin = kCrimson, .cloth = kRaven, .trim = kWine, .legs = kRaven, .metal = kBlackIron},
     {hat::GreatHorns, face::Demon},
     {torso::Bare, kClawed, {}, back::BatWings}, weapon::Trident, {}, kStout},
    {harpy, {.hair = kPlum, .trim = kTeal, .legs = kMustard},
     {hair::Long, face::Sly, hair::Crest},
     {torso::Feathers, kTalons, {}, back::FeatherWings}, {}, {}, kSlim},
    {seaman, {.skin = kTeal, .hair = kEmber, .cloth = kForest, .trim = kMist, .metal = kGold},
     {muzzle::Fish},
     {torso::Belly, kClawed, {}, back::Tail}, weapon::Trident, {}, kStout},
    {dragonWarrior, {.skin = kAzure, .hair = kEmber, .cloth = kCrimson, .trim = kGold, .metal = kBlackIron},
     {muzzle::Dragon},
     {torso::Plate, kClawed, shoulder::Spiked, back::Tail}, weapon::Halberd, {}, kStout},
    {karateBunny, {.skin = kSnow, .hair = kAsh, .cloth = kLinen, .trim = kCrimson, .legs = kLinen},
     {muzzle::Bunny, hat::Headband},
     {torso::Gi, kBarefoot, {}, back::Scut}, weapon::Carrot},
};
// clang-format on

constexpr Vec2 kHeadCentre{-4, 172};
// Added to the right hand's joint in skeleton units. Build does not scale it, so a shield sits at
// the same distance from the hand on a slim figure and on a hulking one.
constexpr Vec2 kShieldFromHand{2, 6};

}  // namespace

// The vale's elder is nobody's skin: he is only seen in his portrait. A white long beard over a plain robe.
constexpr Folk kElder{noVariant, {.hair = kSnow, .cloth = kUmber, .trim = kLinen, .legs = kSack},
                      {hair::Long, face::Calm, hair::LongBeard},
                      {torso::Robe, kSleeves}, weapon::Staff, {}, kStooped};

// The row has static storage, so the reference stays valid for the whole run and the caller owns
// nothing. Its skin is noVariant, which no row of kFolk carries; the elder can therefore be
// reached through this function but not through FindFolk.
const Folk& Elder() {
    return kElder;
}

// The narrator is the elder on his best day: upright, in wine-red velvet with golden hems, staff in hand.
constexpr Folk kNarrator{noVariant, {.hair = kSnow, .cloth = kWine, .trim = kGold, .legs = kUmber},
                         {hair::Long, face::Calm, hair::LongBeard},
                         {torso::Robe, kSleeves}, weapon::Staff};

// Shares its head pieces, robe and staff with the elder, but is a separate row, so a change to one
// does not carry over to the other. It leaves out the build and so gets the default one: no stoop
// and a bulk of 1.
const Folk& Narrator() {
    return kNarrator;
}

// Searches the table from the top, so if two rows had the same skin the first would win and the
// second would never be seen. Callers must check for null before handing the result to DrawFolk,
// which takes a reference.
const Folk* FindFolk(CombatSkin skin) {
    // The projection &Folk::skin compares only that field, so Folk needs no equality operator.
    const auto* found = std::ranges::find(kFolk, skin, &Folk::skin);
    // The iterator of a plain array is a pointer, so it can be returned as it is. It points into
    // the constant table, stays valid for the whole run and must not be freed.
    return found == std::end(kFolk) ? nullptr : found;
}

// Draws through the joints of the given sketch, so those must already be in their intended places.
// Build enters in two ways: as a scale on the pieces placed here, and as the bulk passed on to the
// limb functions.
void DrawFolk(Sketch& sketch, const Folk& folk) {
    // Pieces draw in coordinates of their own. The origin says where their zero point goes, and
    // the scale sizes them about that point, so one shoulder piece can serve both shoulders.
    const auto place = [&](BodyPart part, Piece* piece, Vec2 origin, Vec2 scale = {1, 1}) {
        // The null test is what lets a row leave out a weapon, a shield, a cape or some head
        // slots. Without it the call would go through a null function pointer.
        if (piece) sketch[part].At(origin, scale, 0, [&] { piece(sketch[part], folk.palette); });
    };
    // The names bind to the fields of Build by position. All four are floats, so reordering the
    // struct without changing this line would compile and swap their meanings silently.
    const auto& [bulk, headSize, headDrop, opacity] = folk.build;

    // Lowering the head by headDrop also moves it a third as far towards negative x, the side away
    // from the hanging capes. The head thus comes forward as it sinks instead of dropping straight
    // into the neck.
    const Vec2 headCentre = kHeadCentre - Vec2{headDrop / 3, headDrop};
    // All head pieces go to the same pen at the same centre, so array order decides what covers
    // what. In {hair::Long, face::Calm, hair::LongBeard} the hair lies behind the face and the
    // beard over it. Unused slots of the five are null and are skipped.
    for (Piece* piece : folk.head) place(BodyPart::Head, piece, headCentre, {headSize, headSize});
    // Bulk widens the torso only. Its height stays as drawn, so the neck and waist still meet the
    // head and legs, whose joints do not move with the build.
    place(BodyPart::Torso, folk.body.torso, {}, {bulk, 1});
    // Back pieces ignore bulk, so a cape or tail keeps its size on every build and a wide torso
    // covers more of it.
    place(BodyPart::Back, folk.body.back, {});
    // The negative x scale mirrors the piece for this shoulder, and the factor 0.9 makes it a
    // little smaller than its partner. For kHulking the scale is {-1.224, 1.224} against {1.36,
    // 1.36} on the right.
    place(BodyPart::ShoulderL, folk.body.shoulders, sketch.Joint(Bone::ArmL) - Vec2{4, 0},
          {-0.9f * bulk, 0.9f * bulk});
    place(BodyPart::ShoulderR, folk.body.shoulders, sketch.Joint(Bone::ArmR), {bulk, bulk});
    // Follows the skeleton's own weapon joint rather than a hand joint, and keeps its size
    // whatever the bulk.
    place(BodyPart::Weapon, folk.weapon, sketch.Joint(Bone::Weapon));
    place(BodyPart::Shield, folk.shield, sketch.Joint(Bone::HandR) + kShieldFromHand);
    // Bulk goes in as a separate argument because limbs.girth holds only the thinness of the limb
    // set; the two are multiplied inside. A change to bulk therefore reaches the torso, shoulders,
    // arms and legs together.
    DrawArms(sketch, folk.body.limbs, folk.palette, bulk);
    DrawLegs(sketch, folk.body.limbs, folk.palette, bulk);
    // Assigns rather than multiplies, so it replaces whatever opacity a pen had, also on pens that
    // drew nothing for this figure. Builds that name no opacity set it to 1.
    for (Pen& pen : sketch.pens) pen.opacity = opacity;
}

}  // namespace emberlore::figure_art
