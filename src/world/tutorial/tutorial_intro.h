#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "frame/panels/abstract_panel.h"
#include "world/tutorial/tutorial_phases.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class TemplateRegistry;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace emberlore {

// The narrator: a figure in a box at the screen's edge that speaks a tutorial's texts, one per tap on the box,
// and between them prepares the scene. The map and the side menu stay usable around the box.
class TutorialIntro final : public AbstractPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/TutorialIntro";
    static void Build(engine::GameObject& root);

    // Opens the first due tutorial, else a due announcement of a difficulty; false when one is open already
    // or nothing is due.
    static bool CheckTutorials();
    static void StartTutorial(std::unique_ptr<TutorialPhases> phases);
    static bool IsAllowingCombat();
    // The tutorials that the settings let the player see again.
    static void Reset();
    // The open panel, or null; one that goes at the end of this frame no longer counts.
    static TutorialIntro* openedInstance();

    void Setup(std::unique_ptr<TutorialPhases> phases);
    void Next();
    void ClickOnBackground();
    void Skip();
    void Pause() override;
    void Continue() override;
    PanelType GetPanelType() const override { return PanelType::tutorialIntro; }

    TutorialPhases* Phases() const { return tutorialPhases.get(); }
    // While a preparation runs, taps wait for it.
    bool IsPreparing() const { return preparing_; }

    // Set in the template.
    engine::Animator* anim = nullptr;
    engine::GameObject* box = nullptr;
    engine::GameObject* clickTarget = nullptr;
    engine::ui::Text* textBox = nullptr;
    engine::GameObject* skipButton = nullptr;

private:
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void OnPanelDestroyed() override;

    engine::Routine ShowNext(bool first);
    void EndTutorial();
    // Lays the click target over the shown control at that path; hides it when there is none.
    void PointAt(std::string_view path);

    std::unique_ptr<TutorialPhases> tutorialPhases;
    std::optional<std::string> nextText_;
    bool preparing_ = false;
    bool ended_ = false;
};

void RegisterTutorialTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
