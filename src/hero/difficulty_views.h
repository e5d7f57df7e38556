#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "frame/colors.h"
#include "frame/panels/abstract_panel.h"

namespace engine {
class TemplateRegistry;
}

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace emberlore {

class Difficulty;

// The text that sums up what a difficulty level changes.
class DifficultyDisplay final : public engine::Component {
public:
    static constexpr char kHardModeIcon[] = "<sprite=\"HardModeIcon\" index=0>";
    static constexpr char kLuckIcon[] = "<sprite=\"AttributeIcons_light\" index=1>";

    static std::string BuildDescription(const Difficulty& difficulty);
    static std::string BuildBoostLine(Colors::ValueColor color, float value, const std::string& description);

    void Display(const Difficulty& difficulty);

    engine::ui::Text* label = nullptr;
};

// Where the player steps the difficulty down and up again, and switches its automatic increase.
class DifficultySettings final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/DifficultySettings";
    static void Build(engine::GameObject& root);
    // Opens it over every view, unless it is open.
    static void Initialize();

    void DisplayCurrentDifficulty();
    void DisplayProgress(const Difficulty& difficulty);
    static std::string DisplayAreas(const Difficulty& difficulty);
    void DisplayMaxUnlock(const Difficulty& difficulty);
    void ChangeLevel(int change);
    void ToggleIncrement(bool value);
    void Close();

    void Pause() override {}
    void Continue() override {}
    PanelType GetPanelType() const override { return PanelType::difficultySettings; }

    DifficultyDisplay* difficultyDisplay = nullptr;
    engine::ui::Toggle* autoIncrementToggle = nullptr;
    engine::ui::Button* incrementButton = nullptr;
    engine::ui::Button* decrementButton = nullptr;
    engine::ui::Text* levelDisplayLabel = nullptr;
    engine::ui::Text* progressLabel = nullptr;
    engine::ui::Text* maxUnlockedLabel = nullptr;
    bool isStarted = false;

private:
    void Start() override { isStarted = true; }
};

// The badge of a difficulty above normal, with its progress towards the next one.
class DifficultyStatus final : public engine::Component {
public:
    static DifficultyStatus& Build(engine::GameObject& parent, engine::Vec2 anchorPoint, engine::Vec2 offset);
    void Refresh();

    engine::GameObject* container = nullptr;
    engine::ui::Image* progressCircle = nullptr;
    engine::ui::Text* levelLabel = nullptr;

private:
    void Start() override;
    void OnEnable() override { Refresh(); }
};

// Announces a newly unlocked difficulty once.
class UnlockDifficultyPanel final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/UnlockDifficultyPanel";
    static void Build(engine::GameObject& root);
    static void TryInitialize();
    static void Initialize();

    void OpenSettings();
    void Close();

    // Opened during the narrator's lesson, it waits unseen behind him.
    void Pause() override { gameObject().SetActive(false); }
    void Continue() override { gameObject().SetActive(true); }
    PanelType GetPanelType() const override { return PanelType::unlockDifficulty; }

    DifficultyDisplay* difficultyDisplay = nullptr;
    engine::ui::Text* header = nullptr;
};

// The templates of the panels.
void RegisterDifficultyTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
