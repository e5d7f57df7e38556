/*
 * Opens the talk about difficulty once one is unlocked and lines up its seven texts, the sixth of
 * which also opens the announcement.
 */
#include "world/tutorial/difficulty_phases.h"

#include "frame/localization/game_texts.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_progress.h"

namespace emberlore {

namespace {

// The co_return makes this a coroutine although it waits for nothing, so it ends without waiting
// for the announcement to be closed.
engine::Routine OpenUnlockDifficulty() {
    TutorialServices().openUnlockDifficulty();
    co_return;
}

}  // namespace

bool DifficultyPhases::IsOpen() {
    return !TutorialProgress::IsFinished(TutorialType::difficulty) && TutorialServices().difficultyUnlocked();
}

// Afterwards difficultyUnlocked alone decides whether the talk opens.
void DifficultyPhases::Reset() {
    TutorialProgress::SetFinished(TutorialType::difficulty, false);
}

DifficultyPhases::DifficultyPhases() {
    namespace texts = GameTexts::DifficultyPhases;
    AddPhase(texts::WhatYouReStillAlive, EmptyCallback);
    AddPhase(texts::HowBoringIThinkYouCouldDo, EmptyCallback);
    AddPhase(texts::LetMeJustMakeAFewSpecial, EmptyCallback);
    AddPhase(texts::TightenTheScrewHereAndDone, EmptyCallback);
    AddPhase(texts::IfYouNowKillEnemiesWithoutDying, EmptyCallback);
    AddPhase(texts::AsYouCanSeeYouHaveAlready, OpenUnlockDifficulty);
    AddPhase(texts::IfAtSomePointItGetsToo, EmptyCallback);
}

}  // namespace emberlore
