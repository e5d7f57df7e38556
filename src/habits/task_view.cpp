/*
 * Builds the widgets of the task view in code and registers them as named templates, from the
 * frame with its tabs and scroll list down to the rows that fill the list. Building the view
 * leaves a Taskmanager that holds the tabs, the scroll view, the plus button and the template
 * paths, and it later instantiates rows by those paths. Builders of data rows store pointers to
 * their parts in a TaskRow, through which the manager fills them. Tab markers, the confirm and
 * cancel buttons and the group info are read by child order instead, so their pieces must keep
 * their sequence. RegisterTaskViewTemplates has to run before the view or a row is instantiated.
 */
#include <array>
#include <string>

#include "art/icon_pictures.h"
#include "art/task_pictures.h"
#include "art/ui_pictures.h"
#include "engine/audio/sound_library.h"
#include "engine/paint/picture_library.h"
#include "engine/scene/templates.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/confirm_panel_controller.h"
#include "frame/preference_keys.h"
#include "frame/ui/kit.h"
#include "frame/utility.h"
#include "frame/views/side_menu.h"
#include "frame/views/view_frame.h"
#include "frame/views/view_index.h"
#include "frame/widgets/click.h"
#include "habits/task_view_layout.h"
#include "habits/taskmanager.h"
#include "habits/todo_item.h"
#include "habits/tutorial.h"
#include "sounds/sound_paths.h"

namespace emberlore {

using engine::GameObject;

namespace {

using namespace task_view_layout;

constexpr char kTaskgroupItem[] = "Prefabs/Tasks/TaskgroupItem";
constexpr char kTaskItem[] = "Prefabs/Tasks/TaskItem";
constexpr char kHabbitItem[] = "Prefabs/Tasks/HabbitItem";
constexpr char kTodoItem[] = "Prefabs/Tasks/TodoItem";
constexpr char kTaskButtonItem[] = "Prefabs/Tasks/TaskButtonItem";
constexpr char kLevelPanel[] = "Prefabs/Tasks/LevelPanel";
constexpr char kSeperator[] = "Prefabs/Tasks/Seperator";
constexpr char kTaskgroupInfo[] = "Prefabs/Tasks/TaskgroupInfo";

constexpr float kIconPlace = 100.0f;
constexpr float kTextLeft = 150.0f;
constexpr float kPip = 26.0f;
constexpr engine::Vec2 kMarkerSize{168.0f, 150.0f};

// By tab: overview, the five groups, strong habits, to-dos.
const char* TabIcon(int tab) {
    if (tab == 0) return task_pictures::kOverview;
    // Tabs 1 to 5 map to entries 0 to 4, so tab 3 takes the third group's picture. Tab 0 has to be
    // handled first, since tab - 1 would wrap to a huge index.
    if (tab <= 5) return task_pictures::kGroups[static_cast<size_t>(tab - 1)];
    return tab == 6 ? task_pictures::kStrongHabits : icon_pictures::kTasks;
}

// The group tabs 1 to 5 fall to the default and get an empty label, so their markers show the icon
// alone. The label object still exists, which keeps the child count the same for all markers.
std::string TabName(int tab) {
    switch (tab) {
        case 0: return Utility::GetTranslation("Übersicht", "Overview");
        case 6: return Utility::GetTranslation("Gewohnheiten", "Habits");
        case 7: return Utility::GetTranslation("To-dos", "To-dos");
        default: return {};
    }
}

// A plate with the tab's icon and, third, its name; a row's icon is a small copy without the name.
void BuildTabMarker(GameObject& root, int tab) {
    const Widget<engine::ui::RectTransform> marker(Box(root), &engine::ui::RectTransform::Of(root));
    marker.At(anchor::kTop, {}, kMarkerSize).Ground(Tone::Dark);
    marker.WoodPanel("Plate").Stretch();
    marker.Picture("Icon", TabIcon(tab)).Size({116, 116}).At(anchor::kTop, {0, -6});
    // Has to stay the third child: Taskmanager::SetTaskIcon removes the child at index 2 from its
    // copy to get an icon without a name.
    marker.Label("Label", TabName(tab))
        .Font(theme::kSmallestFont + 4)
        .Dock(anchor::kBottom, 32, {.bottom = 4});
}

Box RowBase(GameObject& root, float height = kRowHeight, Tone ground = Tone::Light) {
    return Widget<engine::ui::RectTransform>(Box(root), &engine::ui::RectTransform::Of(root))
        .Height(height)
        .Ground(ground);
}

// Fills parts.pips in order from the left, which SetProgressBar relies on when it lights the first
// ones. The pips are all made here and later shown or hidden, so a row can never show more than
// the array holds.
Widget<engine::ui::Image> Pips(const Box& parent, TaskRow& parts) {
    const auto pips = parent.Group("Pips").MakeRow(8).AlignChildren(anchor::kLeft);
    for (size_t i = 0; i < parts.pips.size(); ++i)
        parts.pips[i] = pips.Skin("Pip" + std::to_string(i), {}).Size({kPip, kPip});
    return {pips, nullptr};
}

// The level, the level bar and the pips, as the level row, the group rows and the habit rows show them.
void BuildProgress(const Box& display, TaskRow& parts, float right) {
    parts.levelNumber =
        display.Label("Level").Font(theme::kBodyFont).Bold().At(anchor::kRight, {-right, 14}, {90, 60});
    parts.levelBar =
        display.Bar("LevelBar", palette::kGold).At(anchor::kRight, {-right - 110, 18}, {300, 32});
    Pips(display, parts).At(anchor::kRight, {-right - 110, -26}, {300, kPip});
}

// Makes just an empty place. SetTaskIcon later puts a shrunken tab marker into it; to-do rows
// never ask for one, so theirs stays empty.
void BuildRowIcon(const Box& row, TaskRow& parts) {
    parts.icon = &row.Group("IconPlace").At(anchor::kLeft, {24, 0}, {kIconPlace, kIconPlace}).object();
}

// The name, size or difficulty and delete button of a row being edited.
void BuildEditPart(const Box& row, TaskRow& parts) {
    // Lies over the same area as the Display group and starts hidden. OpenEdit and FinishEditItem
    // swap the two, so one of them is visible at a time.
    const auto edit = row.Group("Edit").Stretch({.left = kTextLeft, .right = 24}).Hidden();
    parts.edit = &edit.object();
    parts.input = edit.InputField("NameInput", Utility::GetTranslation("Name", "Name"))
                      .At(anchor::kLeft, {0, 0}, {560, 88});
    // Typed text is shown as it is; with rich text on, tags in a name would be taken as
    // formatting.
    parts.input->textComponent->style.richText = false;
    parts.editLabel = edit.Label("SizeLabel").Font(theme::kSmallFont).At(anchor::kLeft, {590, 30}, {360, 44});
    parts.slider = edit.Slider("Slider").At(anchor::kLeft, {590, -22}, {360, 56});
    // The range is not set here, because habits and to-dos share this part; FillEditPart sets it
    // by the kind of row.
    parts.slider->wholeNumbers = true;
    // FillEditPart looks this component up on the row itself and needs it to write the slider's
    // value as words into the label.
    auto* item = row.object().AddComponent<TodoItem>();
    item->label = parts.editLabel;
    GameObject* rowObject = &row.object();
    edit.IconButton("Delete", ui_pictures::kCross,
                    [rowObject] {
                        // The manager is looked up at the press by walking up from the row, so the
                        // template can be built without knowing which view it will belong to.
                        Taskmanager* manager = rowObject->GetComponentInParent<Taskmanager>();
                        if (!manager) return;
                        Taskmanager::PlaySound(manager->deleteSound);
                        // The answer comes later, when the list may have been made again or the
                        // view closed. Weak references let the callback find that out and do
                        // nothing, where raw pointers would dangle.
                        const engine::WeakRef<Taskmanager> view = manager;
                        const engine::WeakRef<GameObject> target = rowObject;
                        manager->OpenConfirmPanel(
                            [view, target] {
                                Taskmanager* open = view.get();
                                GameObject* targetRow = target.get();
                                if (!open || !targetRow) return;
                                // Habit rows and to-do rows share this button, so the open list
                                // decides which controller the row's id is meant for.
                                if (prefs::kOpenList.Get() == Taskmanager::kTodos) {
                                    open->DeleteTodo(*targetRow);
                                } else {
                                    open->DeleteTask(*targetRow);
                                }
                            },
                            {});
                    })
        .At(anchor::kRight, {0, 0}, {96, 96});
}

void BuildHabitRow(GameObject& root, bool todo) {
    const Box row = RowBase(root);
    row.Inset("Background").Stretch().Touchable();
    auto* parts = root.AddComponent<TaskRow>();
    // Click sits on the row's root, while the touchable background gives it an area to be hit on.
    // BindPresses attaches the tap and long press once the row has its data.
    parts->click = &Click::AddTo(root);
    BuildRowIcon(row, *parts);
    const auto display = row.Group("Display").Stretch({.left = kTextLeft, .right = 24});
    parts->display = &display.object();
    parts->nameLabel = display.Label("Name")
                           .Align(engine::TextAlign::Left)
                           .Plain()
                           .Stretch({.right = todo ? 260.0f : 640.0f});
    const auto counter = display.Row("Counter", 8).At(anchor::kRight, {0, 0}, {180, 80});
    if (todo) counter.Picture("Coin", icon_pictures::kGold).Size({56, 56});
    parts->counter = counter.Label("Count").Font(theme::kBodyFont).Bold().Width(100);
    if (!todo) BuildProgress(display, *parts, 190);
    BuildEditPart(row, *parts);
}

void BuildTaskItem(GameObject& root) {
    BuildHabitRow(root, false);
}

void BuildTodoItem(GameObject& root) {
    BuildHabitRow(root, true);
}

void BuildTaskgroupItem(GameObject& root) {
    const Box row = RowBase(root);
    row.Panel("Background").Stretch().Tint(palette::kOldParchment);
    // Made without a handler, since the template does not know its group; CreateTaskGroupObject
    // adds the listener that opens the info.
    row.MakeButton();
    auto* parts = root.AddComponent<TaskRow>();
    BuildRowIcon(row, *parts);
    parts->nameLabel =
        row.Label("Name").Align(engine::TextAlign::Left).Bold().Stretch({.left = kTextLeft, .right = 860});
    BuildProgress(row, *parts, 300);
    const auto skill = row.Row("Skilltree", 8).At(anchor::kRight, {-24, 0}, {240, 96});
    parts->skilltreeIcon = skill.Picture("SkilltreeIcon").Size({80, 80});
    parts->skillPoints = skill.Label("Points").Font(theme::kBodyFont).Bold().Width(120);
}

// Name and icon are fixed here and not stored in the TaskRow, so the manager sets just the level,
// the bar and the pips.
void BuildLevelPanel(GameObject& root) {
    const Box row = RowBase(root, kRowHeight, Tone::Dark);
    row.WoodPanel("Background").Stretch();
    auto* parts = root.AddComponent<TaskRow>();
    const Box icon = row.Group("IconPlace").At(anchor::kLeft, {24, 0}, {kIconPlace, kIconPlace});
    icon.Picture("Icon", task_pictures::kOverview).Stretch();
    row.Label("Name", Utility::GetTranslation("Deine Stufe", "Your level"))
        .Align(engine::TextAlign::Left)
        .Bold()
        .Stretch({.left = kTextLeft, .right = 860});
    BuildProgress(row, *parts, 300);
}

// A row for reading: it has no Click, no button and no edit part. From the right edge the gold
// reaches 204 units in, the bar spans 230 to 570 and the percentage 600 to 730, which is why the
// name stops at 760.
void BuildHabbitItem(GameObject& root) {
    const Box row = RowBase(root);
    row.Inset("Background").Stretch();
    auto* parts = root.AddComponent<TaskRow>();
    BuildRowIcon(row, *parts);
    parts->nameLabel =
        row.Label("Name").Align(engine::TextAlign::Left).Plain().Stretch({.left = kTextLeft, .right = 760});
    parts->percent =
        row.Label("Percent").Font(theme::kBodyFont).Bold().At(anchor::kRight, {-600, 0}, {130, 60});
    parts->strengthBar = row.Bar("StrengthBar", palette::kGreen).At(anchor::kRight, {-230, 0}, {340, 36});
    const auto gold = row.Row("Gold", 8).At(anchor::kRight, {-24, 0}, {180, 80});
    gold.Picture("Coin", icon_pictures::kGold).Size({56, 56});
    parts->gold = gold.Label("Amount").Font(theme::kBodyFont).Bold().Width(100);
}

void BuildSeperator(GameObject& root) {
    const Box row = RowBase(root, 24);
    row.Skin("Rule", {}).Tint(palette::kOldParchment).Stretch(Insets::Symmetric(40, 9));
}

void BuildTaskButtonItem(GameObject& root) {
    const auto buttons = RowBase(root, theme::kButtonSize.y + 16).MakeRow(theme::kGap * 2);
    // Cancel has to come before Confirm: AddTaskButtonItem goes by position and treats the first
    // child as the one that resets the edit.
    buttons.TextButton("Cancel", Utility::GetTranslation("Abbrechen", "Cancel"));
    buttons.TextButton("Confirm", Utility::GetTranslation("Bestätigen", "Confirm"));
}

void BuildTaskgroupInfo(GameObject& root) {
    const Widget<engine::ui::RectTransform> info(Box(root), &engine::ui::RectTransform::Of(root));
    info.At(anchor::kBottomLeft, {}, {680, 440}).Ground(Tone::Dark);
    info.WoodPanel("Plate").Stretch();
    const auto texts = info.Group("Texts").Stretch(Insets::All(44)).MakeColumn(12);
    // ShowTaskgroupInfo fills these texts by their order, name then description then footer, so a
    // new text belongs after them. Heights 56, 250 and 8 plus two gaps of 12 make 338, which fits
    // the 352 left by the margins.
    texts.Title("Name").Font(theme::kBodyFont).Height(56);
    texts.Label("Description")
        .Font(theme::kSmallFont)
        .Align(engine::TextAlign::Left, engine::VerticalAlign::Top)
        .Height(250);
    texts.Label("Footer").Height(8);
}

// The plus lives among the rows in the list's content, but it is made once per view.
// DestroyOldTasks spares it by comparing with plusItem, and the manager moves it back to the end
// whenever rows are added.
void BuildPlusItem(const Box& content, Taskmanager& manager) {
    const auto plus = content.Inset("Plus").Height(110).MakeButton([&manager] { manager.AddItem(); });
    plus.Label("Label", "+").Font(theme::kTitleFont * 1.4f).Bold();
    manager.plusItem = &plus.object();
}

}  // namespace

void Taskmanager::Build(GameObject& root) {
    auto* manager = root.AddComponent<Taskmanager>();
    GameObject* canvasObject = GameObject::Create("Canvas", &root);
    const Box sheet =
        BuildViewFrame(*canvasObject, GameTexts::UIViewTitle::Tasks, kSheetSize, SideMenu::kWidth);
    const Box canvas(*canvasObject);

    const Box tabRow =
        sheet.Group("Tabs").At(anchor::kTopLeft, {kSide, -kBelowTitle}, {kListSize.x, kTabSize.y});
    for (int tab = 0; tab < kTabCount; ++tab) {
        // Spreads the tabs over the whole list width. With eight tabs, 1552 - 8 * 188 leaves 48
        // units, so the seven gaps are just under 7 wide. Dividing by kTabCount - 1 needs at least
        // two tabs.
        const float gap = (kListSize.x - kTabSize.x * kTabCount) / (kTabCount - 1);
        const auto button =
            tabRow.Group("Tab" + std::to_string(tab))
                .At(anchor::kTopLeft, {static_cast<float>(tab) * (kTabSize.x + gap), 0}, kTabSize);
        button.Skin("Touch", {}).Tint(engine::Color::Clear()).Touchable().Stretch().IgnoreLayout();
        button.MakeButton([manager, tab] {
            PlaySound(engine::Sounds().Get(sound_paths::kButton));
            // List indices start one below tab indices: tab 0 opens list -1, the overview, and tab
            // 1 opens the first group.
            manager->DisplayList(tab - 1);
        });
        GameObject* frame = &button.Group("Frame").Stretch().object();
        // TabMarker reaches this marker as the first child of the tab's first child, and OffsetTab
        // moves it. Moving the marker and not the tab leaves the touch area in place.
        engine::TemplateRegistry::Current().Instantiate(TabMarkerTemplate(tab), frame, "Marker");
        // The touch area goes last, so that the marker draws under it and the frame stays the first child.
        button.object().FindChild("Touch")->SetAsLastSibling();
        // Pushed in tab order, because TabMarker finds a tab at list index + 1.
        manager->tabs.emplace_back(&button.object());
    }

    const float sheetTop = kSheetSize.y / 2;
    const auto list =
        canvas.ScrollView("Scroll View")
            .At(anchor::kCenter, {-SideMenu::kWidth / 2, sheetTop - kListTop - kListSize.y / 2}, kListSize);
    manager->scrollView = list;
    const auto content = list.Content();
    manager->contentTasks = &content.object();
    BuildPlusItem(content, *manager);

    // Created after the scroll view, so that an open group info draws over the rows.
    manager->taskGroupInfoPanel = &canvas.Group("TaskgroupInfoPanel").Stretch().object();

    manager->taskgroupItem = kTaskgroupItem;
    manager->taskItem = kTaskItem;
    manager->habbitItem = kHabbitItem;
    manager->todoItem = kTodoItem;
    manager->taskButtonItem = kTaskButtonItem;
    manager->levelPanel = kLevelPanel;
    manager->seperator = kSeperator;
    manager->taskgroupInfo = kTaskgroupInfo;
    manager->confirmPanel = ConfirmPanelController::kTemplate;
    // The order matters: CreateTaskGroupObject uses a group's index as the position in this list.
    for (const char* path : task_pictures::kSkilltrees)
        manager->skilltreeIcons.push_back(engine::Pictures().Get(path));
    manager->deleteSound = engine::Sounds().Get(sound_paths::kDelete);
    manager->finishEditSound = engine::Sounds().Get(sound_paths::kFinishEdit);
    manager->showInfoSound = engine::Sounds().Get(sound_paths::kShowInfo);
    manager->addTaskSound = engine::Sounds().Get(sound_paths::kAddTask);
    manager->sliderSound = engine::Sounds().Get(sound_paths::kSlider);
}

void RegisterTaskViewTemplates(engine::TemplateRegistry& templates) {
    templates.Register(ViewTemplatePath(ViewIndex::tasks), Taskmanager::Build);
    // One template per tab serves both the tab strip and the icons in the rows. The lambda
    // captures tab by value, since the loop variable is gone by the time a template is built.
    for (int tab = 0; tab < Taskmanager::kTabCount; ++tab)
        templates.Register(TabMarkerTemplate(tab), [tab](GameObject& root) { BuildTabMarker(root, tab); });
    templates.Register(kTaskgroupItem, BuildTaskgroupItem);
    templates.Register(kTaskItem, BuildTaskItem);
    templates.Register(kHabbitItem, BuildHabbitItem);
    templates.Register(kTodoItem, BuildTodoItem);
    templates.Register(kTaskButtonItem, BuildTaskButtonItem);
    templates.Register(kLevelPanel, BuildLevelPanel);
    templates.Register(kSeperator, BuildSeperator);
    templates.Register(kTaskgroupInfo, BuildTaskgroupInfo);
    templates.Register(Tutorial::kTemplate, Tutorial::Build);
}

}  // namespace emberlore
