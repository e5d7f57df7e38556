#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "shared/neighbour_position.h"

namespace engine {
class Animator;
class SpriteRenderer;
class TemplateRegistry;
class WorldText;
}  // namespace engine

namespace emberlore {

class HexagonGame;

// The pin over a cell that offers or awaits a quest, with the quest's name on a plate.
class HexagonQuest final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/QuestMarker";
    static void Build(engine::GameObject& root);

    // Without a text the marker is the bare pointer of the tutorials.
    void Intialize(int renderIndex, const std::string& text, bool isMain);
    void SetQuestText(const std::string& text);
    void SetQuestMarkerOffset(float offset);
    void PlayQuestSound();
    void SetColor(engine::Color color);

    engine::WeakRef<engine::WorldText> questTextLabel;
    engine::WeakRef<engine::SpriteRenderer> questTextContainer;
    engine::WeakRef<engine::SpriteRenderer> questMarker;
    engine::SpritePtr goldenQuestMarker, goldenTextContainer, normalQuestMarker, normalTextContainer,
        tutorialQuestMarker;
    engine::WeakRef<engine::Animator> questmarkerAnim;
    std::vector<engine::AudioClipPtr> questTargetSound;
};

// The lock on a field cell of task mode, with the habit that opens it.
class HexagonTask final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/HabitLock";
    static void Build(engine::GameObject& root);

    void Intialize(int renderIndex, const std::string& text, HexagonGame& hexagon);
    // The task view, on the list of the habit that opens this lock.
    void OpenTaskMenu(int taskListIndex);
    // Plays the opening; the cell is open from now on.
    void FadeTask();
    void OpenTaskLock();
    void FinishHexagonTask();
    bool IsInTaskAnimation() const;

    engine::WeakRef<engine::WorldText> taskLabel;
    engine::WeakRef<engine::SpriteRenderer> taskSperre;
    engine::WeakRef<engine::SpriteRenderer> taskTextBox;
    engine::AudioClipPtr openTaskMenuSound;
    engine::AudioClipPtr fadeTaskSound;
    engine::SpritePtr taskOpenSprite;
    engine::WeakRef<engine::Animator> taskAnim;
    engine::WeakRef<HexagonGame> hexagon;
    bool isTaskFading = false;

private:
    void OnEnable() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
};

// The merchant's stall over a city.
class HexagonMerchant final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/Merchant";
    static void Build(engine::GameObject& root);
    static HexagonMerchant& Create(engine::GameObject& parent, int renderIndex);

    void ToggleFlying(bool value);

    engine::WeakRef<engine::SpriteRenderer> merchantMarker;
    engine::WeakRef<engine::Animator> anim;
};

// The post over a signpost.
class HexagonWaymarker final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/Waymarker";
    static void Build(engine::GameObject& root);
    static HexagonWaymarker& Create(engine::GameObject& parent, int renderIndex);

    void SetColor(engine::Color color);

    engine::WeakRef<engine::SpriteRenderer> marker;
};

// The arrows of an aggressive enemy, one inside each edge that it attacks across.
class AggressiveArrows final : public engine::Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Map/AggressiveArrows";
    static void Build(engine::GameObject& root);

    void ToggleArrow(NeighbourPosition position, bool enabled);
    // The lower arrows lie over the row below, the upper ones under the cell's own figure.
    void SetRenderOrder(int renderIndex);
    bool IsShown(NeighbourPosition position) const;

    engine::WeakRef<engine::SpriteRenderer> top, bottom, upperLeft, upperRight, lowerLeft, lowerRight;

private:
    engine::WeakRef<engine::SpriteRenderer>& Arrow(NeighbourPosition position);
    const engine::WeakRef<engine::SpriteRenderer>& Arrow(NeighbourPosition position) const;
};

void RegisterMapMarkerTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
