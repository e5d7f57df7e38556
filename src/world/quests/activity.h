#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fwd.h"
#include "shared/content_translations.h"
#include "shared/enemy.h"

namespace emberlore {

class Quest;

// The type texts of the quest steps.
namespace ACTIVITY_TYPES {
inline constexpr char MONEY[] = "money";
inline constexpr char TEXT[] = "text";
inline constexpr char ACTION[] = "action";
inline constexpr char LOCATION[] = "location";
inline constexpr char REWARD[] = "reward";
inline constexpr char DECISION[] = "decision";
inline constexpr char FAIL[] = "fail";
// What a step without a type, or of a type no kind has, is read as.
inline constexpr char ENDING[] = "ending";
}  // namespace ACTIVITY_TYPES

class Activity;
using ActivityPtr = std::shared_ptr<Activity>;

// One step of a quest. The kind is chosen by the "type" member when the step is read.
class Activity {
public:
    virtual ~Activity() = default;

    // The step's line in the quest log.
    virtual std::string Display(int level) const = 0;
    // The step's weight in the quest's experience.
    virtual double GetExpFactor() const = 0;

    bool isType(std::string_view kind) const { return type == kind; }
    // The step as that kind, or null when it is another.
    template <class T>
    T* CastActivity() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* CastActivity() const {
        return dynamic_cast<const T*>(this);
    }

    // Picks the kind of a step object; null for an empty object, which holds no step.
    static ActivityPtr MakeForJson(const engine::json::Value& source);
    virtual void JsonMembers(engine::json::Members& members);

    std::string type;
    bool deactivated = false;  // on a branch that a decision excluded

protected:
    explicit Activity(std::string kind) : type(std::move(kind)) {}
    Activity(const Activity&) = default;
    Activity& operator=(const Activity&) = default;
};

// Reads the steps of the quest files: the "type" member picks the kind, any other text or none an ending
// step that keeps it. Writing needs no help: every kind writes its type.
namespace ActivityConverter {
ActivityPtr Read(const engine::json::Value& source);
}

// One line of a dialog step.
struct DialogPart {
    std::string message;  // German
    Translations<> translations;
    std::string speaker;  // "me", "narrator", "thoughts", or anyone else for the partner

    std::string translation() const { return ContentTranslations::English(translations); }
    void SetTranslation(std::string english) {
        ContentTranslations::SetEnglish(translations, std::move(english));
    }
    // Translated, with its gold at the level.
    std::string Message(int level) const;
    // "<b>speaker</b>: line".
    std::string Display(std::string_view partner, int level) const;
    void JsonMembers(engine::json::Members& members);
};

// One answer of a decision step.
struct Choice {
    int64_t id = 0;  // recorded in the quest's endings when picked
    bool isEnding = false;
    std::string text;  // German
    Translations<> translations;
    std::string jump = "-";  // "-" or the stage where the choice's branch starts

    std::string translation() const { return ContentTranslations::English(translations); }
    void SetTranslation(std::string english) {
        ContentTranslations::SetEnglish(translations, std::move(english));
    }
    std::string Text(int level) const;
    // The stage the branch starts at; the next one for "-", and for a text that names no stage.
    int GetJump(int actualStage) const;
    void JsonMembers(engine::json::Members& members);
};

class TextActivity final : public Activity {
public:
    TextActivity() : Activity(ACTIVITY_TYPES::TEXT) {}

    std::vector<DialogPart> dialog;
    std::string dialogPartner;  // German
    Translations<> translations;
    std::string partnerImage;  // only the file name without extension counts

    std::string translation() const { return ContentTranslations::English(translations); }
    void SetTranslation(std::string english) {
        ContentTranslations::SetEnglish(translations, std::move(english));
    }
    std::string DialogPartner() const;
    // The portrait's file name without folders and extension.
    std::string PartnerImageName() const;

    std::string Display(int level) const override;
    double GetExpFactor() const override { return 0.08 * static_cast<double>(dialog.size()); }
    void JsonMembers(engine::json::Members& members) override;
};

class DecisionActivity final : public Activity {
public:
    DecisionActivity() : Activity(ACTIVITY_TYPES::DECISION) {}

    std::vector<Choice> choices;
    std::string joint = "-";  // "-" or the stage where the branches join again
    int decision = -1;        // the picked choice, -1 while undecided

    // The stage the branches join at; the next one for "-", and for a text that names no stage.
    int GetJoint(int actualStage) const;
    // The picked choice, or null while undecided (or for an index that names none).
    const Choice* Decided() const;

    std::string Display(int level) const override;
    double GetExpFactor() const override { return 0.5; }
    void JsonMembers(engine::json::Members& members) override;
};

class MoneyActivity final : public Activity {
public:
    MoneyActivity() : Activity(ACTIVITY_TYPES::MONEY) {}

    int amount = 0;  // before scaling

    int AdjustedAmount(int level) const;
    std::string Display(int level) const override;
    double GetExpFactor() const override { return 2.0; }
    void JsonMembers(engine::json::Members& members) override;
};

// Defeat a number of one enemy of the area's list.
class ActionActivity final : public Activity {
public:
    ActionActivity() : Activity(ACTIVITY_TYPES::ACTION) {}

    // The current area's enemies, for their names; set when the quest controller wakes.
    static std::vector<Enemy>& enemyList();

    int enemyId = 0;
    int count = 0;
    int progression = 0;

    // Stores the new count, also a lower one; a rise is told to the player. True when the goal is reached.
    bool AddProgression(int newProgression, const Quest& quest);
    bool IsGoalReached() const { return progression >= count; }
    int Left() const { return count - progression; }
    bool HasEnemyId(int id) const { return enemyId == id; }

    std::string Display(int level) const override;
    double GetExpFactor() const override { return 3.0; }
    void JsonMembers(engine::json::Members& members) override;
};

// Visit cells, maybe beating an enemy there.
class LocationActivity final : public Activity {
public:
    LocationActivity() : Activity(ACTIVITY_TYPES::LOCATION) {}
    explicit LocationActivity(std::vector<int> cells) : LocationActivity() { tiles = std::move(cells); }

    std::vector<int> tiles;
    std::vector<int> visitedTiles;
    Enemy enemy = Enemy::NoEnemy();
    bool overwriteEnemy = false;  // the cells' own enemies count as defeated while the step is current

    bool HasEnemy() const;
    // A cell of the step counts as visited; any other cell is no part of it. True when the goal is reached.
    bool AddTile(int cellIndex, const Quest& quest);
    bool IsGoalReached() const { return VisitedCount() == static_cast<int>(tiles.size()); }
    bool IsVisited(int cellIndex) const;
    // Of the step's own cells.
    int VisitedCount() const;

    std::string Display(int level) const override;
    double GetExpFactor() const override;
    void JsonMembers(engine::json::Members& members) override;
};

// Hands out gold or an item.
class RewardActivity final : public Activity {
public:
    RewardActivity() : Activity(ACTIVITY_TYPES::REWARD) {}
    RewardActivity(std::string rarityText, std::string itemKind, int gold) : RewardActivity() {
        rarity = std::move(rarityText);
        kind = std::move(itemKind);
        amount = gold;
    }

    std::string rarity;  // the item rarity as a decimal integer
    std::string kind;    // "money", "weapon", "armor" or another item kind
    int amount = 0;      // gold before scaling, for "money"

    int AdjustedAmount(int level) const;
    // The rarity of the item; a text that is no rarity reads as 1, with a log line.
    int Rarity() const;

    std::string Display(int level) const override;
    double GetExpFactor() const override { return 0.5; }
    void JsonMembers(engine::json::Members& members) override;
};

// Ends the quest canceled when it comes up; steps of unknown types are read as this and keep their type.
class EndingActivity final : public Activity {
public:
    EndingActivity() : Activity(ACTIVITY_TYPES::ENDING) {}
    explicit EndingActivity(std::string kind) : Activity(std::move(kind)) {}

    std::string Display(int) const override { return {}; }
    double GetExpFactor() const override { return 0.0; }
};

}  // namespace emberlore
