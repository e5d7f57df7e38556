#include "frame/preference_keys.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "shared/map_level.h"

namespace emberlore::prefs {

namespace {

struct ReportedArea {
    int number = 0;  // an area: nothing reported yet
};

}  // namespace

int AreaKey::Get() const {
    const int stored = PreferenceKey<int>::Get();
    if (IsArea(stored)) return stored;
    // Once for each number: it is read at every load of the map.
    if (std::exchange(engine::Service<ReportedArea>().number, stored) != stored)
        engine::Log::Error(fmt::format("The stored area {} is no area; the vale is shown", stored));
    return static_cast<int>(MapLevel::vale);
}

}  // namespace emberlore::prefs
