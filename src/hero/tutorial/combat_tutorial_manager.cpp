/*
 * Decides at the start of a fight whether a lesson, a practice or a plain fight follows, and leads
 * through it. CheckTutorial loads the phase and progress, and SetUp then opens the fitting view or
 * just counts the fight. The views report back through callbacks: Next either returns to the move
 * list, ends the practice or passes to FinishStep, which moves the tutorial on. The ways out lead
 * through TearDown, which hides the views and frees the fighters after a short delay.
 */
#include "hero/tutorial/combat_tutorial_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/view_index.h"
#include "frame/widgets/counter.h"
#include "hero/combat/combat_manager.h"
#include "hero/combat/enemy_combat.h"
#include "hero/combat/player_combat.h"
#include "hero/tutorial/combat_new_skill_tutorial.h"
#include "hero/tutorial/combat_tutorial_selection.h"
#include "hero/tutorial/lesson_text.h"
#include "hero/tutorial/tutorial_combat.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

// A type of its own, because the service that holds the wish is asked for by type.
struct NextPhase {
    TutorialCombatPhase phase = TutorialCombatPhase::idle;
};

// Relies on the order of the enum: the counted lessons must stay together between light and
// finisher.
bool IsCountedLesson(TutorialCombatPhase phase) {
    return phase >= TutorialCombatPhase::light && phase <= TutorialCombatPhase::finisher;
}

// Steps by number, so the order in which the enum lists the phases is the order of teaching.
TutorialCombatPhase After(TutorialCombatPhase phase) {
    return static_cast<TutorialCombatPhase>(static_cast<int>(phase) + 1);
}

EnemyCombat::Restriction RestrictionFor(TutorialCombatPhase phase) {
    switch (phase) {
        case TutorialCombatPhase::idle:
        case TutorialCombatPhase::light:
        case TutorialCombatPhase::chain: return EnemyCombat::Restriction::allRestricted;
        case TutorialCombatPhase::block: return EnemyCombat::Restriction::onlyAttack;
        case TutorialCombatPhase::hard: return EnemyCombat::Restriction::attackAndBlock;
        // Phases not named above leave the enemy unrestricted.
        default: return EnemyCombat::Restriction::noRestriction;
    }
}

}  // namespace

TutorialCombatPhase& CombatTutorialManager::NextTutorialCombatPhase() {
    return engine::Service<NextPhase>().phase;
}

int CombatTutorialManager::StepsPerPhase(TutorialCombatPhase phase) {
    return IsCountedLesson(phase) ? 3 : 0;
}

void CombatTutorialManager::LoadPhase() {
    const TutorialCombatPhase next = NextTutorialCombatPhase();
    const auto [storedPhase, storedProgress] = TutorialProgress::GetTutorialCombatProgress();
    // A waiting wish makes this a practice, even if the tutorial is still unfinished; the stored
    // phase then stays untouched.
    isTraining_ = next != TutorialCombatPhase::idle;
    currentPhase_ = isTraining_ ? next : storedPhase;
    // In a practice this is still the tutorial's own progress and says nothing about the practised
    // move.
    currentProgress_ = storedProgress;
    isCombatTutorialFinished_ = TutorialProgress::IsFinished(TutorialType::combat);
    isOverviewTraining_ = next == TutorialCombatPhase::overview;
    isTutorialOrTraining_ = !isCombatTutorialFinished_ || isTraining_;
    // Uses up the wish; otherwise the next opening of the view would be a practice again.
    NextTutorialCombatPhase() = TutorialCombatPhase::idle;
}

// LoadPhase has to come first, since the label, the fighters and the button all depend on its
// flags. Old views are hidden before SetUp opens a new one.
void CombatTutorialManager::CheckTutorial() {
    LoadPhase();
    // A view left in the middle of a lesson must not show it over the next fight.
    CancelInvoke(kEnableFigures);
    if (TutorialCombat* lesson = tutorialCombat.get()) lesson->CancelPending();
    HideViews();
    if (engine::ui::Text* label = fightStartLabel.get())
        ShowGameText(*label, isTraining_ ? GameTexts::CombatTutorialManager::Practice
                                         : GameTexts::CombatTutorialManager::Fight);
    // Frees the fighters at once for a plain fight and holds them still when a lesson or practice
    // is to come.
    SetFightersDisabled(isTutorialOrTraining_);
    if (combatManager) {
        combatManager->SetTooFastWarningY(isTutorialOrTraining_);
        if (engine::GameObject* button = combatManager->instructionOpenButton.get())
            button->SetActive(!isTutorialOrTraining_);
    }
    if (isTutorialOrTraining_) SetUp();
}

void CombatTutorialManager::SetUp() {
    // The lesson's own fight leaves a progress of 1, and the next two raise it to 2 and 3. The
    // fourth fight finds 3 >= 3 and starts the following phase at 0.
    if (!isTraining_ && IsCountedLesson(currentPhase_) && currentProgress_ >= StepsPerPhase(currentPhase_))
        Store(After(currentPhase_), 0);
    if (combatManager) {
        if (Counter* counter = combatManager->playerCounter.get()) counter->gameObject().SetActive(false);
        if (EnemyCombat* enemy = combatManager->enemyCombat.get())
            enemy->EnemyRestriction = RestrictionFor(currentPhase_);
    }
    // Has to be settled before the progress is looked at: the tutorial's progress may be above 0
    // and would end the practice without showing its lesson.
    if (isTraining_) {
        if (currentPhase_ == TutorialCombatPhase::overview)
            ShowSelection();
        else
            OpenLesson();
        return;
    }
    // Progress above 0 means that the lesson was already shown in an earlier fight, so this one is
    // merely counted and goes on as normal.
    if (currentProgress_ > 0) {
        FinishStep();
        return;
    }
    // A basic skill is introduced by its panel first; closing that panel opens the lesson.
    if (std::ranges::find(TutorialCombat::basicSkills, currentPhase_) != TutorialCombat::basicSkills.end())
        OpenNewSkill();
    else
        OpenLesson();
}

// Falls back to the manager's own object when there is no canvas.
engine::GameObject* CombatTutorialManager::ViewParent() const {
    if (combatManager && combatManager->canvas) return combatManager->canvas.get();
    return &gameObject();
}

TutorialCombat* CombatTutorialManager::LessonView() {
    // The handle is weak, so a view that was destroyed is made again here. The result is null when
    // the template or its component is missing.
    if (!tutorialCombat) {
        engine::GameObject* made =
            engine::TemplateRegistry::Current().Instantiate(TutorialCombat::kTemplate, ViewParent());
        tutorialCombat = made ? made->GetComponent<TutorialCombat>() : nullptr;
    }
    return tutorialCombat.get();
}

void CombatTutorialManager::OpenLesson() {
    TutorialCombat* lesson = LessonView();
    if (!lesson || !combatManager) return;
    if (CombatTutorialSelection* list = combatTutorialSelection.get()) list->gameObject().SetActive(false);
    if (CombatNewSkillTutorial* panel = combatNewSkillTutorial.get()) panel->gameObject().SetActive(false);
    lesson->gameObject().SetActive(true);
    // The lesson reports its end through Next, which decides by the training flags where to go.
    lesson->SetUp(combatManager->playerCombat.get(), combatManager->enemyCombat.get(),
                  combatManager->enemyLabel.get(), isTraining_, currentPhase_, [this] { Next(); });
}

void CombatTutorialManager::OpenNewSkill() {
    if (!combatNewSkillTutorial) combatNewSkillTutorial = CombatNewSkillTutorial::Initialize(*ViewParent());
    CombatNewSkillTutorial* panel = combatNewSkillTutorial.get();
    // Without the panel the lesson still opens, so a missing template does not stop the tutorial.
    if (!panel) {
        OpenLesson();
        return;
    }
    if (TutorialCombat* lesson = tutorialCombat.get()) lesson->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);
    panel->Init(currentPhase_, [this] {
        // Looks the panel up again, because it may be gone by the time the callback runs.
        if (CombatNewSkillTutorial* shown = combatNewSkillTutorial.get())
            shown->gameObject().SetActive(false);
        OpenLesson();
    });
}

void CombatTutorialManager::ShowSelection() {
    // Also reached from Next after a practised move, so the fighters are stopped again and
    // whatever the lesson still has pending is cancelled before the list appears.
    SetFightersDisabled(true);
    if (TutorialCombat* lesson = tutorialCombat.get()) {
        lesson->CancelPending();
        lesson->gameObject().SetActive(false);
    }
    if (!combatTutorialSelection)
        combatTutorialSelection = CombatTutorialSelection::Initialize(*ViewParent());
    CombatTutorialSelection* list = combatTutorialSelection.get();
    if (!list) return;
    list->gameObject().SetActive(true);
    list->Init([this](TutorialCombatPhase move) { SelectMove(move); }, [this] { CloseTraining(); });
}

void CombatTutorialManager::SelectMove(TutorialCombatPhase move) {
    SetFightersDisabled(true);
    if (CombatTutorialSelection* list = combatTutorialSelection.get()) list->gameObject().SetActive(false);
    currentPhase_ = move;
    OpenLesson();
}

void CombatTutorialManager::Next() {
    if (isTraining_ && isOverviewTraining_) {
        // SelectMove had put the practised move here; back at the list the phase is overview
        // again.
        currentPhase_ = TutorialCombatPhase::overview;
        ShowSelection();
    } else if (isTraining_) {
        CloseTraining();
    } else {
        FinishStep();
    }
}

// Handles three cases: past healPot the whole tutorial is finished, idle and healPot pass straight
// to the next phase within the same fight, and any other phase counts one fight and lets it begin.
void CombatTutorialManager::FinishStep() {
    if (currentPhase_ > TutorialCombatPhase::healPot) {
        TutorialProgress::SetFinished(TutorialType::combat, true);
        isCombatTutorialFinished_ = true;
        CloseTutorial();
    } else if (currentPhase_ == TutorialCombatPhase::idle || currentPhase_ == TutorialCombatPhase::healPot) {
        // The 0 matters: with progress above 0, SetUp would come straight back to FinishStep and
        // skip the lesson of the new phase.
        Store(After(currentPhase_), 0);
        SetUp();
    } else {
        Store(currentPhase_, currentProgress_ + 1);
        CloseTutorial();
    }
}

void CombatTutorialManager::Store(TutorialCombatPhase phase, int progress) {
    // The fields change in a practice too; what is saved does not.
    currentPhase_ = phase;
    currentProgress_ = progress;
    // Practice teaches nothing for good.
    if (!isTraining_) TutorialProgress::SaveTutorialCombatProgress(phase, progress);
}

void CombatTutorialManager::CloseTutorial() {
    TearDown();
    if (!combatManager) return;
    // Brings back the counter that SetUp had hidden, and below it the enemy's own name on the
    // label that was lent to the lesson.
    if (Counter* counter = combatManager->playerCounter.get()) counter->gameObject().SetActive(true);
    combatManager->ShowCounter();
    if (engine::ui::CurvedText* label = combatManager->enemyLabel.get()) {
        label->gameObject().SetActive(true);
        label->text = combatManager->EnemyRecord().Name();
    }
    if (PlayerCombat* hero = combatManager->playerCombat.get()) hero->InitPotions();
}

void CombatTutorialManager::CloseTraining() {
    const bool overview = isOverviewTraining_;
    TearDown();
    // The move list returns to the level view, the practice of a single move to the character
    // view.
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>())
        menu->ChangeScene(overview ? ViewIndex::level : ViewIndex::character);
}

// Shared end of tutorial and practice. The flags are cleared first, so that IsTraining and
// IsTutorialOrTraining already answer false while the rest is put back.
void CombatTutorialManager::TearDown() {
    isTutorialOrTraining_ = false;
    isTraining_ = false;
    if (combatManager) {
        combatManager->SetTooFastWarningY(false);
        if (engine::GameObject* button = combatManager->instructionOpenButton.get()) button->SetActive(true);
    }
    // The fighters stay still for another 0.25 seconds, until the delayed call below frees them.
    SetFightersDisabled(true);
    if (TutorialCombat* lesson = tutorialCombat.get()) lesson->CancelPending();
    HideViews();
    // Drops an earlier delayed call, so that two endings in quick succession leave one pending and
    // the full delay counts from the last.
    CancelInvoke(kEnableFigures);
    Invoke(std::string(kEnableFigures), kEnableFiguresSeconds, [this] { SetFightersDisabled(false); });
}

void CombatTutorialManager::HideViews() {
    if (TutorialCombat* lesson = tutorialCombat.get()) lesson->gameObject().SetActive(false);
    // The list is held weakly: it may have destroyed itself.
    if (CombatTutorialSelection* list = combatTutorialSelection.get()) list->gameObject().SetActive(false);
    if (CombatNewSkillTutorial* panel = combatNewSkillTutorial.get()) panel->gameObject().SetActive(false);
}

void CombatTutorialManager::SetFightersDisabled(bool disabled) {
    // Without a combat manager there are no fighters to reach, so the delayed call does nothing.
    if (!combatManager) return;
    if (PlayerCombat* hero = combatManager->playerCombat.get()) hero->disabled = disabled;
    if (EnemyCombat* enemy = combatManager->enemyCombat.get()) enemy->disabled = disabled;
}

}  // namespace emberlore
