/*
 * Answers which tutorials are finished and how far the combat tutorial has come, from one record
 * held in an engine service. The first question or change loads it, and later ones reuse it until
 * ClearInstance drops it. Both setters change the held record in place and save it at once. In
 * JSON the flags are keyed by name, so reading has to find the kind for each name again.
 */
#include "world/tutorial/tutorial_progress.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/service.h"
#include "engine/json/json.h"
#include "world/tutorial/tutorial_hooks.h"

namespace emberlore {

namespace {

struct CachedProgress {
    std::unique_ptr<TutorialProgress> record;
};

// A name's place in the table is the enum's value: "toElder" stands at 10 and gives
// TutorialType::toElder.
std::optional<TutorialType> TypeNamed(std::string_view name) {
    const auto& names = JsonNames(TutorialType{});
    for (size_t value = 0; value < names.size(); ++value) {
        // Values 12 to 14 have empty names; without the first test an empty key would be read as
        // kind 12.
        if (!names[value].empty() && names[value] == name) return static_cast<TutorialType>(value);
    }
    return std::nullopt;
}

}  // namespace

const bool* TutorialProgress::Flags::Find(TutorialType type) const {
    const auto found = std::ranges::find(entries, type, &std::pair<TutorialType, bool>::first);
    return found == entries.end() ? nullptr : &found->second;
}

// Keeps one entry for each kind: a second Set changes the flag in place and leaves the order as it
// was.
void TutorialProgress::Flags::Set(TutorialType type, bool value) {
    const auto found = std::ranges::find(entries, type, &std::pair<TutorialType, bool>::first);
    if (found == entries.end()) {
        entries.emplace_back(type, value);
    } else {
        found->second = value;
    }
}

void TutorialProgress::Flags::ReadJson(const engine::json::Value& source) {
    source.Expect(engine::json::Kind::Object);
    for (const engine::json::Value member : source) {
        const std::optional<TutorialType> type = TypeNamed(member.key());
        // From {"start":true,"rest":1,"other":true} only start is taken: 1 is no Bool and other is
        // no kind.
        if (!type || member.kind() != engine::json::Kind::Bool) continue;
        Set(*type, member.AsBool());
    }
}

void TutorialProgress::Flags::WriteJson(engine::json::Writer& writer) const {
    writer.BeginObject();
    for (const auto& [type, finished] : entries) {
        writer.Key(JsonNames(type)[static_cast<size_t>(type)]);
        writer.Bool(finished);
    }
    writer.EndObject();
}

void TutorialProgress::CombatProgress::JsonMembers(engine::json::Members& members) {
    members("Key", Key);
    members("Value", Value);
}

void TutorialProgress::JsonMembers(engine::json::Members& members) {
    members("progress", progress);
    members("tutorialCombatprogress", tutorialCombatprogress);
}

TutorialProgress& TutorialProgress::Instance() {
    std::unique_ptr<TutorialProgress>& record = engine::Service<CachedProgress>().record;
    // The reference handed out is good only until ClearInstance frees the record.
    if (!record) record = std::make_unique<TutorialProgress>(LoadOrNew(TutorialProgress{}));
    return *record;
}

void TutorialProgress::ClearInstance() {
    engine::Service<CachedProgress>().record.reset();
}

bool TutorialProgress::IsFinished(TutorialType type) {
    const bool* finished = Instance().progress.Find(type);
    // A kind that was never stored counts as unfinished, just like one stored as false.
    return finished && *finished;
}

void TutorialProgress::SetFinished(TutorialType type, bool value) {
    TutorialProgress& record = Instance();
    record.progress.Set(type, value);
    Save(record);
}

int TutorialProgress::GetNumberOfFinished() {
    return static_cast<int>(std::ranges::count(Instance().progress.entries, true,
                                               &std::pair<TutorialType, bool>::second));
}

std::pair<TutorialCombatPhase, int> TutorialProgress::GetTutorialCombatProgress() {
    const CombatProgress& combat = Instance().tutorialCombatprogress;
    return {combat.Key, combat.Value};
}

void TutorialProgress::SaveTutorialCombatProgress(TutorialCombatPhase phase, int progress) {
    TutorialProgress& record = Instance();
    // Read before the record is overwritten below, since the report needs the phase left behind.
    // Saving more steps within the same phase reports nothing.
    const TutorialCombatPhase stored = record.tutorialCombatprogress.Key;
    if (stored < phase) {
        TutorialServices().combatTutorialFinished(static_cast<int>(stored));
        if (phase == TutorialCombatPhase::light) TutorialServices().trackFirstCombat();
    }
    record.tutorialCombatprogress = {phase, progress};
    Save(record);
}

bool TutorialProgress::IsSkillLearned(TutorialCombatPhase phase) {
    // Once the combat tutorial is finished, every phase counts as learned, whatever phase is
    // stored.
    return Instance().tutorialCombatprogress.Key >= phase || IsFinished(TutorialType::combat);
}

}  // namespace emberlore
