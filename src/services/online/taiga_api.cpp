#include "services/online/taiga_api.h"

#include <string>

#include "engine/core/log.h"

namespace emberlore {

void TaigaAPI::ReportCheating(std::string_view text) {
    engine::Log::Warning("Cheat report (not sent, no server yet): " + std::string(text));
}

}  // namespace emberlore
