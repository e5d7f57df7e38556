#include "frame/preference_record.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace emberlore {
namespace {

struct ReportedRecords {
    std::set<std::string> keys;
};

}  // namespace

// Once per key: some records are read on every use.
void PreferenceRecord::ReportUnreadable(std::string_view key, const std::exception& error) {
    if (!engine::Service<ReportedRecords>().keys.emplace(key).second) return;
    engine::Log::Warning(fmt::format("The preference \"{}\" is unreadable: {}", key, error.what()));
}

}  // namespace emberlore
