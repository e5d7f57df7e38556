#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace emberlore {

// The line that tells the player what to do in a lesson: watch, wait for power or potions, or how many
// more times to do the move. While he watches it stands where the description box stands (which is hidden
// then), and goes back to its own place for his turn. Both places are positions within the lesson view.
class TutorialActionLabel final : public engine::Component {
public:
    enum class ActionLabelState { look = 0, playerTurn = 1, disabled = 2 };

    static constexpr engine::Color red = engine::Color::Bytes(255, 0, 0, 255);
    static constexpr engine::Color blue = engine::Color::Bytes(100, 200, 255, 255);
    static constexpr engine::Color yellow = engine::Color::Bytes(255, 251, 0, 255);

    ActionLabelState State() const { return state; }
    void SetState(ActionLabelState value);
    bool NoPower() const { return noPower; }
    void SetNoPower(bool value);
    bool NoPotions() const { return noPotions; }
    void SetNoPotions(bool value);
    int MovesLeft() const { return movesLeft; }
    // -1 in practice, where nothing is counted.
    void SetMovesLeft(int value);
    void Redraw();

    engine::WeakRef<engine::GameObject> descriptionBox;
    engine::WeakRef<engine::ui::Text> textComp;
    engine::Vec2 originalPosition{};

private:
    ActionLabelState state = ActionLabelState::look;
    bool noPower = false;
    bool noPotions = false;
    int movesLeft = 0;
};

}  // namespace emberlore
