/*
 * Builds and drives the small scene objects that sit on a map cell: quest pins, habit locks,
 * merchant stalls, signposts and attack arrows. Each kind has a Build that puts its parts together
 * and keeps weak references to them, and the registration at the end ties it to its template name.
 * An instance is then given the cell's render index, which is added to a fixed layer for each part
 * so that the parts sort within the cell. Later calls change pictures, colours or animator flags
 * through the references. The lock also reports back: when its fade ends, the cell redraws itself
 * and removes its task.
 */
#include "world/hexagon_markers.h"

#include <algorithm>

#include "art/map_pictures.h"
#include "art/palette.h"
#include "engine/audio/sound_library.h"
#include "engine/figure/animator.h"
#include "engine/paint/picture_library.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/text/utf8.h"
#include "engine/text/world_text.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "frame/views/menu.h"
#include "frame/views/scene_behavior.h"
#include "sounds/sound_paths.h"
#include "world/auto_text_sizer.h"
#include "world/hexagon_avatar.h"
#include "world/hexagon_game.h"
#include "world/render_order.h"

namespace emberlore {

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

// The largest size for a name, and the one that new labels start with.
constexpr float kQuestFont = 0.34f;
// A quest's name stays on its plate's one line down to this size; a longer one breaks.
constexpr float kSmallestQuestFont = 0.22f;
// DejaVu Sans Bold takes about this many ems a character in names, with room to spare.
constexpr float kBoldEmsPerCharacter = 0.68f;

// Counts code points and not bytes, as the width estimate needs letters: an "é" takes two bytes in
// UTF-8 but counts once. NextCodePoint moves the offset on, so the loop header only counts.
size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) engine::NextCodePoint(text, offset);
    return count;
}

// The object is placed at the box's centre, so the text's rectangle is laid around its own origin.
// Adding the centre to the rectangle too would shift the text twice.
engine::WorldText* AddLabel(GameObject& parent, std::string name, const map_pictures::LabelBox& box,
                            engine::Color color) {
    GameObject* object = GameObject::Create(std::move(name), &parent);
    object->transform().SetLocalPosition(engine::Vec3(box.centre));
    auto* label = object->AddComponent<engine::WorldText>();
    label->rect = engine::Rect::Around({}, box.size);
    label->style.fontSize = kQuestFont;
    label->style.bold = true;
    label->color = color;
    return label;
}

}  // namespace

// --- quests ---

void HexagonQuest::Build(GameObject& root) {
    // Loads every picture the pin can need up front, so that Intialize only has to choose between
    // them.
    auto* quest = root.AddComponent<HexagonQuest>();
    quest->goldenQuestMarker = engine::Pictures().Get(map_pictures::kGoldenQuestMarker);
    quest->normalQuestMarker = engine::Pictures().Get(map_pictures::kNormalQuestMarker);
    quest->tutorialQuestMarker = engine::Pictures().Get(map_pictures::kTutorialQuestMarker);
    quest->goldenTextContainer = engine::Pictures().Get(map_pictures::kGoldenQuestPlate);
    quest->normalTextContainer = engine::Pictures().Get(map_pictures::kNormalQuestPlate);
    // No picture yet: Intialize sets the sprite once it knows the kind of quest.
    quest->questMarker = AddMapPicture(root, "Marker", {});
    // The container and the name hang under one object, so that Intialize can hide both with a
    // single switch.
    GameObject* plate = GameObject::Create("Plate", &root);
    // The plate picture is drawn around the label's place already.
    quest->questTextContainer = AddMapPicture(*plate, "Container", {});
    quest->questTextLabel = AddLabel(*plate, "Name", map_pictures::kQuestLabel, palette::kInk);
    quest->questmarkerAnim = root.AddComponent<engine::Animator>("Animators/QuestMarker");
    quest->questTargetSound = engine::Sounds().GetAll(sound_paths::kQuestTargets);
}

// Can be called again on a marker already in use: pictures, layers and the plate's visibility are
// all set anew, so nothing is left from the quest before. If one of the three parts is gone,
// nothing is changed.
void HexagonQuest::Intialize(int renderIndex, const std::string& text, bool isMain) {
    SpriteRenderer* marker = questMarker.get();
    SpriteRenderer* plate = questTextContainer.get();
    engine::WorldText* label = questTextLabel.get();
    if (!marker || !plate || !label) return;
    marker->sprite = isMain ? goldenQuestMarker : normalQuestMarker;
    plate->sprite = isMain ? goldenTextContainer : normalTextContainer;
    marker->sortingOrder = renderIndex + RenderOrder::QUEST_MARKER;
    plate->sortingOrder = renderIndex + RenderOrder::QUEST_TEXT_CONTAINER;
    label->sortingOrder = renderIndex + RenderOrder::QUEST_TEXT_LABEL;
    const bool named = !text.empty();
    // The parent is the "Plate" object from Build. Switching the container alone would leave the
    // name standing.
    plate->gameObject().parent()->SetActive(named);
    if (named) {
        SetQuestText(text);
    } else {
        // Replaces the picture chosen above, so isMain makes no visible difference to a marker
        // without a name.
        marker->sprite = tutorialQuestMarker;
    }
    // Also brings back a pin that FadeQuestmarker had hidden.
    if (engine::Animator* animator = questmarkerAnim.get()) animator->SetBool("isQuestmarkerVisible", true);
}

// Estimates the size at which the name fills one line, then keeps it between the two limits. On a
// label 3 units wide, 10 characters give 3 / 6.8 = 0.44, cut to 0.34; 16 give 3 / 10.88 = 0.28,
// used as it is; 30 give 3 / 20.4 = 0.15, raised to 0.22, and the name breaks.
void HexagonQuest::SetQuestText(const std::string& text) {
    engine::WorldText* label = questTextLabel.get();
    if (!label) return;
    label->text = text;
    const float width = map_pictures::kQuestLabel.size.x;
    // At least one character is assumed, so an empty text does not divide by zero.
    const auto characters = static_cast<float>(std::max<size_t>(CountCharacters(text), 1));
    label->style.fontSize =
        std::clamp(width / (characters * kBoldEmsPerCharacter), kSmallestQuestFont, kQuestFont);
}

void HexagonQuest::SetQuestMarkerOffset(float offset) {
    transform().SetLocalPosition({0.0f, offset, 0.0f});
}

void HexagonQuest::PlayQuestSound() {
    // With no sounds there is no index to draw, so this has to come before the random pick.
    if (questTargetSound.empty()) return;
    engine::Random& random = engine::Random::Shared();
    SceneBehavior::PlaySound(
        questTargetSound[static_cast<size_t>(random.Next(static_cast<int>(questTargetSound.size())))]);
}

// The name keeps its ink colour; only the pin and the plate are tinted.
void HexagonQuest::SetColor(engine::Color color) {
    if (SpriteRenderer* marker = questMarker.get()) marker->color = color;
    if (SpriteRenderer* plate = questTextContainer.get()) plate->color = color;
}

// --- habit locks ---

void HexagonTask::Build(GameObject& root) {
    auto* task = root.AddComponent<HexagonTask>();
    task->taskSperre = AddMapPicture(root, "Lock", map_pictures::kHabitLockClosed);
    task->taskTextBox = AddMapPicture(root, "TextBox", map_pictures::kHabitTextBox);
    task->taskLabel = AddFittedLabel(root, palette::kCream);
    // The player typed the habit's name: its tags show as they are.
    task->taskLabel->style.richText = false;
    task->taskOpenSprite = engine::Pictures().Get(map_pictures::kHabitLockOpen);
    task->openTaskMenuSound = engine::Sounds().Get(sound_paths::kOpenTaskMenu);
    task->fadeTaskSound = engine::Sounds().Get(sound_paths::kOpenTaskLock);
    task->taskAnim = root.AddComponent<engine::Animator>("Animators/HabitLock");
    // The animator stays off until FadeTask, so the lock rests in its closed picture.
    // IsInTaskAnimation relies on this too.
    task->taskAnim->SetEnabled(false);
}

// Runs on each redraw of a locked cell, so it may only set values and must not add parts. The cell
// is remembered for FinishHexagonTask.
void HexagonTask::Intialize(int renderIndex, const std::string& text, HexagonGame& cell) {
    hexagon = &cell;
    if (SpriteRenderer* lock = taskSperre.get()) lock->sortingOrder = renderIndex + RenderOrder::TASKSPERRE;
    if (SpriteRenderer* box = taskTextBox.get()) box->sortingOrder = renderIndex + RenderOrder::TASK_TEXTBOX;
    if (engine::WorldText* label = taskLabel.get()) {
        label->sortingOrder = renderIndex + RenderOrder::TASK_LABEL;
        label->text = text;
        // The text has to be in place before the sizer fits it.
        if (auto* sizer = label->GetComponent<AutoTextSizer>()) sizer->AdjustText();
    }
}

void HexagonTask::OpenTaskMenu(int taskListIndex) {
    SceneBehavior::PlaySound(openTaskMenuSound);
    // The list is stored before the scene changes, so that the task view finds it when it opens.
    prefs::kOpenList.Set(taskListIndex);
    if (Menu* menu = Utility::GetGameControllerComponent<Menu>()) menu->ChangeScene(ViewIndex::tasks);
}

// Starts the fade and returns at once; the rest follows through the messages OpenTaskLock and
// FinishHexagonTask. Without an animator nothing starts and the flag stays false.
void HexagonTask::FadeTask() {
    engine::Animator* animator = taskAnim.get();
    if (!animator) return;
    // Build left the animator off, so it is switched on before it gets the trigger.
    animator->SetEnabled(true);
    animator->SetTrigger("fade");
    isTaskFading = true;
}

void HexagonTask::OnEnable() {
    // A fade that was cut short by hiding the map goes on when it is shown again.
    if (isTaskFading) {
        // The animator needs no enabling here, since only FinishHexagonTask turns it off again,
        // and that clears the flag as well.
        if (engine::Animator* animator = taskAnim.get()) animator->SetTrigger("fade");
    }
}

// The methods are reached by name, so a renamed message has to be changed here and at its sender.
// Other names are ignored.
void HexagonTask::OnMessage(std::string_view method, std::string_view) {
    if (method == "OpenTaskLock") OpenTaskLock();
    if (method == "FinishHexagonTask") FinishHexagonTask();
}

void HexagonTask::OpenTaskLock() {
    if (SpriteRenderer* lock = taskSperre.get()) lock->sprite = taskOpenSprite;
    SceneBehavior::PlaySound(fadeTaskSound);
}

// Ends the fade on the lock's side before calling into the cell: with the animator off and the
// flag cleared, IsInTaskAnimation is already false while the cell redraws itself.
void HexagonTask::FinishHexagonTask() {
    if (engine::Animator* animator = taskAnim.get()) animator->SetEnabled(false);
    isTaskFading = false;
    if (HexagonGame* cell = hexagon.get()) {
        cell->SetHexagonText();
        cell->RemoveTask();
    }
}

// The state's name alone is not enough, as an animator that has been switched off is not playing;
// both conditions have to hold.
bool HexagonTask::IsInTaskAnimation() const {
    const engine::Animator* animator = taskAnim.get();
    return animator && animator->enabled() && animator->CurrentStateName() == "FadeTask";
}

// --- places ---

void HexagonMerchant::Build(GameObject& root) {
    auto* merchant = root.AddComponent<HexagonMerchant>();
    merchant->merchantMarker = AddMapPicture(root, "Marker", map_pictures::kMerchantMarker);
    merchant->anim = root.AddComponent<engine::Animator>("Animators/Merchant");
}

// The marker is used without a check, so Build must have set it.
HexagonMerchant& HexagonMerchant::Create(GameObject& parent, int renderIndex) {
    auto& merchant = engine::Instantiate<HexagonMerchant>(kTemplate, &parent);
    merchant.merchantMarker->sortingOrder = renderIndex + RenderOrder::MERCHANT_MARKER;
    return merchant;
}

// Called by the cell together with the quest pin's own flags, so that stall and pin rise and
// settle together.
void HexagonMerchant::ToggleFlying(bool value) {
    if (engine::Animator* animator = anim.get()) animator->SetBool("isFlying", value);
}

void HexagonWaymarker::Build(GameObject& root) {
    root.AddComponent<HexagonWaymarker>()->marker =
        AddMapPicture(root, "Marker", map_pictures::kSignpostMarker);
}

HexagonWaymarker& HexagonWaymarker::Create(GameObject& parent, int renderIndex) {
    auto& waymarker = engine::Instantiate<HexagonWaymarker>(kTemplate, &parent);
    waymarker.marker->sortingOrder = renderIndex + RenderOrder::SIGNPOST_MARKER;
    return waymarker;
}

void HexagonWaymarker::SetColor(engine::Color color) {
    if (SpriteRenderer* picture = marker.get()) picture->color = color;
}

// --- arrows ---

namespace {

// One row for each side. Build and SetRenderOrder both walk this table, so a new side needs a row
// here and a case in Arrow.
struct ArrowPlace {
    NeighbourPosition position;
    const char* name;
    engine::Vec2 at;  // inside the middle of the edge
    // In degrees, growing anticlockwise: the upper left arrow has 60, the lower left 120, and
    // their mirror images on the right have the same values below zero.
    float turn;       // from pointing up
};

// The face is a flat-topped hexagon of 3.2 by 2.4 units; each arrow sits a little inside its edge.
constexpr ArrowPlace kArrowPlaces[] = {
    {NeighbourPosition::t, "Top", {0.0f, 0.95f}, 0.0f},
    {NeighbourPosition::b, "Bottom", {0.0f, -0.95f}, 180.0f},
    {NeighbourPosition::uL, "UpperLeft", {-0.95f, 0.48f}, 60.0f},
    {NeighbourPosition::lL, "LowerLeft", {-0.95f, -0.48f}, 120.0f},
    {NeighbourPosition::uR, "UpperRight", {0.95f, 0.48f}, -60.0f},
    {NeighbourPosition::lR, "LowerRight", {0.95f, -0.48f}, -120.0f},
};

bool IsLower(NeighbourPosition position) {
    return position == NeighbourPosition::b || position == NeighbourPosition::lL ||
           position == NeighbourPosition::lR;
}

}  // namespace

void AggressiveArrows::Build(GameObject& root) {
    auto* arrows = root.AddComponent<AggressiveArrows>();
    for (const ArrowPlace& place : kArrowPlaces) {
        SpriteRenderer* arrow = AddMapPicture(root, place.name, map_pictures::kAggressionArrow, place.at);
        arrow->gameObject().transform().SetLocalRotation(place.turn);
        // Arrow returns a reference to the member itself, so this assignment fills the field for
        // that side.
        arrows->Arrow(place.position) = arrow;
    }
}

// Shares the switch of the const overload. as_const selects that overload, without which this
// would call itself for ever; casting const away is allowed because the object here is not const.
engine::WeakRef<SpriteRenderer>& AggressiveArrows::Arrow(NeighbourPosition position) {
    return const_cast<engine::WeakRef<SpriteRenderer>&>(std::as_const(*this).Arrow(position));
}

const engine::WeakRef<SpriteRenderer>& AggressiveArrows::Arrow(NeighbourPosition position) const {
    switch (position) {
        case NeighbourPosition::t: return top;
        case NeighbourPosition::b: return bottom;
        case NeighbourPosition::uL: return upperLeft;
        case NeighbourPosition::lL: return lowerLeft;
        case NeighbourPosition::uR: return upperRight;
        case NeighbourPosition::lR: return lowerRight;
    }
    // Reached only by a value that none of the cases names.
    return top;
}

void AggressiveArrows::ToggleArrow(NeighbourPosition position, bool enabled) {
    if (SpriteRenderer* arrow = Arrow(position).get()) arrow->gameObject().SetActive(enabled);
}

// Both switches count: HideArrows turns off the whole group and leaves the single arrows on.
bool AggressiveArrows::IsShown(NeighbourPosition position) const {
    const SpriteRenderer* arrow = Arrow(position).get();
    return arrow && gameObject().activeSelf() && arrow->gameObject().activeSelf();
}

// The order is stored in each arrow and does not follow the cell by itself; SetAggressiveArrows
// passes the index again at each drawing.
void AggressiveArrows::SetRenderOrder(int renderIndex) {
    for (const ArrowPlace& place : kArrowPlaces) {
        if (SpriteRenderer* arrow = Arrow(place.position).get())
            arrow->sortingOrder = renderIndex + (IsLower(place.position) ? RenderOrder::ENEMY_LABEL
                                                                         : RenderOrder::SIGNPOST_MARKER);
    }
}

// Has to run before a cell instantiates one of these templates, as the names are looked up in the
// registry.
void RegisterMapMarkerTemplates(engine::TemplateRegistry& templates) {
    templates.Register(HexagonQuest::kTemplate, HexagonQuest::Build);
    templates.Register(HexagonTask::kTemplate, HexagonTask::Build);
    templates.Register(HexagonMerchant::kTemplate, HexagonMerchant::Build);
    templates.Register(HexagonWaymarker::kTemplate, HexagonWaymarker::Build);
    templates.Register(AggressiveArrows::kTemplate, AggressiveArrows::Build);
}

}  // namespace emberlore
