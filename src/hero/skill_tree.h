#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/json/fwd.h"
#include "shared/content_translations.h"

namespace emberlore {

struct SubTreeTranslation {
    std::string name;
    std::string description;

    void JsonMembers(engine::json::Members& members);
};

// One of the five trees: its points raise one value, and every five of them unlock the next talent.
class SubTree {
public:
    static constexpr int SmallTreeMax = 30;
    static constexpr int BigTreeMax = 50;  // task mode's habits keep raising a tree past its last talent

    static bool IsBigTree();
    static int MaxPoints();

    std::string Name() const;
    std::string Description() const;
    std::string translation() const;
    void SetTranslation(std::string english);

    std::string name;  // German
    std::string description;
    int index = 0;
    Translations<SubTreeTranslation> translations;

    void JsonMembers(engine::json::Members& members);
};

struct TalentTranslation {
    std::string name;
    std::string description;
    std::string command;

    void JsonMembers(engine::json::Members& members);
};

// A move, a rule of the fight or a bonus; the sixth step of its tree is the last.
class Talent {
public:
    std::string Name() const;
    std::string Description() const;
    // How the move is made; empty for a talent that is no move.
    std::string Command() const;
    std::string translation() const;
    void SetTranslation(std::string english);

    int GetTreeIndex() const;
    // Whether skilledPoints in its tree reach its step.
    bool IsSkilled(int skilledPoints) const;

    Translations<TalentTranslation> translations;
    std::string name;  // German
    std::string description;
    std::string command;
    int index = 0;

    void JsonMembers(engine::json::Members& members);
};

// The content of the trees; read only.
class Skilltree {
public:
    static constexpr int Steps = 5;
    static constexpr int TalentsPerTree = 6;
    static constexpr int TreeCount = 5;

    // In the order of the file; null when none has the index.
    const SubTree* GetTreeByIndex(int treeIndex) const;
    std::pair<std::string, const Talent*> GetTalentKeyValueByIndex(int index) const;
    const Talent* GetTalent(std::string_view talentName) const;

    const engine::OrderedMap<std::string, SubTree>& Subtrees() const { return subtrees_; }
    const engine::OrderedMap<std::string, Talent>& Talents() const { return talents_; }

    void JsonMembers(engine::json::Members& members);

private:
    engine::OrderedMap<std::string, SubTree> subtrees_;
    engine::OrderedMap<std::string, Talent> talents_;
};

// The points the player has spent on each tree.
class SkillSpec {
public:
    SkillSpec() : points_(Skilltree::TreeCount, 0) {}
    explicit SkillSpec(std::vector<int> points) : points_(std::move(points)) {}

    // As stored; a file may hold fewer or more counters than there are trees.
    const std::vector<int>& Points() const { return points_; }
    // False beyond the trees and beyond the counters the file holds.
    bool IsIndexValid(int treeIndex) const;
    int GetPoints(int treeIndex) const;
    int GetTotalSpentPoints() const;
    // Refuses a full tree; leaves the free points to the caller.
    bool AddSkillPoint(int treeIndex);
    // Percent, or percentage points for the crit chance.
    float GetBoost(int treeIndex) const;
    std::string PrintAttributes(int treeIndex) const;
    static std::string BoostLabel(int treeIndex);
    // An unknown key is logged and counts as not skilled.
    bool IsTalentSkilled(std::string_view talentName, const Skilltree& skilltree) const;
    // Gives how many points were spent.
    int Reset();

    void JsonMembers(engine::json::Members& members);

private:
    std::vector<int> points_;
};

}  // namespace emberlore
