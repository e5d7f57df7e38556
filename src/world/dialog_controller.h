#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/views/scene_behavior.h"
#include "world/quests/quest.h"

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

class QuestController;

// Where the dialog view's dialogs come from in one opening.
class ISubDialogController {
public:
    using NextCallback = std::function<void(const TextActivity& step, int level)>;
    using CloseCallback = std::function<void()>;

    virtual ~ISubDialogController() = default;
    // Shows the next dialog through `next`, or calls `close` when there is none.
    virtual void Next(const NextCallback& next, const CloseCallback& close) = 0;
};

// The dialog steps that are due, quest after quest; each quest goes on once its dialog was played.
class DialogQuestController final : public ISubDialogController {
public:
    explicit DialogQuestController(QuestController* quests) : questController(quests) {}

    QuestController* questController;
    QuestPtr actualQuest;
    int actualDialogIndex = 0;  // where in the taken quests the search goes on

    void Next(const NextCallback& next, const CloseCallback& close) override;
};

// The elder's words to a fallen hero, after which he pays for his rescue.
class DialogResurrectController final : public ISubDialogController {
public:
    static constexpr float kRegainedLife = 0.25f;

    explicit DialogResurrectController(engine::GameObject* rewardCanvas);

    engine::WeakRef<engine::GameObject> canvas;
    std::deque<TextActivity> dialogs;

    void Next(const NextCallback& next, const CloseCallback& close) override;
};

// The dialog view: the hero and his partner face each other, and a tap brings the next line.
class DialogController final : public SceneBehavior {
public:
    static constexpr int kNarratorBubble = 4;
    static constexpr int kThoughtsBubble = 5;

    static void Build(engine::GameObject& root);
    // The bubble for a line of that speaker and text.
    static int BubbleFor(const std::string& speaker, const std::string& text);

    std::shared_ptr<ISubDialogController> subDialogController;
    std::vector<DialogPart> actualDialog;
    int actualDialogPartIndex = 0;
    std::string actualPartner;
    std::string actualPartnerImage;
    int questLevel = 0;
    bool inDialog = false;
    bool closed = false;
    bool isFirstFrame = true;

    engine::ui::Image* heroPotrait = nullptr;
    engine::ui::Image* partnerPotrait = nullptr;
    engine::ui::CurvedText* partnerLabel = nullptr;
    engine::WeakRef<engine::GameObject> canvas;
    std::array<engine::GameObject*, 6> speechBubbles{};

    void DisplayNextDialog(const TextActivity& step, int level);
    void CloseDialog() { closed = true; }

private:
    void OnEnable() override;
    void Update() override;
    void Next();
    void ShowLine();
    void HideBubbles();
};

void RegisterDialogTemplate(engine::TemplateRegistry& templates);

}  // namespace emberlore
