#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/json/fwd.h"
#include "frame/preference_record.h"

namespace emberlore {

// How hard the game is: enemies hit harder and live longer, the hero's basic values and the items' values
// rise, rare loot comes more often. With automatic increase, won fights in the furthest area unlock the next
// level. Read from the preferences on every use, never kept.
class Difficulty final : public PreferenceRecord {
public:
    static constexpr int MIN_LEVEL = 5;  // the hero's level from which fights count

    static Difficulty GetDifficulty();
    // Raised by every Save.
    static engine::Signal<const Difficulty&>& difficultyChanged();

    std::string_view Key() const override { return "difficulty"; }
    void Save() const;

    int Level() const { return level_; }
    int UnlockedLevel() const { return unlockedLevel_; }
    int MaxArea() const { return maxArea_; }
    bool AutoIncrement() const { return autoIncrement_; }
    int Progress() const { return progress_; }
    bool ShowUnlock() const { return showUnlock_; }

    // After each won fight.
    void AddProgress();
    void UnlockLevel();
    void ResetProgress();
    // Refuses a level outside 0 to UnlockedLevel.
    void ChangeLevel(int newLevel);
    void SetAutoIncrement(bool value);
    void SetUnlockLevel(int level);
    void SetMaxArea();
    void ResetMaxArea();
    void SetShowUnlock(bool value);
    // Without saving.
    void SetLevel(int level) { level_ = level; }
    void UpdateProgress();

    bool IsInMaxArea() const;
    static bool HasMinLevelReached();
    bool IsDisabled() const { return level_ == 0; }
    int GetNeededProgress() const;
    float GetRelativeProgress() const;
    // The name of the band the level is in.
    std::string GetDisplayLevel() const;

    // Percent.
    float GetEnemyAttackBonus() const;
    float GetEnemyLifeBonus() const;
    float GetBasisBonus() const;
    int MultiplyBasis(int basisValue) const;
    // An item keeps the level it was made at.
    float GetItemBonus(int difficultyLevel) const;
    int GetLuckBonus() const;

    void JsonMembers(engine::json::Members& members);

private:
    int level_ = 0;
    int unlockedLevel_ = 0;
    int maxArea_ = 0;
    bool autoIncrement_ = true;
    int progress_ = 0;
    bool showUnlock_ = false;
};

}  // namespace emberlore
