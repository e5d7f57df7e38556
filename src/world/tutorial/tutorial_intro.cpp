/*
 * Builds the narrator panel and runs one tutorial on it at a time. CheckTutorials takes the first
 * due entry of a table and StartTutorial instantiates the panel, whose Setup receives the step
 * list and whose Start shows the first step. After that, taps and the step list's own TriggerNext
 * lead to Next, and ShowNext waits for the step's preparation before it shows the text, or ends
 * the tutorial when no text comes. The open panel is known through one shared weak reference,
 * which has to be cleared before another tutorial can open.
 */
#include "world/tutorial/tutorial_intro.h"

#include <array>

#include "art/tutorial_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/figure/animator.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/panel_canvas.h"
#include "frame/panels/panel_manager.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/reference_scene.h"
#include "frame/views/scene_behavior.h"
#include "sounds/sound_paths.h"
#include "world/tutorial/app_rating_phases.h"
#include "world/tutorial/difficulty_phases.h"
#include "world/tutorial/tutorial_character_phases.h"
#include "world/tutorial/tutorial_enemy_phases.h"
#include "world/tutorial/tutorial_hooks.h"
#include "world/tutorial/tutorial_inventory_phases.h"
#include "world/tutorial/tutorial_movement_phases.h"
#include "world/tutorial/tutorial_progress.h"
#include "world/tutorial/tutorial_rest_phases.h"
#include "world/tutorial/tutorial_start_phases.h"
#include "world/tutorial/tutorial_to_elder_phases.h"

namespace emberlore {

using engine::GameObject;

namespace {

// The narrator's picture is as tall as the box, and the label's insets are computed from the
// picture's and the skip button's widths, so the text follows when these sizes change.
constexpr engine::Vec2 kBoxSize{1380.0f, 300.0f};
constexpr float kBoxMargin = 16.0f;
constexpr engine::Vec2 kNarratorSize{300.0f, 300.0f};
constexpr engine::Vec2 kSkipSize{220.0f, 76.0f};
constexpr engine::Vec2 kPointerSize{96.0f, 96.0f};

// Held as a service so that the static functions can reach the open panel; the reference is weak
// and does not keep the panel alive.
struct OpenedNarrator {
    engine::WeakRef<TutorialIntro> panel;
};

// The tutorials in the order they are tried after every return to the map; the first that is due opens.
struct DueTutorial {
    TutorialType type;
    // Plain function pointers, so a step list is built only once its tutorial has proved to be
    // due.
    bool (*isOpen)();
    std::unique_ptr<TutorialPhases> (*make)();
};

// Gives each step list class a maker of the same signature, which the table can store.
template <class Phases>
std::unique_ptr<TutorialPhases> Make() {
    return std::make_unique<Phases>();
}

// The order decides when several are due: with an unworn item and neither lesson finished, start
// wins over inventory. An entry missing from the nine would hold null functions, which
// CheckTutorials passes over.
const std::array<DueTutorial, 9> kDueTutorials{{
    {TutorialType::start, TutorialStartPhases::IsOpen, Make<TutorialStartPhases>},
    {TutorialType::inventory, TutorialInventoryPhases::IsOpen, Make<TutorialInventoryPhases>},
    {TutorialType::enemy, TutorialEnemyPhases::IsOpen, Make<TutorialEnemyPhases>},
    {TutorialType::toElder, TutorialToElderPhases::IsOpen, Make<TutorialToElderPhases>},
    {TutorialType::movement, TutorialMovementPhases::IsOpen, Make<TutorialMovementPhases>},
    {TutorialType::talent, TutorialCharacterPhases::IsOpen, Make<TutorialCharacterPhases>},
    {TutorialType::rest, TutorialRestPhases::IsOpen, Make<TutorialRestPhases>},
    {TutorialType::rating, AppRatingPhases::IsOpen, Make<AppRatingPhases>},
    {TutorialType::difficulty, DifficultyPhases::IsOpen, Make<DifficultyPhases>},
}};

// Null without a reference scene or its canvas; StartTutorial then logs an error and opens
// nothing.
GameObject* PanelParent() {
    const ReferenceScene* references = ReferenceScene::Instance();
    return references ? references->menuCanvas.get() : nullptr;
}

// A scene may name its own narrator template; an empty name falls back to the built one.
std::string_view TemplatePath() {
    const ReferenceScene* references = ReferenceScene::Instance();
    if (references && !references->narratorTemplate.empty()) return references->narratorTemplate;
    return TutorialIntro::kTemplate;
}

// A path whose first name is that of an active object at the top of a scene, or a name alone. A trailing
// "/*" stands for the first shown child of what comes before it, so a pointer can name a list's first entry.
GameObject* FindShown(std::string_view path) {
    constexpr std::string_view kFirstShown = "/*";
    if (path.ends_with(kFirstShown)) {
        const GameObject* list = FindShown(path.substr(0, path.size() - kFirstShown.size()));
        if (!list) return nullptr;
        for (const auto& child : list->children()) {
            if (child->activeInHierarchy() && !child->IsDestroying()) return child.get();
        }
        return nullptr;
    }
    GameObject* found = path.find('/') == std::string_view::npos ? GameObject::Find(path)
                                                                 : Utility::FindRecursive(path);
    // A hidden control counts as not found, so the pointer never lies over something the player
    // cannot see.
    return found && found->activeInHierarchy() ? found : nullptr;
}

}  // namespace

// --- the template ---

void TutorialIntro::Build(GameObject& root) {
    const auto panel = Box(root).Add<TutorialIntro>();
    TutorialIntro* self = panel;
    AddPanelCanvas(*panel);
    panel->anim = root.AddComponent<engine::Animator>("Animators/Narrator");

    // The box is the panel's background: a tap anywhere on it is the background's tap.
    const auto box = panel.WoodPanel("Box").At(anchor::kBottom, {0, kBoxMargin}, kBoxSize);
    // The callbacks keep the panel as a raw pointer; their buttons are built inside the panel and
    // go with it.
    box.MakeButton([self] { self->ClickOnBackground(); });
    panel->box = &box.object();
    box.Picture("Narrator", tutorial_pictures::kNarrator)
        .At(anchor::kBottomLeft, {theme::kGap, 0}, kNarratorSize);
    const auto text = box.Label("Text")
                          .Stretch({.left = kNarratorSize.x + 2 * theme::kGap,
                                    .bottom = theme::kPanelPadding * 0.6f,
                                    .right = kSkipSize.x + 2 * theme::kGap,
                                    .top = theme::kPanelPadding * 0.6f})
                          .Font(theme::kBodyFont)
                          .Align(engine::TextAlign::Left);
    text->style.minFontSize = theme::kSmallestFont;
    panel->textBox = text;
    const auto skip = box.TextButton("Skip", GameTexts::UITutorialIntro::Skip, [self] { self->Skip(); })
                          .At(anchor::kBottomRight, {-theme::kGap, theme::kGap}, kSkipSize);
    panel->skipButton = &skip.object();

    // Lies over the control that the narrator points at and takes its tap.
    const auto target = panel.Group("ClickTarget").At(anchor::kBottomLeft, {}, {100, 100}).Hidden();
    // Goes straight to Next, past the checks in ClickOnBackground, which turn away taps on the box
    // while this target shows.
    target.MakeButton([self] { self->Next(); });
    target.Picture("Pointer", tutorial_pictures::kPointer)
        .At(anchor::kTop, {0, kPointerSize.y * 0.9f}, kPointerSize);
    // Its position and size here are provisional: PointAt sets both before it shows the target.
    panel->clickTarget = &target.object();
}

void RegisterTutorialTemplates(engine::TemplateRegistry& templates) {
    templates.Register(TutorialIntro::kTemplate, TutorialIntro::Build);
}

// --- opening ---

TutorialIntro* TutorialIntro::openedInstance() {
    TutorialIntro* panel = engine::Service<OpenedNarrator>().panel.get();
    return panel && !panel->gameObject().IsDestroying() ? panel : nullptr;
}

bool TutorialIntro::CheckTutorials() {
    if (openedInstance()) return false;
    for (const DueTutorial& tutorial : kDueTutorials) {
        if (!tutorial.make || !tutorial.isOpen()) continue;
        StartTutorial(tutorial.make());
        // Without a canvas nothing opened and the answer is false; later tutorials and the
        // difficulty announcement are not tried in the same call.
        return openedInstance() != nullptr;
    }
    return TutorialServices().announceUnlockedDifficulty();
}

// Takes over the step list; when a narrator is already open or there is no canvas, the list is
// dropped on return.
void TutorialIntro::StartTutorial(std::unique_ptr<TutorialPhases> phases) {
    if (openedInstance()) return;
    GameObject* parent = PanelParent();
    if (!parent) {
        engine::Log::Error("The narrator has no canvas to open on");
        return;
    }
    auto& panel = engine::Instantiate<TutorialIntro>(TemplatePath(), parent);
    // Set before Setup, so that openedInstance already finds the panel while Setup adds it to the
    // panel manager.
    engine::Service<OpenedNarrator>().panel = &panel;
    panel.Setup(std::move(phases));
}

// Combat is free without a narrator; with one, its step list decides, and AllowCombat is false by
// default. The enemy lesson therefore closes its panel before the hero reaches the marked cell.
bool TutorialIntro::IsAllowingCombat() {
    const TutorialIntro* panel = openedInstance();
    return !panel || !panel->tutorialPhases || panel->tutorialPhases->AllowCombat;
}

void TutorialIntro::Reset() {
    // The start, inventory, enemy, toElder and rating tutorials are not in this list and keep
    // their state.
    for (const TutorialType type : {TutorialType::talent, TutorialType::movement, TutorialType::quest,
                                    TutorialType::rest, TutorialType::difficulty})
        TutorialProgress::SetFinished(type, false);
}

// --- the panel ---

void TutorialIntro::Setup(std::unique_ptr<TutorialPhases> phases) {
    tutorialPhases = std::move(phases);
    if (tutorialPhases) {
        tutorialPhases->anim = anim;
        // Weak, because a step list may still call this from a listener when the panel is gone;
        // the call then does nothing.
        tutorialPhases->TriggerNext = [self = engine::WeakRef<TutorialIntro>(this)] {
            if (TutorialIntro* panel = self.get()) panel->Next();
        };
    }
    if (skipButton) skipButton->SetActive(tutorialPhases && tutorialPhases->IsSkippable());
    PanelManager::AddPanel(this);
}

void TutorialIntro::Start() {
    // The animator receives the enum's numeric value, so reordering TutorialType changes what it
    // is told.
    if (anim && tutorialPhases) anim->SetInteger("type", static_cast<int>(tutorialPhases->GetTutorialType()));
    StartRoutine(ShowNext(true));
}

void TutorialIntro::ClickOnBackground() {
    // While the pointer shows, only the control under it leads on. While IsHandleNext is set, the
    // step itself decides, as the enemy lesson does until its marked cell is tapped.
    const bool pointing = clickTarget && clickTarget->activeSelf();
    if (pointing || (tutorialPhases && tutorialPhases->IsHandleNext)) return;
    Next();
}

void TutorialIntro::Next() {
    // A second step must not begin before the first one's preparation is done.
    if (preparing_ || ended_) return;
    // Cleared before ShowNext, because the next step's preparation may set it again for its own
    // wait.
    if (tutorialPhases) tutorialPhases->IsHandleNext = false;
    if (anim) anim->SetTrigger("clear");
    StartRoutine(ShowNext(false));
}

engine::Routine TutorialIntro::ShowNext(bool first) {
    nextText_.reset();
    if (tutorialPhases) {
        // Next turns taps away for as long as this is set. Skip does not look at it, so a tutorial
        // can be skipped in mid-preparation.
        preparing_ = true;
        co_await tutorialPhases->GetNext(nextText_);
        preparing_ = false;
    }
    // A list of three steps gives a text on the first three calls and none on the fourth, which
    // ends the tutorial.
    if (nextText_) {
        if (textBox) textBox->text = *nextText_;
        SceneBehavior::PlaySound(engine::Sounds().Get(sound_paths::kNextPage));
    } else if (!first) {
        // This stops the panel's routines, the running one included, so no work may follow it
        // here.
        EndTutorial();
    }
}

void TutorialIntro::Skip() {
    if (ended_) return;
    if (tutorialPhases) tutorialPhases->OnSkip();
    EndTutorial();
}

void TutorialIntro::EndTutorial() {
    if (ended_) return;
    ended_ = true;
    StopAllRoutines();
    // A preparation stopped in mid-wait never returns to ShowNext to clear this.
    preparing_ = false;
    OpenedNarrator& opened = engine::Service<OpenedNarrator>();
    // Must come before End: the movement lesson's End calls CheckTutorials, which opens nothing
    // while a narrator still counts as open.
    if (opened.panel.get() == this) opened.panel = nullptr;
    if (tutorialPhases) tutorialPhases->End();
    GameObject::Destroy(&gameObject());
}

// Also reached when the panel goes without EndTutorial, as on a scene change. End is not called
// here, so what a step list must undo in every case belongs in WhenDestroyed.
void TutorialIntro::OnPanelDestroyed() {
    StopAllRoutines();
    if (tutorialPhases) tutorialPhases->WhenDestroyed();
    OpenedNarrator& opened = engine::Service<OpenedNarrator>();
    // End may already have opened the next narrator, whose reference must survive the old panel's
    // destruction.
    if (opened.panel.get() == this) opened.panel = nullptr;
    // The step list goes with the panel, and with it whatever it listens to.
    tutorialPhases.reset();
}

void TutorialIntro::Update() {
    if (tutorialPhases) tutorialPhases->OnUpdate();
}

void TutorialIntro::Pause() {
    // Only the box is hidden; the click target lies beside it and keeps its state.
    if (box) box->SetActive(false);
}

void TutorialIntro::Continue() {
    if (box) box->SetActive(true);
}

void TutorialIntro::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "PointAt") PointAt(argument);
}

void TutorialIntro::PointAt(std::string_view path) {
    if (!clickTarget) return;
    GameObject* control = path.empty() ? nullptr : FindShown(path);
    auto* controlRect = control ? control->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!controlRect) {
        // With the target hidden, taps on the box lead on again, so a missing control cannot block
        // the tutorial.
        clickTarget->SetActive(false);
        return;
    }
    const engine::Rect area = controlRect->WorldRect();
    auto& targetRect = engine::ui::RectTransform::Of(*clickTarget);
    auto& ownRect = engine::ui::RectTransform::Of(gameObject());
    const engine::Rect parent = ownRect.WorldRect();
    // From the screen's units to the panel's, which the canvas scales to the screen.
    const float scale = parent.width > 0 ? ownRect.size().x / parent.width : 1.0f;
    // If the panel is 1920 units wide and covers 960 on the screen, the scale is 2: a control 100
    // to the right of the panel's edge and 50 wide gets offset 200 and width 100. The width's
    // ratio serves for both axes.
    targetRect.anchoredPosition = {(area.x - parent.x) * scale, (area.y - parent.y) * scale};
    targetRect.sizeDelta = {area.width * scale, area.height * scale};
    clickTarget->SetActive(true);
    // Brings the target in front of the box, so that it gets the tap where the two overlap.
    clickTarget->SetAsLastSibling();
}

}  // namespace emberlore
