#pragma once

#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "frame/files/controller.h"
#include "hero/character.h"
#include "hero/skill_tree.h"
#include "shared/tutorial_combat_phase.h"
#include "world/hero_progress.h"

namespace emberlore {

class Enemy;

// On the game controller: the hero's progression outside task mode. Experience and level-ups, the skill
// points, and the derived character that the fight, the character view and the merchant read.
class CharController final : public Controller, public HeroProgress {
public:
    static constexpr char kSkilltreePath[] = "JSON/Character/skilltree";
    static constexpr char kSkillSpecPath[] = "JSON/Character/skillSpec";
    static constexpr int kCheatingLevel = 110;

    static engine::Signal<>& OnExpGain() { return ExpGained(); }
    // The number of free or spent points may have changed; the side menu's badge follows.
    static engine::Signal<>& skillpointChangeEvent();
    static void RaiseSkillpointChange();

    static int NeededExp(int level);
    // What beating the enemy on a cell of that level basis is worth, before the hero's experience gain.
    static int ExpForEnemy(const Enemy& enemy, int baseLevel);

    void UpdateAttributeValues();
    int GetPoints(int treeIndex) const { return skillSpec.GetPoints(treeIndex); }
    int GetTotalSpentPoints() const { return skillSpec.GetTotalSpentPoints(); }
    // Spends no free point and rebuilds nothing: the caller does what it needs.
    bool AddSkillPoint(int index);
    // Gives every spent point back as a free one; rebuilds nothing.
    void ResetSpec();
    void SaveSkillSpec() const;

    int GainExpForEnemy(const Enemy& enemy);
    void GainExpForQuest(int exp);
    void GainExp(int exp);
    void LevelUp();
    void AddExpProgressToShow(int exp);

    std::vector<TutorialCombatPhase> GetSkillList() const;
    int DiscountedSellPrice(int amount) const;
    int DiscountedBuyPrice(int amount) const;
    static void CheckCheating(int newLevel);

    const Character& FullCharacter() const { return skilledCharacter; }

    // HeroProgress
    int ExpToLeave(int level) const override { return NeededExp(level); }
    bool IsTalentSkilled(std::string_view talentName) const override;
    void RemoveExpProgressAndShow(const ShowExpLabel& callback) override;

    Skilltree skilltree;
    SkillSpec skillSpec;
    Character baseCharacter = Character::Blank();
    Character equippedCharacter = Character::Blank();
    Character attributedCharacter = Character::Blank();
    Character merchantPerksCharacter = Character::Blank();
    Character skilledCharacter = Character::Blank();
    // Where level-up rewards open: over every view, so that they wait in the panel stack with the loot.
    engine::WeakRef<engine::GameObject> levelCanvas;
    std::vector<int> receivedExp;

private:
    void Awake() override;
    void Start() override;
    void LoadSkilltree();
    void LoadSkillSpec();
};

}  // namespace emberlore
