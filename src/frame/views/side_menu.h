#pragma once

#include <array>

#include "engine/core/component.h"
#include "frame/views/view_index.h"

namespace emberlore {

class Box;

// The component of the game controller that owns the inventory is one of these.
class NewItemSource {
public:
    virtual ~NewItemSource() = default;
    virtual int GetNewItemCount() const = 0;
};

// The column of view buttons at the right edge, with the highlight of the open view and two badges.
class SideMenu final : public engine::Component {
public:
    static constexpr size_t kButtonCount = 6;
    // In reference units; the views keep clear of it.
    static constexpr float kWidth = 168.0f;

    // For the inventory and the hero's progression to raise when the number on their badge may have changed.
    static engine::Signal<>& NewItemListChanged();
    static engine::Signal<>& SkillpointsChanged();

    // Hides the badge when there is nothing to count.
    static void DisplayNotification(engine::GameObject& badge, int count);

    void MarkSelected(ViewIndex view);
    void ShowNewItemDisplay();
    void ShowNewSkillpoint();

    std::array<engine::GameObject*, kButtonCount> menuHighlights{};
    engine::GameObject* newItemDisplay = nullptr;
    engine::GameObject* newSkillpointDisplay = nullptr;

private:
    void Start() override;
};

// Adds the object "SideMenu"; its buttons are named after their views, as in "QuestsButton".
SideMenu* BuildSideMenu(const Box& canvas);

}  // namespace emberlore
