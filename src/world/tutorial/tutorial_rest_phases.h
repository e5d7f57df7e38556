#pragma once

#include "engine/core/handle.h"
#include "world/tutorial/tutorial_phases.h"

namespace emberlore {

class PlayerController;

// When life runs low: the narrator hands the hero a potion, lets him drink it (it goes wrong) and sends him
// to rest. The potion is only lent: the count goes back to what it was when the narrator began.
class TutorialRestPhases final : public TutorialPhases {
public:
    // The life the potion leaves him with.
    static constexpr float kLifeAfterPotion = 0.01f;

    static bool IsOpen();
    static void Reset();

    TutorialRestPhases();

    TutorialType GetTutorialType() const override { return TutorialType::rest; }
    void End() override;
    void WhenDestroyed() override;

private:
    engine::Routine HandOutPotion();
    engine::Routine DrinkPotion();

    engine::WeakRef<PlayerController> player_;
    int pots_ = 0;
};

}  // namespace emberlore
