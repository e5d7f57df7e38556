/*
 * Boots the game, opens a duel in the combat view and places recorders between the fight and the
 * rest of the game. BootFights must come first, since OpenFight needs the menu and the map.
 * OpenFight then waits until both fighters have health before it swaps in the test animations and
 * the death recorder. The accessors look the combat view up afresh on each call, so they don't
 * hold on to a view that has been closed.
 */
#include "support/fight_harness.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/figure/animator.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/map_encounters.h"

namespace testing_support {

namespace {

// Ten seconds at 60 frames a second.
constexpr int kPatienceInFrames = 600;

// The fighter plays the test set from here on, at the speed it had.
void WearTestAnimations(emberlore::HealthController& fighter) {
    // The speed is read before the old animator is destroyed; a fighter without one gets 1. The
    // fighter's anim must then be pointed at the new component, or it would still refer to the
    // destroyed one.
    engine::Animator* old = fighter.anim.get();
    const float speed = old ? old->speed : 1.0f;
    if (old) engine::GameObject::Destroy(old);
    auto* fresh = fighter.gameObject().AddComponent<engine::Animator>(TestFighterAnimations::Load());
    fresh->speed = speed;
    fighter.anim = fresh;
}

}  // namespace

void FightHarness::DeathRecorder::CharacterDied() {
    ++calls;
    // The count is already raised when the view reacts. Until OpenFight sets the view, a death is
    // only counted.
    if (view) view->CharacterDied();
}

void FightHarness::BootFights(double dt) {
    dt_ = dt;
    Boot();
    auto& map = emberlore::Encounters();
    // Wraps the callback found after Boot and still calls it. Counting comes first, so a view
    // switch made inside the inner call already records the higher freedCells_.
    map.addDifficultyProgress = [this, inner = map.addDifficultyProgress] {
        ++freedCells_;
        inner();
    };
}

void FightHarness::OpenFight(const emberlore::Enemy& opponent, bool onCell, bool testAnimations) {
    cell_ = nullptr;
    if (onCell) {
        for (emberlore::HexagonGame* cell : emberlore::LevelGenerator::Instance()->HexTiles()) {
            // Takes the first ordinary cell with an enemy and leaves quest cells alone, then
            // overwrites that cell's enemy with the test's.
            if (cell->HasEnemy() && !cell->QuestEnemy) {
                cell_ = cell;
                break;
            }
        }
        if (!cell_) throw std::logic_error("the vale has no enemy left to fight");
        cell_->NormalEnemy = opponent;
    }
    menu().combatHexagon = cell_ ? &cell_->gameObject() : nullptr;
    switchesConnection_ =
        emberlore::Menu::ChangeSceneEvent().Connect([this](emberlore::Menu& menu, emberlore::ViewIndex view) {
            switches_.push_back({view, freedCells_, menu.freeHexagon.get()});
        });
    menu().ChangeScene(emberlore::ViewIndex::combat);
    // The view and its fighters may not exist in the first frames, so each check starts from the
    // menu again. A maxHealth above 0 is taken as the sign that a fighter has started.
    const bool started = engine().StepUntil(
        [this] {
            engine::GameObject* shown =
                menu().scenes->FindChild(emberlore::ViewName(emberlore::ViewIndex::combat));
            auto* manager = shown ? shown->GetComponent<emberlore::CombatManager>() : nullptr;
            return manager && manager->playerCombat && manager->enemyCombat &&
                   manager->playerCombat->maxHealth > 0 && manager->enemyCombat->maxHealth > 0;
        },
        kPatienceInFrames);
    if (!started) throw std::runtime_error("the duel does not start\n" + LoggedErrors());
    // Drops the switches made while opening, so that tests see only those the fight brings about.
    switches_.clear();
    deaths_.view = &view();
    for (emberlore::HealthController* fighter : {static_cast<emberlore::HealthController*>(hero()),
                                                 static_cast<emberlore::HealthController*>(enemy())}) {
        fighter->combatManager = &deaths_;
        if (testAnimations) WearTestAnimations(*fighter);
    }
    StepFrames(1);
}

void FightHarness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine().Step(dt_);
}

void FightHarness::StepFor(double seconds) {
    // Rounds to the nearest frame, where StepSeconds rounds up: at 1/60 s, 0.33 s is 19.8 frames
    // and runs 20, and 0.305 s is 18.3 and runs 18.
    StepFrames(static_cast<int>(seconds / dt_ + 0.5));
}

emberlore::CombatManager& FightHarness::view() {
    engine::GameObject* shown = menu().scenes->FindChild(emberlore::ViewName(emberlore::ViewIndex::combat));
    auto* manager = shown ? shown->GetComponent<emberlore::CombatManager>() : nullptr;
    if (!manager) throw std::logic_error("no combat view");
    return *manager;
}

emberlore::PlayerCombat* FightHarness::hero() {
    // Throws through view() when the combat view is gone; null means the view is there but its
    // fighter is not.
    return view().playerCombat.get();
}

emberlore::EnemyCombat* FightHarness::enemy() {
    return view().enemyCombat.get();
}

std::vector<emberlore::RewardController::RewardType> FightHarness::Panels() {
    std::vector<emberlore::RewardController::RewardType> kinds;
    // Without a canvas the list is empty.
    if (engine::GameObject* canvas = view().RewardCanvas()) {
        for (const auto* panel : canvas->GetComponentsInChildren<emberlore::RewardController>(true)) {
            kinds.push_back(panel->rewardType);
        }
    }
    return kinds;
}

}  // namespace testing_support
