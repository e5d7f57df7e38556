/*
 * Leads the player to the first skill point's use, while the talk is unfinished and a point is
 * unspent. Nine texts are paired with preparations that move the pointer or drive the character
 * view. Their order matters: the third opens that view, and later ones switch its tab and show
 * information in it.
 */
#include "world/tutorial/tutorial_character_phases.h"

#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

// A preparation that asks the character view for something and completes at once.
template <class Action>
TutorialPhases::Preparation OnCharacterView(Action action) {
    // The action is copied into the preparation, which outlives this call; the hooks are looked up
    // when it runs.
    return [action] {
        action(TutorialServices());
        return TutorialPhases::EmptyCallback();
    };
}

}  // namespace

bool TutorialCharacterPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::talent) && prefs::kPlayerSkillpoints.Get() > 0;
}

void TutorialCharacterPhases::Reset() {
    TutorialProgress::SetFinished(TutorialType::talent, false);
}

TutorialCharacterPhases::TutorialCharacterPhases() {
    namespace texts = GameTexts::TutorialCharacterPhases;
    AddPhase(texts::YouVeGotYourFirstSkillPoint, EmptyCallback);
    AddPhase(texts::LetMeShowYouHowYouCan, PointerPhase(1));
    AddPhase(texts::ThisSparseCollectionOfAttributesIsYour, OpenCharacterView);
    AddPhase(texts::EnoughTalkOffToTheSkillMenu, PointerPhase(3));
    AddPhase(texts::TheseAreYourSkillTreesPressA,
             OnCharacterView([](TutorialHooks& view) { view.switchCharacterTab(kSkillsTab); }));
    AddPhase(texts::ToGetMoreInformationAboutWhatYou, PointerPhase(4));
    AddPhase(texts::InAdditionToAPassiveStatIncrease,
             OnCharacterView([](TutorialHooks& view) { view.displayTreeInfoText(0); }));
    AddPhase(texts::ClickOnTheSkillSIconTo, [this] {
        // Puts away the information opened by the phase before, ahead of the new animation.
        TutorialServices().hideActiveInfoPanel();
        ChangeAnim(5);
        return EmptyCallback();
    });
    AddPhase(texts::IGuessYouReReadyNowDon,
             OnCharacterView([](TutorialHooks& view) { view.displayTalentInfo(kShownTalent); }));
}

engine::Routine TutorialCharacterPhases::OpenCharacterView() {
    // Waits for the change of scene, so the tab is chosen afterwards.
    co_await ChangeScene(ViewIndex::character);
    TutorialServices().switchCharacterTab(kAttributeTab);
}

void TutorialCharacterPhases::End() {
    SetFinished();
    // The last phase opens a talent's information, which would otherwise outlast the talk.
    TutorialServices().hideActiveInfoPanel();
}

}  // namespace emberlore
