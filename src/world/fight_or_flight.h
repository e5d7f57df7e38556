#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/random/random.h"
#include "frame/panels/abstract_panel.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace emberlore {

// The choice before a fight the hero did not choose: fight, drink a potion first, or try to flee, which
// works seven times in ten and otherwise costs gold and leaves the choice open. A countdown may force the
// fight.
class FightOrFlight final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/FightOrFlightWindow";
    static constexpr float kCountdown = 10.0f;
    static constexpr double kFlightChance = 0.7;

    static void Build(engine::GameObject& root);
    // Opens it under the map's canvas, unless one is open.
    static void Initialize();
    // The one open, or null.
    static FightOrFlight* instance();
    // While the panel stack pauses the panel, its countdown and potion check stand still.
    static bool& Paused();

    // The buttons; each plays its clip, when it has one.
    void BeginFight(const engine::AudioClipPtr& clip = {});
    void DrinkPot(const engine::AudioClipPtr& clip = {});
    void Flight(const engine::AudioClipPtr& clip = {});
    void Close();

    void Pause() override;
    void Continue() override;
    PanelType GetPanelType() const override { return PanelType::fightOrFlight; }

    bool isTimerEnabled = true;
    float timeLeft = kCountdown;
    engine::Random random = engine::Random::Fresh("fightOrFlight");

    // Set in the template.
    engine::GameObject* timerObject = nullptr;
    engine::ui::Text* timeLabel = nullptr;
    engine::ui::Text* potLabel = nullptr;
    engine::ui::Button* potionButton = nullptr;
    engine::ui::Image* potImage = nullptr;

private:
    void Update() override;
    // Begins the fight once no time is left.
    void ShowTime();
    void CheckPotion();
};

}  // namespace emberlore
