#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "frame/views/view_index.h"
#include "shared/neighbour_position.h"
#include "world/tutorial/tutorial_type.h"

namespace engine {
class Animator;
}

namespace emberlore {

struct GameText;
class HexagonGame;

// One step of a narrator tutorial: the preparation runs before the text is shown.
struct TutorialPhase {
    std::function<std::string()> text;
    std::function<engine::Routine()> callback;

    std::string Text() const { return text(); }
    engine::Routine Callback() const { return callback(); }
};

// A narrator tutorial's list of steps. The narrator panel runs it and hosts its preparations, so they end with
// the panel.
class TutorialPhases {
public:
    using Preparation = std::function<engine::Routine()>;

    virtual ~TutorialPhases() = default;

    virtual TutorialType GetTutorialType() const = 0;
    virtual bool IsSkippable() const { return true; }
    virtual void End() { SetFinished(); }
    virtual void WhenDestroyed() {}
    virtual void OnUpdate() {}
    virtual void OnSkip() {}

    // The text of the key is looked up when the step is shown, in the language of then.
    void AddPhase(const GameText& key, Preparation callback);
    void AddPhase(std::function<std::string()> text, Preparation callback);
    // None once every step has begun; else begins the next step, waits for its preparation and gives its text.
    engine::Routine GetNext(std::optional<std::string>& text);
    const TutorialPhase* CurrentPhase() const;
    void SetFinished() const;
    // Moves the narrator's pointer to the control of that animation phase.
    void ChangeAnim(int newAnimPhase);
    // A preparation that only moves the pointer.
    Preparation PointerPhase(int newAnimPhase);
    // Done once the view shows, or once the menu has gone on to another view without it.
    static engine::Routine ChangeScene(ViewIndex sceneIndex);
    static engine::Routine EmptyCallback();
    // The cell beside the hero's in that direction; null when he stands on none or there is none.
    static HexagonGame* GetNeighbourTile(NeighbourPosition position);
    // The neighbour in the preferred direction when it fits, else the hero's first neighbour in link order
    // that fits; null when none does.
    static HexagonGame* FindNeighbourTile(NeighbourPosition preferred, bool (*fits)(const HexagonGame&));
    // The marked cell was tapped: the hero walks there, and his walk cannot be turned until it ends.
    static void WalkTo(HexagonGame& cell);
    static engine::Routine HideQuestmarker();
    static engine::Routine ShowQuestmarker();

    engine::WeakRef<engine::Animator> anim;
    int Index = 0;
    std::vector<TutorialPhase> phases;
    bool AllowCombat = false;
    bool IsHandleNext = false;
    std::function<void()> TriggerNext;
};

}  // namespace emberlore
