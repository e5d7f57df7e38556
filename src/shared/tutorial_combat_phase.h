#pragma once

namespace emberlore {

// The lessons of the combat tutorial and the moves that can be practised. The values are stored in saves.
enum class TutorialCombatPhase {
    idle = 0,  // no lesson

    light = 1,
    chain = 2,
    block = 3,
    hard = 4,
    dodge = 5,
    finisher = 6,
    healPot = 7,
    tutorialEnd = 8,

    // Taught by talents; practice only.
    jumpStrike = 9,
    charge = 10,
    whirl = 11,
    treacherous = 12,
    stab = 13,
    synchronousBlock = 14,
    pommel = 15,
    sailto = 16,
    energyPot = 17,
    berserkPot = 18,

    overview = 100,  // the list of learned moves
};

}  // namespace emberlore
