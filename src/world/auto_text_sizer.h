#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace engine {
class WorldText;
}

namespace emberlore {

// Fits a label of the map (an enemy's name, a habit's name) into its box: it breaks the text at spaces and
// shrinks the font in steps of 4 until the lines fit. It guesses the room from the count of characters, so a
// name breaks the same way in every language whatever its letters.
class AutoTextSizer final : public engine::Component {
public:
    void AdjustText();

    engine::WeakRef<engine::WorldText> textMesh;
    // Sizes are abstract: a character is about constScale × size wide and a line constY times that high.
    int maxFontSize = 60;
    int minFontSize = 20;
    float constScale = 0.05f;
    float constY = 2.3f;
    // The label's em for one size. DejaVu Sans averages 0.554 em a character over our enemy names in all
    // languages, so 0.09 makes a character constScale × size wide; 0.1 would let an accepted line run about a
    // tenth past its box, where the label would break it again. A line then takes 0.105 × size, inside the
    // 0.115 × size that constY × constScale reserves.
    float fontUnit = 0.09f;
};

// Map figures play the fighters' clips, whose hit frame calls DealDamage; on the map nothing is hit. Clip
// events reach only the components of the animator's own object, so this goes on the figure's root (the
// object made from the figure template, HexagonAvatar::avatar), not on the holder that carries HexagonAvatar.
class MockAnimationMethods final : public engine::Component {
public:
    void DealDamage(std::string_view type) { (void)type; }

private:
    void OnMessage(std::string_view method, std::string_view argument) override;
};

}  // namespace emberlore
