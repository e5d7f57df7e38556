/*
 * Walks the player through task mode with a stack of panels of which one is shown at a time.
 * TryOpen decides whether the template is placed over the views, and Start shows the first panel.
 * From then on Update turns each press into the action of the panel being left, a step of state,
 * and the swap to the next panel. The same number is the child index under Steps, the index into
 * the texts and the case in PerformStep, so these must stay in step with each other.
 */
#include "habits/tutorial.h"

#include <string>

#include <fmt/format.h>

#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "frame/localization/game_texts.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/reference_scene.h"
#include "frame/views/scene_behavior.h"
#include "habits/taskmanager.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

constexpr char kObjectName[] = "TaskTutorial";
constexpr char kTasksView[] = "Scenes/Tasks";
constexpr char kTaskList[] = "Scenes/Tasks/Canvas/Scroll View/Viewport/Content";
// These number the panel whose press triggers the action, not the panel that follows. A press on
// panel 5 opens group 0, so the habit row is there when panel 6 appears and points at it; the
// press on panel 6 then opens that same row for editing.
constexpr int kOpenView = 2;
constexpr int kShowGroup = 5;
constexpr int kEditHabit = 6;
constexpr int kCancelEdit = 8;
constexpr int kShowTodos = 14;
// Panels that point at something: at the side menu's tasks button, and at the second habit of group 0.
constexpr int kPointAtTasksButton = 2;
constexpr int kPointAtHabit = 6;
constexpr size_t kSecondHabitRow = 3;  // after the group row, the separator and the first habit
constexpr size_t kButtonRow = 4;       // the confirm-and-cancel row under it

// One entry per panel, in order. Build dereferences each of them, so there must be exactly kSteps;
// a text put in the middle also shifts the panel numbers above.
const GameText* const kTexts[Tutorial::kSteps] = {
    &GameTexts::UITutorial::InThisGameYouWillProgressThrough,
    &GameTexts::UITutorial::TheFieldsAreLockedYouCanUnlock,
    &GameTexts::UITutorial::ClickTheButtonToGetIntoThe,
    &GameTexts::UITutorial::WithTheTaskMenuYouCanManage,
    &GameTexts::UITutorial::TheTasksAreGroupedIntoDifferentCategories,
    &GameTexts::UITutorial::ToDisplayAllTasksOfTheCategory,
    &GameTexts::UITutorial::SomeDefaultTasksAreAlreadyDefinedIf,
    &GameTexts::UITutorial::NowYouCanChangeTheNameAnd,
    &GameTexts::UITutorial::WhenTheEditingIsFinishedYouCan,
    &GameTexts::UITutorial::ToAddANewTaskClickOn,
    &GameTexts::UITutorial::IfYouHaveDoneATaskClick,
    &GameTexts::UITutorial::ThroughLevelingATaskYouLevelThe,
    &GameTexts::UITutorial::IfYouDoTasksRegularyYouBuilt,
    &GameTexts::UITutorial::TheMoreHabitsYouHaveAndThe,
    &GameTexts::UITutorial::ForOneTimeOnlyTasksYouCan,
    &GameTexts::UITutorial::ForDoingTodoTasksYouReceiveGold,
    &GameTexts::UITutorial::ThisWasTheTutorialYouCanNow,
};

// The object a pointing panel points at, while it is shown.
GameObject* Target(int panel) {
    if (panel == kPointAtTasksButton) return GameObject::Find("TasksButton");
    if (panel != kPointAtHabit) return nullptr;
    GameObject* list = Utility::FindRecursive(kTaskList);
    // Null if the list is absent or has no fourth child, and the caller then hides the arrow.
    return list && list->childCount() > kSecondHabitRow ? list->GetChild(kSecondHabitRow) : nullptr;
}

}  // namespace

void Tutorial::Build(GameObject& root) {
    auto* tutorial = root.AddComponent<Tutorial>();
    const Box box(root);
    const auto steps = box.Group("Steps").Stretch();
    tutorial->tutorialStepsPanel = &steps.object();
    for (int step = 0; step < kSteps; ++step) {
        // Names and counter start at 1 while state starts at 0: panel 0 is Step1 and reads 1 / 17.
        // Each panel starts hidden, and ShowPanel brings up the one in turn.
        const auto panel = steps.Group(fmt::format("Step{}", step + 1)).Stretch().Hidden();
        panel.Dimmer();
        const bool points = step == kPointAtTasksButton || step == kPointAtHabit;
        // A pointing panel leaves the middle of the screen to what it points at.
        const auto card =
            panel.WoodPanel("Card")
                .At(points ? anchor::kTop : anchor::kCenter, {0, points ? -70.0f : 0.0f}, {1100, 0})
                .FitHeight()
                .MakeColumn(theme::kGap)
                .Padding(Insets::All(theme::kPanelPadding));
        card.Label("Counter", fmt::format("{} / {}", step + 1, kSteps)).Font(theme::kSmallFont);
        card.Label("Text", *kTexts[step]).Font(theme::kBodyFont);
        card.Label("Next", Utility::GetTranslation("Tippe, um weiterzugehen", "Tap to continue"))
            .Font(theme::kSmallFont)
            .Tint(palette::kGold);
        if (points) {
            panel.Picture("Arrow", ui_pictures::kDropDownArrow)
                .Size({110, 110})
                .Tint(palette::kGold)
                .IgnoreLayout();
        }
    }
    tutorial->nextSound = engine::Sounds().Get(sound_paths::kNextPage);
}

void Tutorial::TryOpen() {
    if (prefs::kTasksOn.Get() != 1 || prefs::kTutorialTaskFinished.Get() != 0) return;
    // Found by the name it is given below, so a second call while one is open adds nothing.
    if (GameObject::Find(kObjectName)) return;
    const ReferenceScene* scene = ReferenceScene::Instance();
    GameObject* canvas = scene ? scene->menuCanvas.get() : nullptr;
    if (!canvas) return;
    GameObject* tutorial = engine::TemplateRegistry::Current().Instantiate(kTemplate, canvas, kObjectName);
    // The last sibling is drawn on top of the others under the same canvas.
    if (tutorial) tutorial->SetAsLastSibling();
}

void Tutorial::Start() {
    gameController = GameObject::FindWithTag(kGameController);
    openedFrame_ = engine::Time::frameCount();
    ShowPanel(0, true);
}

void Tutorial::Update() {
    // The press that opened the tutorial, on the map, is not one on its first panel.
    if (!engine::Input::Current().PrimaryPressed() || engine::Time::frameCount() == openedFrame_) return;
    // The action runs before the panel changes, since the next panel may point at something that
    // this action creates. A step that cannot be done returns quietly, and the tutorial still
    // moves on.
    PerformStep(state);
    ++state;
    GameObject* steps = tutorialStepsPanel.get();
    // With 17 panels, the press on panel 16 makes state 17, which has no child, and the tutorial
    // ends. The finished mark is set only there, so a tutorial broken off earlier starts again at
    // its first panel.
    if (steps && state < static_cast<int>(steps->childCount())) {
        ShowPanel(state - 1, false);
        ShowPanel(state, true);
        SceneBehavior::PlaySound(nextSound);
        return;
    }
    prefs::kTutorialTaskFinished.Set(1);
    GameObject::Destroy(&gameObject());
}

// An index out of range is ignored.
void Tutorial::ShowPanel(int index, bool shown) {
    GameObject* steps = tutorialStepsPanel.get();
    if (!steps || index < 0 || index >= static_cast<int>(steps->childCount())) return;
    GameObject* panel = steps->GetChild(static_cast<size_t>(index));
    panel->SetActive(shown);
    if (shown) PointArrows(*panel);
}

// Beside its target on the side with more room, pointing at it; the target may come into view only after
// the last step's action.
void Tutorial::PointArrows(GameObject& panel) {
    GameObject* arrow = panel.FindChild("Arrow");
    // Reads state and not the panel's own index, so state has to be advanced before ShowPanel is
    // called, as Update does.
    GameObject* target = Target(state);
    if (!arrow) return;
    arrow->SetActive(target != nullptr);
    if (!target) return;
    // The step just performed may have created the target's row, whose rectangle can be relied on
    // only after a layout pass.
    engine::ui::Canvas::LayOutAll();
    const engine::Rect box = engine::ui::RectTransform::Of(*target).WorldRect();
    // Example: on a screen 1920 wide, a target at x 1200 with width 400 has its centre at 1400,
    // past 960. The arrow goes to its left, at 1160 with a scale factor of 1.
    const bool fromLeft = box.x + box.width / 2 > engine::Input::Current().screenSize().x / 2;
    const float gap = 40.0f * engine::ui::Canvas::ScaleFactor();
    // The arrow's picture points down.
    arrow->transform().SetLocalRotation(fromLeft ? 90.0f : -90.0f);
    engine::ui::RectTransform::Of(*arrow).SetWorldPosition(
        {fromLeft ? box.x - gap : box.x + box.width + gap, box.y + box.height / 2});
}

Taskmanager* Tutorial::FindTaskManager() {
    // The found view is kept as a weak reference, so once that object is destroyed the search runs
    // again instead of using a dead pointer.
    if (Taskmanager* manager = taskManager.get()) return manager;
    GameObject* view = Utility::FindRecursive(kTasksView);
    taskManager = view ? view->GetComponent<Taskmanager>() : nullptr;
    return taskManager.get();
}

void Tutorial::PerformStep(int step) {
    switch (step) {
        case kOpenView: {
            GameObject* controller = gameController.get();
            Menu* menu = controller ? controller->GetComponent<Menu>() : nullptr;
            if (!menu) return;
            // The view may be built frames later; the overview is shown once it is there.
            const engine::WeakRef<Tutorial> self = this;
            menu->ChangeScene(ViewIndex::tasks, [self] {
                if (Tutorial* tutorial = self.get())
                    if (Taskmanager* manager = tutorial->FindTaskManager())
                        manager->DisplayList(Taskmanager::kOverview);
            });
            return;
        }
        case kShowGroup:
            // List index 0 is the first task group, whose second habit the next panel points at.
            if (Taskmanager* manager = FindTaskManager()) manager->DisplayList(0);
            return;
        case kEditHabit: {
            Taskmanager* manager = FindTaskManager();
            GameObject* list = Utility::FindRecursive(kTaskList);
            if (!manager || !list || list->childCount() <= kSecondHabitRow) return;
            GameObject* row = list->GetChild(kSecondHabitRow);
            // Only a habit's row; with fewer habits this place holds the add row.
            if (!manager->IsHabitRow(*row)) return;
            manager->EditTask(*row);
            return;
        }
        case kCancelEdit: {
            GameObject* list = Utility::FindRecursive(kTaskList);
            if (!list || list->childCount() <= kButtonRow) return;
            GameObject* row = list->GetChild(kButtonRow);
            // The place in the list alone does not prove that an edit is open, so the name is
            // checked before a button is pressed.
            if (row->name() != Taskmanager::kButtonRowName || row->childCount() == 0) return;
            // The first child is the cancel button. Pressing it ends the edit through the row's
            // own handler, so the tutorial needs no knowledge of how an edit is undone.
            if (auto* cancel = row->GetChild(0)->GetComponent<engine::ui::Button>()) cancel->Press();
            return;
        }
        case kShowTodos:
            if (Taskmanager* manager = FindTaskManager()) manager->DisplayList(Taskmanager::kTodos);
            return;
        default: return;
    }
}

}  // namespace emberlore
