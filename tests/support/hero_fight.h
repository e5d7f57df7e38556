#pragma once

#include <fmt/format.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/json/json.h"
#include "frame/files/controller.h"
#include "hero/char_controller.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/skill_tree.h"
#include "shared/enemy.h"
#include "support/fight_harness.h"
#include "support/touch.h"
#include "world/tutorial/tutorial_progress.h"

// The hero's fighter on the fight harness against an enemy that stands still and cannot fall, with the
// lessons and talents a test gives him, his two fingers and a record of the blows he lands.
namespace testing_support {

class HeroFight : public FightHarness {
protected:
    static constexpr float kAttack = 100.0f;

    static emberlore::Enemy Dummy() {
        emberlore::Enemy rat(emberlore::CombatSkin::rodent);
        rat.id = 1;
        rat.name = "Feldratte";
        rat.image = "rodent";
        return rat;
    }

    // The lessons before the one left out, as the combat tutorial teaches them in order; idle for all.
    static void LearnAllBut(emberlore::TutorialCombatPhase missing) {
        using emberlore::TutorialProgress;
        const bool all = missing == emberlore::TutorialCombatPhase::idle;
        TutorialProgress::SetFinished(emberlore::TutorialType::combat, all);
        if (!all)
            TutorialProgress::SaveTutorialCombatProgress(
                static_cast<emberlore::TutorialCombatPhase>(static_cast<int>(missing) - 1), 0);
    }

    // Exactly these talents of the shipped trees are skilled.
    void SkillOnly(const std::function<bool(const std::string&)>& skilled) {
        const auto shipped =
            emberlore::Controller::LoadJson("JSON/Character/skilltree", emberlore::Skilltree());
        std::string members;
        // Index 0 needs the first five points of the first tree, index 5 all thirty of them.
        for (const auto& [key, talent] : shipped.Talents())
            members += fmt::format(R"({}"{}":{{"index":{}}})", members.empty() ? "" : ",", key,
                                   skilled(key) ? 0 : 5);
        emberlore::CharController& chars = *hero()->charController;
        chars.skilltree = engine::json::Read<emberlore::Skilltree>(R"({"talents":{)" + members + "}}");
        chars.skillSpec = emberlore::SkillSpec({5, 0, 0, 0, 0});
    }
    void SkillAllBut(const std::string& missing) {
        SkillOnly([missing](const std::string& key) { return key != missing; });
    }
    void SkillOnly(std::set<std::string> talents) {
        SkillOnly([talents](const std::string& key) { return talents.contains(key); });
    }

    // A duel whose enemy stands still with life to spare, and a hero of known strength without crits.
    void OpenDuel() {
        BootFights();
        OpenFight(Dummy());
        // Its decisions stop, from an idle stance whatever the first frames started; hits still land on it.
        enemy()->SetEnabled(false);
        enemy()->state = emberlore::EnemyCombat::State::normal;
        enemy()->ChangeDefaultState(emberlore::HealthController::DefaultState::idle);
        enemy()->ChangeStateToDefault();
        enemy()->maxHealth = enemy()->healthpoints = 1000000;
        hero()->character.attack = static_cast<int>(kAttack);
        hero()->character.crit = 0;
        hero()->character.extraCritChance = 0.0;
        hero()->character.armor = 0;
        hero()->maxHealth = hero()->healthpoints = 1000;
        StepFor(0.6);  // past the taunt
    }

    // The kinds of the hero's blows that reached the enemy, in their order.
    std::vector<std::string> HeroBlows() const { return blows_; }

    void SetUp() override {
        FightHarness::SetUp();
        blowsConnection_ = emberlore::HealthController::HitSent().Connect(
            [this](emberlore::HealthController& attacker, emberlore::HealthController&,
                   const emberlore::HealthController::Hit&, emberlore::HealthController::AttackReaction) {
                if (&attacker == hero()) blows_.push_back(attacker.lastAttack);
            });
    }

    Finger attack_{0};
    Finger block_{1};
    static TouchPoint AttackSide() { return ScreenFraction(0.75f, 0.5f); }
    // Where the block finger rests, below the potion holder.
    static TouchPoint BlockSide() { return ScreenFraction(0.18f, 0.22f); }

private:
    std::vector<std::string> blows_;
    engine::Connection blowsConnection_;
};

}  // namespace testing_support
