#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/json/fwd.h"
#include "shared/combat_skin.h"
#include "shared/content_translations.h"
#include "shared/neighbour_position.h"

namespace emberlore {

// One opponent as the enemy lists, the map cells and the quest steps hold it.
class Enemy {
public:
    // How it fights.
    enum class EnemyType { armored, human, humanoid, beast, undead, monster, snake };

    static constexpr int kQuestEnemyId = -1;

    Enemy() = default;
    explicit Enemy(CombatSkin combatSkin) : variant_(CombatSkinName(combatSkin)) {}

    static Enemy DefaultEnemy() { return {}; }
    // What a quest step without an enemy holds.
    static Enemy NoEnemy();

    int id = kQuestEnemyId;
    std::string name;  // German
    Translations<> translations;
    std::string image = "Nagetier";
    int level = 0;  // steps above or below its cell's enemy level basis
    bool elite = false;

    // In the current language.
    std::string Name() const;
    std::string translation() const;
    void SetTranslation(std::string english);

    // The two stored texts as they stand; one that names no value gives the first.
    EnemyType _Type() const;
    CombatSkin _Variant() const;
    // The skin it wears and the kind it fights as: each follows from the other where it is left open.
    CombatSkin Variant() const;
    EnemyType Type() const;

    // What quests recognise an enemy by.
    std::string AggregatedId() const;
    bool IsQuestEnemy() const { return id == kQuestEnemyId; }
    bool HasBeastAnim() const;
    bool IsAggressive() const { return isAggressive_; }
    bool IsAggressiveToDirection(NeighbourPosition position) const;

    static int EnemyStrengthMultiplicator(int baseLevel) { return baseLevel < 20 ? 3 : 4; }
    int RealLevel(int baseLevel) const;
    // From 0, no stronger than playerLevel, to 4, far stronger.
    int TokenIndex(int playerLevel, int baseLevel) const;

    void JsonMembers(engine::json::Members& members);

private:
    std::string type_ = "beast";
    std::string variant_ = "rodent";
    bool isAggressive_ = false;
};

// How large an enemy's figure is drawn.
namespace EnemyScale {
engine::Vec2 GetScaleNormal(const Enemy& enemy);
// Elites are a little larger.
engine::Vec2 GetScale(const Enemy& enemy);
}  // namespace EnemyScale

}  // namespace emberlore
