/*
 * Keeps the difficulty record and turns its level into the bonuses for enemies, hero, items and
 * luck. Callers load their own copy and change it; Save writes that copy back and only then tells
 * the listeners. A won fight goes through AddProgress, which moves the furthest area on, checks
 * whether the win counts, and then either counts it or unlocks the next level.
 */
#include "hero/difficulty.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/core/saturate.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "hero/hero_hooks.h"

namespace emberlore {

namespace {

struct Events {
    engine::Signal<const Difficulty&> changed;
};

constexpr int kLuckCap = 20;
constexpr float kBasisPerLevel = 2.5f;
constexpr float kItemPerLevel = 2.5f;
constexpr float kEnemyLifePerLevel = 5.0f;
constexpr int kLevelsPerBand = 5;

constexpr std::array kBands{
    GameTexts::Difficulty::Normal,      GameTexts::Difficulty::Increased,  GameTexts::Difficulty::Advanced,
    GameTexts::Difficulty::Challenging, GameTexts::Difficulty::Hard,       GameTexts::Difficulty::VeryHard,
    GameTexts::Difficulty::Brutal,      GameTexts::Difficulty::Impossible,
};

// A stored level may be anything; one more than the largest stays the largest.
int OneMore(int value) {
    return value == INT_MAX ? value : value + 1;
}

}  // namespace

Difficulty Difficulty::GetDifficulty() {
    return LoadOrNew(Difficulty());
}

engine::Signal<const Difficulty&>& Difficulty::difficultyChanged() {
    return engine::Service<Events>().changed;
}

void Difficulty::Save() const {
    PreferenceRecord::Save(*this);
    difficultyChanged().Raise(*this);
}

void Difficulty::AddProgress() {
    // Has to come first: a win beyond the furthest area makes that area the furthest, so the same
    // win passes IsInMaxArea.
    SetMaxArea();
    if (!autoIncrement_ || !IsInMaxArea() || !HasMinLevelReached()) return;
    // With 9 of 10 wins stored, this one makes 10 and unlocks, so the full count itself is not
    // stored here.
    if (OneMore(progress_) >= GetNeededProgress()) {
        UnlockLevel();
    } else {
        UpdateProgress();
    }
}

void Difficulty::UnlockLevel() {
    progress_ = 0;
    level_ = OneMore(unlockedLevel_);
    unlockedLevel_ = level_;
    // Saved before the hook runs, so that a record loaded there already has the new level. The
    // flag set after the hook needs the second Save, so listeners hear of an unlock twice.
    Save();
    HeroServices().unlockedDifficulty(unlockedLevel_);
    showUnlock_ = true;
    Save();
}

void Difficulty::ResetProgress() {
    if (!autoIncrement_) return;
    progress_ = 0;
    Save();
}

void Difficulty::ChangeLevel(int newLevel) {
    if (newLevel < 0 || newLevel > unlockedLevel_) return;
    level_ = newLevel;
    // Stepping down from the highest level switches the automatic increase off, stepping back up
    // to it switches it on.
    autoIncrement_ = newLevel == unlockedLevel_;
    Save();
}

void Difficulty::SetAutoIncrement(bool value) {
    autoIncrement_ = value;
    if (value) level_ = unlockedLevel_;
    Save();
}

void Difficulty::SetUnlockLevel(int level) {
    level_ = unlockedLevel_ = level;
    autoIncrement_ = true;
    Save();
}

void Difficulty::SetMaxArea() {
    maxArea_ = std::max(maxArea_, prefs::kActualLevel.Get());
    Save();
}

void Difficulty::ResetMaxArea() {
    maxArea_ = 0;
    Save();
}

void Difficulty::SetShowUnlock(bool value) {
    showUnlock_ = value;
    Save();
}

void Difficulty::UpdateProgress() {
    progress_ = OneMore(progress_);
    Save();
}

bool Difficulty::IsInMaxArea() const {
    return prefs::kActualLevel.Get() >= maxArea_;
}

bool Difficulty::HasMinLevelReached() {
    return prefs::kPlayerLevel.Get() >= MIN_LEVEL;
}

int Difficulty::GetNeededProgress() const {
    if (unlockedLevel_ < 10) return 10;
    return unlockedLevel_ < 20 ? 15 : 20;
}

float Difficulty::GetRelativeProgress() const {
    // The needed count is at least 10, so this cannot divide by zero; 6 wins of 15 give 0.4.
    return static_cast<float>(progress_) / static_cast<float>(GetNeededProgress());
}

std::string Difficulty::GetDisplayLevel() const {
    // Rounding up keeps level 0 in a band of its own: 1 to 5 give index 1, 6 to 10 index 2, and
    // from 31 on the clamp holds the last, 7.
    const float band = std::ceil(static_cast<float>(level_) / static_cast<float>(kLevelsPerBand));
    const int index = std::clamp(engine::SaturateToInt(band), 0, static_cast<int>(kBands.size()) - 1);
    return kBands[static_cast<size_t>(index)].Value();
}

float Difficulty::GetEnemyAttackBonus() const {
    const double level = level_;
    // Rounded half to even, as the balance was made with.
    const double steps = std::nearbyint((40.0 * level + 100.0 * (std::pow(2.0, level / 12.0) - 1.0)) / 15.0);
    // Level 12 gives (480 + 100) / 15 = 38.67, so 39 steps and 390 percent.
    return static_cast<float>(10.0 * steps);
}

float Difficulty::GetEnemyLifeBonus() const {
    return kEnemyLifePerLevel * static_cast<float>(level_);
}

float Difficulty::GetBasisBonus() const {
    return kBasisPerLevel * static_cast<float>(level_);
}

int Difficulty::MultiplyBasis(int basisValue) const {
    return engine::SaturateToInt((GetBasisBonus() / 100.0f + 1.0f) * static_cast<float>(basisValue));
}

float Difficulty::GetItemBonus(int difficultyLevel) const {
    // An item made at level 10 gives 10 percent while the game is at level 4, and 25 percent from
    // level 10 on.
    return kItemPerLevel * static_cast<float>(std::min(difficultyLevel, level_));
}

int Difficulty::GetLuckBonus() const {
    return std::min(level_, kLuckCap);
}

void Difficulty::JsonMembers(engine::json::Members& members) {
    members("Level", level_);
    members("UnlockedLevel", unlockedLevel_);
    members("MaxArea", maxArea_);
    members("AutoIncrement", autoIncrement_);
    members("Progress", progress_);
    members("ShowUnlock", showUnlock_);
}

}  // namespace emberlore
