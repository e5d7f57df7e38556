#pragma once

namespace emberlore {

// What a fighter tells the combat view that holds it. The combat view implements it; a fighter without one
// (in tests, say) tells nobody.
class CombatSceneLink {
public:
    virtual void CharacterDied() = 0;

protected:
    ~CombatSceneLink() = default;
};

}  // namespace emberlore
