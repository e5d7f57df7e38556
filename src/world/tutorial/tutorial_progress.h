#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/fwd.h"
#include "frame/preference_record.h"
#include "shared/tutorial_combat_phase.h"
#include "world/tutorial/tutorial_type.h"

namespace emberlore {

// Which narrator tutorials are finished, and how far the combat tutorial has taught the hero. One record per
// run, loaded on first use and saved after every change.
class TutorialProgress final : public PreferenceRecord {
public:
    // The finished flags by kind, in the order they were first stored; stored as {"start":true, ...}.
    struct Flags {
        std::vector<std::pair<TutorialType, bool>> entries;

        const bool* Find(TutorialType type) const;
        void Set(TutorialType type, bool value);
        // Names that are no kind, and values that are no flag, are passed over.
        void ReadJson(const engine::json::Value& source);
        void WriteJson(engine::json::Writer& writer) const;
    };
    // The lesson of the combat tutorial reached and the steps done in it.
    struct CombatProgress {
        TutorialCombatPhase Key = TutorialCombatPhase::idle;
        int Value = 0;
        void JsonMembers(engine::json::Members& members);
    };

    static bool IsFinished(TutorialType type);
    static void SetFinished(TutorialType type, bool value);
    static int GetNumberOfFinished();
    static std::pair<TutorialCombatPhase, int> GetTutorialCombatProgress();
    // A later lesson first reports the one left behind, and the first lesson the hero's first fight.
    static void SaveTutorialCombatProgress(TutorialCombatPhase phase, int progress);
    static bool IsSkillLearned(TutorialCombatPhase phase);
    // The next use reads the store again.
    static void ClearInstance();

    std::string_view Key() const override { return "tutorialProgress"; }
    void JsonMembers(engine::json::Members& members);

private:
    static TutorialProgress& Instance();

    Flags progress;
    CombatProgress tutorialCombatprogress;
};

}  // namespace emberlore
