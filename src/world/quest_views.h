#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "frame/views/scene_behavior.h"
#include "world/quests/quest.h"

namespace engine {
class TemplateRegistry;
}

namespace emberlore {

class QuestController;

// The decision view: the choices of a due decision step. The branches not taken are switched off.
class DecisionManager final : public SceneBehavior {
public:
    static constexpr double kClickDelay = 0.5;  // a tap meant for the view before cannot decide
    static constexpr int kLater = -1;

    static void Build(engine::GameObject& root);

    engine::AudioClipPtr decisionClickSound;
    QuestController* questController = nullptr;
    std::vector<Choice> choices;
    engine::WeakRef<engine::GameObject> decisionPanel;
    int joint = 0;
    std::shared_ptr<Activity> decisionActivity;
    QuestPtr quest;
    bool isClickable = false;

    // The quest log, on the quest to decide.
    void GoToQuestScene();
    // A choice's index, or kLater.
    void Close(int choice);

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    void AddButton(const std::string& text, int choice);
};

// The gold-request view: pay the asked gold to go on, or come back later.
class MoneyManager final : public SceneBehavior {
public:
    static constexpr double kCloseDelay = 1.0;

    static void Build(engine::GameObject& root);

    engine::ui::Text* askingText = nullptr;
    std::shared_ptr<Activity> moneyActivity;
    QuestController* questController = nullptr;
    engine::WeakRef<engine::GameObject> answerPanel;
    engine::ui::Text* playerMoneyLabel = nullptr;
    QuestPtr targetQuest;
    int goldAmount = 0;

    void CloseDialog(bool accept);
    void CloseScene();

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
};

// The quest log: the taken quests, active or finished, and the steps reached so far of the one selected.
class Questmanager final : public SceneBehavior {
public:
    static constexpr engine::Color kMainQuestColor = engine::Color::Bytes(255, 194, 42);

    static void Build(engine::GameObject& root);

    engine::WeakRef<engine::GameObject> questContent;  // its first child stays; the rest are step blocks
    engine::ui::Text* questNameLabel = nullptr;
    engine::ui::Image* questHeaderImage = nullptr;
    engine::ui::ScrollRect* scrollView = nullptr;
    engine::ui::ScrollRect* scrollQuestArea = nullptr;
    engine::WeakRef<engine::GameObject> activeContentLayer;
    engine::WeakRef<engine::GameObject> finishedContentLayer;
    engine::ui::Toggle* toggleQuests = nullptr;  // on: the finished quests
    engine::AudioClipPtr toggleSound;

    using Buttons = std::vector<std::pair<QuestPtr, engine::GameObject*>>;
    Buttons activeQuestButtons;
    Buttons finishedQuestButtons;
    engine::GameObject* highlightedQuestButton = nullptr;
    bool started = false;

    void ToggleChange(bool value);
    void ToggleChange(const QuestPtr& quest, bool showFinished);
    void ViewQuest(const QuestPtr& quest);

private:
    void OnEnable() override;
    void OnDisable() override { started = false; }
    void BuildList(Buttons& buttons, engine::GameObject& layer, bool finished);
    void Highlight(engine::GameObject* button);
    engine::Routine ScrollToBottomLater();
};

void RegisterQuestViewTemplates(engine::TemplateRegistry& templates);

}  // namespace emberlore
