#pragma once

namespace engine {
class GameObject;
}

namespace emberlore {

class HealthController;

// The signs over a fighter's head ("Skeleton/CombatSigns": Blood, Scratch, Block, Crit, Stun, Miss and the
// three immune signs), each hidden, with its number in the child "DamageText". A mirrored figure gets them
// mirrored back, so that they read the right way round.
void BuildCombatSigns(engine::GameObject& figure, bool mirrored);
// Gives the fighter the signs of its figure; those missing stay unset.
void TakeCombatSigns(HealthController& fighter, engine::GameObject& figure);

}  // namespace emberlore
