#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/service.h"

namespace engine {
class Random;
}

namespace emberlore {

// A habit as a field cell holds it in task mode: what its lock shows and what a completion of it opens.
// The cell shares it with the habit list, so a habit deleted meanwhile stays valid until the map is rebuilt.
class MapHabit {
public:
    virtual ~MapHabit() = default;

    // The lock's label.
    virtual std::string DisplayName() const = 0;
    // The floating label shown when a completion opens the cell.
    virtual std::string GetName() const = 0;
    // The index of its task group: the list the task view opens on.
    virtual int GroupIndex() const = 0;
    // Completions not spent on the map yet.
    virtual int PointsToSpend() const = 0;
    virtual void SpendPoint() = 0;
    // The cells one spent completion opens, the cell itself counted.
    virtual int NumberOfFieldsToFree() const = 0;
};

using MapHabitPtr = std::shared_ptr<MapHabit>;

// What the map asks of the habits above it. The program puts in the habit controller's answers
// (src/app/services_hookup.cpp); a map built alone, as in its tests, carries no habits and fills no level
// bar.
struct MapHabits {
    // Once before the field cells draw their habits, whenever an area is set up in task mode.
    std::function<void()> setUpDifficultyList = [] {};
    // The habit of the next field cell, in cell order, drawn from the map's own random source. None leaves
    // the cell locked without a habit to open it.
    std::function<MapHabitPtr(engine::Random& pseudoRandom)> getRandomTask = [](engine::Random&) {
        return MapHabitPtr();
    };
    // After completions were spent on the map.
    std::function<void()> saveTasks = [] {};
    // The progress one player level needs in task mode; 0 leaves the level bar empty.
    std::function<int(int level)> neededProgress = [](int) { return 0; };
    // At the end of every map refresh, when the map may hand over to the task mode's introduction.
    std::function<void()> mapRefreshed = [] {};
};

inline MapHabits& Habits() {
    return engine::Service<MapHabits>();
}

}  // namespace emberlore
