/*
 * Works out what a completed habit earns and how its strength fades. TaskItem::AddProgress is the
 * entry point: it counts the completion and raises the score, and only when the habit gains a
 * level does it pass progress on to its Taskgroup and to the player. Both report a level reached
 * through the shared LevelUps. The player's level, progress and life are written to preferences
 * here, while habits and groups change only in memory and rely on TaskController to save them.
 */
#include "habits/task_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/saturate.h"
#include "engine/json/json.h"
#include "frame/constants.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "habits/task_controller.h"
#include "hero/char_controller.h"
#include "shared/language_settings.h"

namespace emberlore {

namespace {

constexpr double kMaxScore = 100.0;
constexpr double kScorePerCompletion = 10.0;
constexpr double kScoreThatPays = 30.0;
constexpr float kLifePerCompletion = 0.5f;

int Plus(int value, int more) {
    // A double holds any sum of two ints exactly, so the result is clamped at the int limits
    // instead of overflowing.
    return engine::SaturateToInt(static_cast<double>(value) + more);
}

int Trunc(double value) {
    return engine::SaturateToInt(value);
}

bool InGerman() {
    return LanguageSettings::Current().Code == LanguageSettings::German;
}

}  // namespace

// --- task groups ---

int Taskgroup::NeededProgress() const {
    if (level < 10) return 1;
    if (level < 20) return 2;
    if (level < 30) return 3;
    if (level < 45) return 4;
    return 5;
}

void Taskgroup::AddProgress(CharController* charController, LevelUps& levelUps, int newProgress) {
    const int sum = Plus(progress, newProgress);
    const int needed = NeededProgress();
    if (sum < needed) {
        progress = sum;
        return;
    }
    level = Plus(level, 1);
    // From level 9 with progress 0, a gain of 3 needs 1: the level becomes 10 and 2 stays as
    // progress. Level 10 also needs 2, but that level-up waits for the next gain.
    progress = sum - needed;
    levelUps[1] = LevelUp{level, Name()};
    // Without a CharController the group still levels, but no point is given.
    if (level % 2 == 0 && charController) charController->AddSkillPoint(index);
}

std::string Taskgroup::Name() const {
    return Utility::GetTranslation(name, translationName);
}

std::string Taskgroup::Description() const {
    return Utility::GetTranslation(description, translationDescription);
}

void Taskgroup::JsonMembers(engine::json::Members& members) {
    // These strings are the keys in the JSON, so renaming one cuts off the values already stored
    // under it.
    members("name", name);
    members("index", index);
    members("description", description);
    members("level", level);
    members("progress", progress);
    members("maxLevel", maxLevel);
    members("translationName", translationName);
    members("translationDescription", translationDescription);
}

// --- habits ---

void TaskItem::AddProgress(Taskgroup& taskgroup, CharController* charController, LevelUps& levelUps) {
    counter = Plus(counter, 1);
    points = Plus(points, 1);
    IncreaseScore();
    if (Plus(progress, 1) < NeededProgress()) {
        progress = Plus(progress, 1);
    } else {
        progress = 0;
        level = Plus(level, LevelGain());
        // The gain is read again after the level rose. A big habit at level 18 rises by 3 to 21,
        // and its group and the player then get 2.
        const int gain = LevelGain();
        taskgroup.AddProgress(charController, levelUps, gain);
        AddLevelProgress(levelUps, gain);
    }
    // Two completions fill an empty life, as it is capped at 1.
    prefs::kPlayerLife.Set(std::min(prefs::kPlayerLife.Get() + kLifePerCompletion, 1.0f));
}

int TaskItem::NeededProgress() const {
    int needed = 1;
    switch (difficulty) {
        case kSmall: needed = Trunc(level / 12.0) + 2; break;
        case kNormal: needed = Trunc(level / 22.0) + 1; break;
        // Below level 74 a big habit needs a single completion, and the maximum keeps low levels
        // from giving 0 or less; level 74 gives 24 / 12 = 2.
        case kBig: needed = std::max(1, Trunc((level - 50.0) / 12.0)); break;
        default: break;
    }
    return std::min(needed, 10);
}

int TaskItem::LevelGain() const {
    if (difficulty != kBig) return 1;
    if (level < 20) return 3;
    return level < 40 ? 2 : 1;
}

void TaskItem::AddLevelProgress(LevelUps& levelUps, int newProgress) {
    const int playerLevel = prefs::kPlayerLevel.Get();
    // The need is that of the level being left. At level 0 with progress 3, a gain of 3 makes 6
    // against 4, so level 1 starts with 2.
    const int needed = TaskController::NeededProgress(playerLevel);
    const int sum = Plus(prefs::kPlayerProgress.Get(), newProgress);
    if (sum < needed) {
        prefs::kPlayerProgress.Set(sum);
        return;
    }
    prefs::kPlayerProgress.Set(sum - needed);
    prefs::kPlayerLevel.Set(Plus(playerLevel, 1));
    levelUps[2] = LevelUp{prefs::kPlayerLevel.Get(), ""};
}

void TaskItem::IncreaseScore() {
    score = std::min(score + kScorePerCompletion, kMaxScore);
}

void TaskItem::DecreaseScore(int multiplier) {
    const float size = static_cast<float>(difficulty) + 1.0f;
    // The divisor is 10, 40 or 90 for small, normal and big, so a score of 90 loses 9, 2.25 or 1
    // on the first day. Small habits fade fastest.
    const float divisor = size * size * 10.0f;
    // A size of -1 would divide by 0; it does not weaken at all.
    if (divisor == 0.0f) return;
    for (int day = 0; day < multiplier; ++day) {
        // Each day takes its share of what the day before left, so the loss shrinks over time.
        double next = score - score / static_cast<double>(divisor);
        if (next < 0.0) next = 0.0;
        // A score at 0, or so small that a day takes nothing off, stays: a clock years off costs no time.
        if (next == score) break;
        score = next;
    }
}

int TaskItem::Gold() const {
    // Written as a negation so that a score that is not a number earns nothing either.
    if (!(score >= kScoreThatPays)) return 0;
    // Only full tens count: a score of 47 enters the scaling as 4.
    return Constants::GetScaledGold(std::trunc(score / 10.0), prefs::kPlayerLevel.Get());
}

std::string TaskItem::GetName() const {
    return Utility::GetTranslation(name, translation);
}

void TaskItem::SetName(std::string_view value) {
    (InGerman() ? name : translation) = std::string(value);
}

void TaskItem::SpendPoint() {
    points = Plus(points, -1);
}

int TaskItem::NumberOfFieldsToFree() const {
    switch (difficulty) {
        case kSmall:
        case kNormal:
        // Small, normal and big free 1, 3 and 5 fields.
        case kBig: return difficulty * 2 + 1;
        default: return 1;
    }
}

void TaskItem::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("name", name);
    members("translation", translation);
    members("list", list);
    members("level", level);
    members("progress", progress);
    members("points", points);
    members("score", score);
    members("counter", counter);
    members("maxLevel", maxLevel);
    members("difficulty", difficulty);
}

}  // namespace emberlore
