#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "shared/tutorial_combat_phase.h"

namespace engine {
class TemplateRegistry;
namespace ui {
class Text;
}
}  // namespace engine

namespace emberlore {

class CombatManager;
class CombatNewSkillTutorial;
class CombatTutorialSelection;
class TutorialCombat;

// The combat tutorial's driver on the combat view. While the tutorial is unfinished every fight first runs
// a lesson (every third fight a new one) against a harmless enemy; the same lessons serve the practice of
// one move and of the list of learned moves, which never change what the tutorial has taught.
class CombatTutorialManager final : public engine::Component {
public:
    static constexpr std::string_view kEnableFigures = "EnableFigures";
    static constexpr double kEnableFiguresSeconds = 0.25;

    // Set before the combat view opens: a move to practise, `overview` for the move list, `idle` for a fight.
    // Read once when the view opens.
    static TutorialCombatPhase& NextTutorialCombatPhase();
    // The fights a lesson covers, its own included, before the next one; 0 for the steps without fights.
    static int StepsPerPhase(TutorialCombatPhase phase);

    // After both fighters are set up.
    void CheckTutorial();
    // The lesson view's next callback.
    void Next();
    void FinishStep();
    // Also the move list's return.
    void CloseTraining();

    bool IsTraining() const { return isTraining_; }
    bool IsTutorialOrTraining() const { return isTutorialOrTraining_; }
    // The lesson being taught or practised.
    TutorialCombatPhase CurrentPhase() const { return currentPhase_; }
    int CurrentProgress() const { return currentProgress_; }
    bool IsCombatTutorialFinished() const { return isCombatTutorialFinished_; }
    bool IsOverviewTraining() const { return isOverviewTraining_; }

    CombatManager* combatManager = nullptr;
    engine::WeakRef<engine::ui::Text> fightStartLabel;
    // Made on first use and kept; the list destroys itself when left, and is made anew.
    engine::WeakRef<TutorialCombat> tutorialCombat;
    engine::WeakRef<CombatTutorialSelection> combatTutorialSelection;
    engine::WeakRef<CombatNewSkillTutorial> combatNewSkillTutorial;

private:
    void LoadPhase();
    void SetUp();
    void OpenLesson();
    void OpenNewSkill();
    void ShowSelection();
    void SelectMove(TutorialCombatPhase move);
    void CloseTutorial();
    void TearDown();
    void Store(TutorialCombatPhase phase, int progress);
    void SetFightersDisabled(bool disabled);
    void HideViews();
    engine::GameObject* ViewParent() const;
    TutorialCombat* LessonView();

    bool isTraining_ = false;
    bool isTutorialOrTraining_ = false;
    bool isCombatTutorialFinished_ = false;
    bool isOverviewTraining_ = false;
    TutorialCombatPhase currentPhase_ = TutorialCombatPhase::idle;
    int currentProgress_ = 0;
};

// The lesson view, the move list and the new-move panel.
void RegisterCombatTutorialTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
