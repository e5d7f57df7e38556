#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/json/fwd.h"
#include "frame/id_object.h"
#include "world/map_habits.h"

namespace emberlore {

class CharController;

// A level reached, to be announced: a task group's (category is its name) or the player's (category "").
struct LevelUp {
    int level = 0;
    std::string category;

    bool operator==(const LevelUp&) const = default;
};

// What one completion announces: slot 0 is never filled, slot 1 is a task group's level, slot 2 the player's.
using LevelUps = std::array<std::optional<LevelUp>, 3>;

// One of the five task groups; each feeds the skill tree of its index.
class Taskgroup {
public:
    static constexpr int kCount = 5;

    // Levels once at most, keeping what is left over as progress; every even level puts a point into the
    // group's skill tree.
    void AddProgress(CharController* charController, LevelUps& levelUps, int newProgress);
    int NeededProgress() const;
    std::string Name() const;
    std::string Description() const;

    void JsonMembers(engine::json::Members& members);

    std::string name;
    int index = 0;
    std::string description;
    int level = 0;
    int progress = 0;
    int maxLevel = 60;
    std::string translationName;
    std::string translationDescription;
};

// One habit. Completing it raises it, its group and the player; its strength fades day by day.
class TaskItem final : public IdObject, public MapHabit {
public:
    static constexpr int kSmall = 0;
    static constexpr int kNormal = 1;
    static constexpr int kBig = 2;

    TaskItem() = default;
    explicit TaskItem(int listIndex) : list(listIndex) {}

    void AddProgress(Taskgroup& taskgroup, CharController* charController, LevelUps& levelUps);
    int NeededProgress() const;
    int LevelGain() const;
    // The player's progress in task mode: one level at most.
    void AddLevelProgress(LevelUps& levelUps, int newProgress);
    void IncreaseScore();
    // One day's weakening, multiplier times.
    void DecreaseScore(int multiplier);
    // The gold its strength earns in a day.
    int Gold() const;

    std::string GetName() const override;
    std::string DisplayName() const override { return GetName(); }
    // Into the field of the interface language; the other keeps its text.
    void SetName(std::string_view value);

    // MapHabit
    int GroupIndex() const override { return list; }
    int PointsToSpend() const override { return points; }
    void SpendPoint() override;
    int NumberOfFieldsToFree() const override;

    void JsonMembers(engine::json::Members& members);

    std::string name;
    std::string translation;
    int list = 0;
    int level = 0;
    int progress = 0;
    int points = 0;
    double score = 0.0;
    int counter = 0;
    int maxLevel = 60;
    int difficulty = kNormal;
};

}  // namespace emberlore
