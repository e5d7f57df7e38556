/*
 * Carries a quest from its prerequisites to its end. The current step is the temporary one if set,
 * else the entry of process at stage, and AddStage is the way forward: the progress methods call
 * it once a step reports its goal reached. Running past the last step grants experience and then
 * calls FinishQuest, while Ending goes to FinishQuest directly. Prerequisites are judged against
 * the list of taken quests. JsonMembers serves both reading and writing, and the repair after
 * reading keeps null steps out of process, which the other methods dereference unchecked.
 */
#include "world/quests/quest.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "frame/constants.h"
#include "frame/localization/game_texts.h"
#include "frame/panels/progress_window_controller.h"
#include "frame/utility.h"
#include "world/hexagon_game.h"
#include "world/level_generator.h"
#include "world/player_controller.h"

namespace emberlore {

QuestHooks& QuestServices() {
    return engine::Service<QuestHooks>();
}

void QuestHooks::Announce(const std::string& title, const std::string& message, bool withSound) const {
    if (addActivity) {
        addActivity(title, message, withSound);
    } else {
        ProgressWindowController::AddActivity(title, message, withSound);
    }
}

bool IsEmptyStep(const Activity& step) {
    const auto* text = step.CastActivity<TextActivity>();
    return text && text->dialog.empty();
}

// --- prerequisites ---

bool Prequest::IsPrequestFinished(const std::vector<QuestPtr>& takenQuests) const {
    // This comes before the search, so the prerequisite holds even when no quest has been taken.
    if (id == kAlways) return true;
    const auto taken =
        std::ranges::find_if(takenQuests, [this](const QuestPtr& quest) { return quest->id == id; });
    if (taken == takenQuests.end()) return false;
    const Quest& quest = **taken;
    // An unfinished quest satisfies kRunning alone. A choice id does not count yet, even if it has
    // already been recorded in endings.
    if (!quest.finished) return ending == kRunning;
    // With endings {7}, asking for 7 holds here. Inverted, 7 falls through to the switch and fails
    // there, while an inverted 9 holds because it is absent.
    if ((std::ranges::find(quest.endings, ending) != quest.endings.end()) != isInverted) return true;
    switch (ending) {
        case kFinished: return true;
        case kSucceeded: return !quest.canceled;
        case kCanceled: return quest.canceled;
        default: return false;
    }
}

void Prequest::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("ending", ending);
    members("orConnect", orConnect);
    members("isInverted", isInverted);
    members("connectPrio", connectPrio);
}

namespace {

// A prerequisite's value, which carries its connector on to the next one.
struct Term {
    // Points into the quest's prequests, so that list must not change while the terms are being
    // combined.
    const Prequest* prequest;
    bool value;
};

// The left term's connector joins the two. The result takes over the right term's prerequisite,
// whose connector and priority then apply to whatever follows.
Term Combine(const Term& left, const Term& right) {
    const bool value = left.prequest->orConnect ? left.value || right.value : left.value && right.value;
    return {right.prequest, value};
}

}  // namespace

bool Quest::ArePrequestsFinished(const std::vector<QuestPtr>& takenQuests) const {
    if (prequests.empty()) return true;
    // Two slots: a connector of higher priority than the one before it binds its neighbours first.
    std::optional<Term> a;
    std::optional<Term> b;
    // Take A or B and C, with priority 0 on A and 1 on B. A and B fill the slots; at C, 0 < 1
    // joins B and C first, giving A or (B and C). With equal priorities A and B are joined first,
    // giving (A or B) and C. The connector of the last prerequisite is not used.
    for (const Prequest& prequest : prequests) {
        const Term next{&prequest, prequest.IsPrequestFinished(takenQuests)};
        if (!a) {
            a = next;
        } else if (!b) {
            b = next;
        } else if (a->prequest->connectPrio < b->prequest->connectPrio) {
            b = Combine(*b, next);
        } else {
            a = Combine(*a, *b);
            b = next;
        }
    }
    // The list is not empty here, so a is set; b is missing only when there was a single
    // prerequisite.
    return b ? Combine(*a, *b).value : a->value;
}

// --- steps ---

std::string Quest::Name() const {
    return Utility::GetTranslation(name, translations);
}

ActivityPtr Quest::GetCurrentActivity() const {
    if (temporaryActivity) return temporaryActivity;
    if (stage >= 0 && static_cast<size_t>(stage) < process.size()) return process[static_cast<size_t>(stage)];
    return std::make_shared<EndingActivity>();
}

void Quest::AddStage() {
    // Finishing a come-back step leaves stage alone, so the quest returns to the step that was
    // waiting beneath it.
    if (temporaryActivity) {
        temporaryActivity.reset();
        return;
    }
    // Keeps a finished quest from granting its experience a second time.
    if (finished) return;
    while (true) {
        const int next = stage + 1;
        // stage stays on the last index when the quest finishes: with three steps and stage 2,
        // next is 3 and stage remains 2.
        if (next >= static_cast<int>(process.size())) {
            const int exp = CountExp();
            QuestServices().gainExpForQuest(exp);
            QuestServices().Announce(
                Name(), GameTexts::Quest::QuestCompletedYouGainedExperiencePoints.Format(exp), true);
            FinishQuest();
            return;
        }
        stage = next;
        const Activity& step = *process[static_cast<size_t>(stage)];
        // stage has already moved onto the skipped step, so the next round looks at the one after
        // it. If no step is left, the quest finishes.
        if (step.deactivated || IsEmptyStep(step)) continue;
        if (step.isType(ACTIVITY_TYPES::ACTION) || step.isType(ACTIVITY_TYPES::LOCATION))
            QuestServices().Announce(Name(), step.Display(QuestLevel), false);
        return;
    }
}

// AddStage moves on from the quest's current step, whichever step was passed in, so the caller
// must pass the current one. Null does nothing.
void Quest::AddTileProgression(LocationActivity* step, int cellIndex) {
    if (step && step->AddTile(cellIndex, *this)) AddStage();
}

bool Quest::AddProgression(ActionActivity* step, int newProgression) {
    if (!step) return false;
    const bool reached = step->AddProgression(newProgression, *this);
    if (reached) AddStage();
    return reached;
}

// A dialog of three lines and an enemy step give 0.24 + 3.0, and the added 1 makes 4.24 before the
// multiplier and level scaling. That 1 gives even a quest without weighted steps a base value.
// Branches switched off add nothing.
int Quest::CountExp() const {
    double sum = 0.0;
    for (const ActivityPtr& step : process) {
        if (!step->deactivated) sum += step->GetExpFactor();
    }
    return Constants::GetScaleFromLevel(static_cast<float>(QuestLevel),
                                        static_cast<float>((sum + 1.0) * Constants::EXP_MULTIPLICATOR));
}

void Quest::DeactivateStages(int start, int end) {
    const int size = static_cast<int>(process.size());
    if (end == -1) end = size;
    // Clamping start first keeps from within the list, which the second clamp needs as its lower
    // bound. Of 5 steps, a request for 3 to 9 switches off 3 and 4 and logs a warning; an end
    // before start switches off none.
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(end, from, size);
    if (from != start || to != end)
        engine::Log::Warning(
            fmt::format("Quest {} was asked to switch off its steps {} to {} of {}; it switches off "
                        "{} to {}",
                        id, start, end, size, from, to));
    for (int i = from; i < to; ++i) process[static_cast<size_t>(i)]->deactivated = true;
}

void Quest::InsertEnding(int index) {
    const int size = static_cast<int>(process.size());
    const int at = std::clamp(index, 0, size);
    if (at != index)
        engine::Log::Warning(fmt::format("Quest {} was asked for an ending at step {} of {}; it goes at {}",
                                         id, index, size, at));
    // Steps from this index on move up by one, while stage and the jump texts are not adjusted.
    // Step numbers used after this call must allow for the shift.
    process.insert(process.begin() + at, std::make_shared<EndingActivity>());
}

void Quest::AddLocationActivity() {
    // The starting place stands in when the hero or his cell cannot be found, so the come-back
    // step still has a cell to visit.
    int cell = startingplace;
    PlayerController* player = PlayerController::Instance();
    const HexagonGame* under = player ? player->GetUnderlyingHexTile() : nullptr;
    if (under) {
        cell = under->hexagon().index;
    } else {
        engine::Log::Error(
            fmt::format("Could not set temporary location activity to player hexagon. Error: {}",
                        player ? "the hero stands on no cell" : "there is no hero on the map"));
    }
    temporaryActivity = std::make_shared<LocationActivity>(std::vector<int>{cell});
}

void Quest::Ending() {
    // Experience is granted in AddStage, which this path does not go through.
    canceled = true;
    FinishQuest();
}

void Quest::FinishQuest() {
    // Set before the generator is called, so that it meets this quest already finished.
    finished = true;
    if (LevelGenerator* generator = LevelGenerator::Instance();
        generator && generator->gameObject().activeInHierarchy())
        generator->MarkNotAssignedQuests();
    // The quest controller loads the credits once the finished quest is queued for saving.
    if (id == kStoryEndId) creditsRequested_ = true;
}

std::vector<std::string> Quest::Display() const {
    std::vector<std::string> lines;
    // While a come-back step is set, the step at stage is held back: at stage 2 the log shows
    // steps 0 and 1, then the come-back step.
    const int reached = temporaryActivity ? stage - 1 : stage;
    // Also covers a stage past the end; without steps last is -1 and the loop does not run.
    const int last = std::min(reached, static_cast<int>(process.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const Activity& step = *process[static_cast<size_t>(i)];
        if (!step.deactivated && !IsEmptyStep(step)) lines.push_back(step.Display(QuestLevel));
    }
    if (temporaryActivity) lines.push_back(temporaryActivity->Display(QuestLevel) + "\n\n\n");
    return lines;
}

// --- reading and writing ---

void Quest::JsonMembers(engine::json::Members& members) {
    // These texts are the keys of the stored quests, so renaming one loses that member from
    // existing data. creditsRequested_ is not among them and does not outlast a reload.
    members("name", name);
    ContentTranslations::JsonMembers(members, translations);
    members("isMainQuest", isMainQuest);
    members("version", version);
    members("startingplace", startingplace);
    members("prequests", prequests);
    members("process", process);
    members("finished", finished);
    members("endings", endings);
    members("stage", stage);
    members("id", id);
    members("canceled", canceled);
    members("QuestLevel", QuestLevel);
    members("temporaryActivity", temporaryActivity);
    // Comes last because the repair needs process and stage, and names the quest by its id in the
    // log.
    if (members.reading()) RepairAfterReading();
}

void Quest::RepairAfterReading() {
    for (size_t i = 0; i < process.size(); ++i) {
        if (process[i]) continue;
        engine::Log::Warning(fmt::format("Quest {} has no step at index {}; it is passed over", id, i));
        process[i] = std::make_shared<TextActivity>();
    }
    // Only a negative stage is corrected; one past the end is left, and GetCurrentActivity answers
    // it with an ending step.
    if (stage < 0) {
        engine::Log::Warning(
            fmt::format("Quest {} is at stage {}; it goes on from the first step", id, stage));
        stage = 0;
    }
}

}  // namespace emberlore
