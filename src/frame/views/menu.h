#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "frame/views/view_index.h"
#include "shared/map_level.h"

namespace emberlore {

struct SavePosition;

// On the game controller: switches between the views of the level scene, and moves the hero between areas.
class Menu final : public engine::Component {
public:
    static constexpr std::array addonLevels{MapLevel::hell};

    Menu();

    // Raised with the view asked for, before anything changes.
    static engine::Signal<Menu&, ViewIndex>& ChangeSceneEvent();

    // The callback runs once the view is shown, which may be some frames later when it is shown for the first
    // time. It does not run when the switch is refused, turns into a reload or is overtaken by another.
    void ChangeScene(ViewIndex view, std::function<void()> callback = {});
    // The side menu's second button: the tasks in task mode, else the leaderboards.
    void ClickTaskButton();
    // The view last switched to, shown yet or not.
    ViewIndex GetOpenScene() const { return openScene_; }

    // Throws, without reloading, when the saves cannot be written.
    void ReloadScene();
    // The level scene is reloaded when the map is shown next.
    void ReloadForLanguageChange();

    // Any move out of an add-on area leads back to where the hero entered it.
    void MoveToOtherLevel(int targetLevel);

    engine::WeakRef<engine::GameObject> scenes;  // its children are the views
    engine::WeakRef<engine::GameObject> menu;    // the side menu

    engine::WeakRef<engine::GameObject> combatHexagon;  // the cell whose enemy is being fought
    engine::WeakRef<engine::GameObject> freeHexagon;    // a cell whose won fight the map has yet to settle

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    bool IsPending(ViewIndex view) const;
    engine::Routine LoadViews();
    void ShowOpenScene();

    void MoveToAddonLevel(int levelIndex);
    void MoveFromAddonLevel();
    void ReturnTo(const SavePosition& position);
    void MoveBetweenNormalLevels(int targetLevel);

    ViewIndex openScene_ = ViewIndex::level;
    std::vector<std::function<void()>> waitingCallbacks_;  // of the switches to openScene_
    std::vector<ViewIndex> pendingViews_;                  // whose templates are still to be loaded
    engine::Connection languageChanged_;
};

}  // namespace emberlore
