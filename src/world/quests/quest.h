#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/fwd.h"
#include "shared/content_translations.h"
#include "world/quests/activity.h"

namespace emberlore {

class Quest;
using QuestPtr = std::shared_ptr<Quest>;

// A prerequisite of a quest: what must have become of another quest.
struct Prequest {
    // What `ending` asks of the quest referred to; any other value is a choice id among its endings.
    static constexpr int64_t kFinished = 0;
    static constexpr int64_t kSucceeded = 1;
    static constexpr int64_t kCanceled = 2;
    static constexpr int64_t kRunning = 3;
    static constexpr int kAlways = -1;  // an id that is always satisfied

    int id = 0;
    int64_t ending = kFinished;
    bool orConnect = false;  // the connector to the next prerequisite is "or", else "and"
    bool isInverted = false;
    int connectPrio = 0;  // higher binds first

    bool IsPrequestFinished(const std::vector<QuestPtr>& takenQuests) const;
    void JsonMembers(engine::json::Members& members);
};

// What the quests ask of the hero: the program puts in the character's answer (src/app/services_hookup.cpp).
struct QuestHooks {
    // Applies the hero's experience gain to a finished quest's experience.
    std::function<void(int exp)> gainExpForQuest = [](int) {};
    // The quests' news at the top of the screen: the progress window, unless a test listens here.
    std::function<void(const std::string& title, const std::string& message, bool withSound)> addActivity;
    // The picture name of the item the hero wears on his chest, which the dialogs show him in; empty when
    // the slot is empty.
    std::function<std::string()> chestImage = [] { return std::string(); };

    void Announce(const std::string& title, const std::string& message, bool withSound) const;
};

QuestHooks& QuestServices();

// A quest is both its definition from the area's quest list and, once taken, its running state.
class Quest {
public:
    // The last quest of the story, whose end shows the credits.
    static constexpr int kStoryEndId = 321;

    std::string name;  // German
    Translations<> translations;
    bool isMainQuest = false;
    int version = 0;
    int startingplace = 0;  // the cell it is offered on
    std::vector<Prequest> prequests;
    std::vector<ActivityPtr> process;
    bool finished = false;
    std::vector<int64_t> endings;  // ids of the picked choices, in order
    int stage = 0;
    int id = 0;
    bool canceled = false;
    int QuestLevel = 0;
    ActivityPtr temporaryActivity;  // a come-back step; the current step while it is set

    std::string translation() const { return ContentTranslations::English(translations); }
    void SetTranslation(std::string english) {
        ContentTranslations::SetEnglish(translations, std::move(english));
    }
    std::string Name() const;

    // The temporary step, else the step at the stage; a quest without steps, or with a stage past them,
    // is at an ending step.
    ActivityPtr GetCurrentActivity() const;
    template <class T>
    T* CurrentActivity() const {
        const ActivityPtr step = GetCurrentActivity();
        return step ? step->CastActivity<T>() : nullptr;
    }

    // The next step that is not switched off; after the last one the quest is finished with its experience.
    void AddStage();
    void AddTileProgression(LocationActivity* step, int cellIndex);
    bool AddProgression(ActionActivity* step, int newProgression);
    int CountExp() const;
    // Switches off the steps from start up to, not including, end (-1: to the last step).
    void DeactivateStages(int start, int end);
    // Puts an ending step in at an index, after the branch of an ending choice; kept within the step list.
    void InsertEnding(int index);
    // A come-back step on the hero's cell.
    void AddLocationActivity();
    // Finished and canceled, without experience.
    void Ending();
    void FinishQuest();
    // True once, after the story's end asked for the credits.
    bool TakeCreditsRequest() { return std::exchange(creditsRequested_, false); }

    // The quest log's lines of the steps reached so far.
    std::vector<std::string> Display() const;
    bool ArePrequestsFinished(const std::vector<QuestPtr>& takenQuests) const;

    void JsonMembers(engine::json::Members& members);

private:
    // Steps that read as none stay as empty text steps, so that stages and jumps keep their numbers.
    void RepairAfterReading();

    bool creditsRequested_ = false;
};

// A text step without lines: what a step that read as none is kept as. It is passed over at once.
bool IsEmptyStep(const Activity& step);

}  // namespace emberlore
