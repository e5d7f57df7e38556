/*
 * Marks every named tutorial type as finished, using each name's index as the type's value.
 */
#include "services/settings/test_settings.h"

#include "world/tutorial/tutorial_progress.h"
#include "world/tutorial/tutorial_type.h"

namespace emberlore {

void TestSettings::SetTutorialDone() {
    const auto& names = JsonNames(TutorialType{});
    for (size_t value = 0; value < names.size(); ++value) {
        // Empty names are gaps in the numbering.
        if (!names[value].empty()) TutorialProgress::SetFinished(static_cast<TutorialType>(value), true);
    }
}

}  // namespace emberlore
