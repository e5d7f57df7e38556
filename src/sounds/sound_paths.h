/*
 * Gives the code that registers a sound and the code that plays it one shared name. A path of a
 * single clip is complete, while RegisterVariants adds a number to a folder, so kQuestTargets
 * leads to Sounds/Map/QuestTarget/1 and on. Folders for music and ambience are put together at run
 * time from the name of a place. Register also seeds a clip's random choices from its path, so
 * renaming a path can change how the clip sounds.
 */
#pragma once

#include <string>
#include <string_view>

// Resource paths of the game's sounds.
namespace emberlore::sound_paths {

// Single clips, for engine::Sounds().Get.

inline constexpr std::string_view kButton = "Sounds/Interface/Button";
// These views point at string literals, so a copy of one stays valid for the whole run.
inline constexpr std::string_view kShortClick = "Sounds/Interface/ShortClick";
inline constexpr std::string_view kLongClick = "Sounds/Interface/LongClick";
inline constexpr std::string_view kToggle = "Sounds/Interface/Toggle";
inline constexpr std::string_view kSlider = "Sounds/Interface/Slider";
inline constexpr std::string_view kShowInfo = "Sounds/Interface/ShowInfo";
inline constexpr std::string_view kNextPage = "Sounds/Interface/NextPage";  // dialog lines, tutorial steps
inline constexpr std::string_view kProgressMessage = "Sounds/Interface/ProgressMessage";
inline constexpr std::string_view kEquip = "Sounds/Interface/Equip";
inline constexpr std::string_view kAddTask = "Sounds/Interface/AddTask";
inline constexpr std::string_view kFinishEdit = "Sounds/Interface/FinishEdit";
inline constexpr std::string_view kDelete = "Sounds/Interface/Delete";

inline constexpr std::string_view kPlayerArrive = "Sounds/Map/PlayerArrive";
inline constexpr std::string_view kStartCombat = "Sounds/Map/StartCombat";
inline constexpr std::string_view kStartHardCombat = "Sounds/Map/StartHardCombat";
inline constexpr std::string_view kStartEliteCombat = "Sounds/Map/StartEliteCombat";
inline constexpr std::string_view kOpenTaskMenu = "Sounds/Map/OpenTaskMenu";
inline constexpr std::string_view kOpenTaskLock = "Sounds/Map/OpenTaskLock";
inline constexpr std::string_view kMapOpen = "Sounds/Map/MapOpen";
inline constexpr std::string_view kMapClose = "Sounds/Map/MapClose";
inline constexpr std::string_view kFastTravel = "Sounds/Map/FastTravel";
inline constexpr std::string_view kFlee = "Sounds/Map/Flee";
inline constexpr std::string_view kBonfire = "Sounds/Map/Bonfire";  // made to be looped

inline constexpr std::string_view kMoney = "Sounds/Reward/Money";
inline constexpr std::string_view kItem = "Sounds/Reward/Item";
inline constexpr std::string_view kLevelUp = "Sounds/Reward/LevelUp";
inline constexpr std::string_view kPotion = "Sounds/Reward/Potion";

// Folders of variants, for engine::Sounds().GetAll.

inline constexpr std::string_view kQuestTargets = "Sounds/Map/QuestTarget";

// Numbers start at 1: three recipes registered as variants of kDie would be Sounds/Combat/Die/1 to
// 3, with no clip at the bare folder path.
inline constexpr std::string_view kDie = "Sounds/Combat/Die";
inline constexpr std::string_view kDamage = "Sounds/Combat/Damage";
inline constexpr std::string_view kAttack = "Sounds/Combat/Attack";
inline constexpr std::string_view kHeavyAttack = "Sounds/Combat/HeavyAttack";
inline constexpr std::string_view kCharge = "Sounds/Combat/Charge";
inline constexpr std::string_view kSwing = "Sounds/Combat/Swing";
inline constexpr std::string_view kHit = "Sounds/Combat/Hit";
inline constexpr std::string_view kBlock = "Sounds/Combat/Block";
inline constexpr std::string_view kDrinkPot = "Sounds/Combat/DrinkPot";
inline constexpr std::string_view kChangeState = "Sounds/Combat/ChangeState";
inline constexpr std::string_view kCounter = "Sounds/Combat/Counter";
inline constexpr std::string_view kStun = "Sounds/Combat/Stun";
inline constexpr std::string_view kDodge = "Sounds/Combat/Dodge";
inline constexpr std::string_view kRage = "Sounds/Combat/Rage";

// The places with playlists of their own are these two and the areas, by their resource names.
inline constexpr std::string_view kCombatPlace = "Combat";
// A bare name, not a path; MusicFolder turns it into Sounds/Music/Merchant.
inline constexpr std::string_view kMerchantPlace = "Merchant";

// Appends place as it stands, so both sides must spell it alike. The result owns its text, and a
// view of it must not outlive it.
inline std::string MusicFolder(std::string_view place) {
    return std::string("Sounds/Music/").append(place);
}

// Keeps a place's ambience apart from its music under the same name.
inline std::string AmbienceFolder(std::string_view place) {
    return std::string("Sounds/Ambience/").append(place);
}

}  // namespace emberlore::sound_paths
