#pragma once

// Square icons without a button behind them; they read on parchment and on dark wood.
namespace emberlore::icon_pictures {

// The side menu. The selected button is framed with ui_pictures::kHighlight.
inline constexpr char kMap[] = "Images/Icons/Map";
inline constexpr char kTasks[] = "Images/Icons/Tasks";
inline constexpr char kLeaderboards[] = "Images/Icons/Leaderboards";
inline constexpr char kQuests[] = "Images/Icons/Quests";
inline constexpr char kCharacter[] = "Images/Icons/Character";
inline constexpr char kInventory[] = "Images/Icons/Inventory";
inline constexpr char kSettings[] = "Images/Icons/Settings";

// The hero's display on the map.
inline constexpr char kGold[] = "Images/Icons/Gold";
inline constexpr char kPotion[] = "Images/Icons/Potion";
inline constexpr char kHeart[] = "Images/Icons/Heart";
inline constexpr char kRest[] = "Images/Icons/Rest";
inline constexpr char kOpenMap[] = "Images/Icons/OpenMap";
inline constexpr char kClosedMap[] = "Images/Icons/ClosedMap";

// Inline in rich text, as <sprite="HardModeIcon" index=0>: the difficulty, and the attributes that bonuses
// raise, drawn to read on a dark ground and on parchment alike.
inline constexpr char kHardModeInline[] = "Images/Inline/HardModeIcon_0";
inline constexpr char kCharismaInline[] = "Images/Inline/AttributeIcons_light_0";
inline constexpr char kLuckInline[] = "Images/Inline/AttributeIcons_light_1";
inline constexpr char kVitalityInline[] = "Images/Inline/AttributeIcons_light_2";
inline constexpr char kArmorInline[] = "Images/Inline/AttributeIcons_light_3";
inline constexpr char kAttackInline[] = "Images/Inline/AttributeIcons_light_4";
// The skins' modifiers besides armour: life and critical hits.
inline constexpr char kLifeInline[] = "Images/Inline/AttributeIcons_light_5";
inline constexpr char kCritInline[] = "Images/Inline/AttributeIcons_light_8";
// A locked skin's button, as <sprite="Lock" index=0>; the merchant's lock (merchant_pictures.cpp).
inline constexpr char kLockInline[] = "Images/Inline/Lock_0";

}  // namespace emberlore::icon_pictures
